// A window with its actions over a desktop that records what it is asked and told, working in
// a temporary folder: the fixture of the tests of where files go, the keyboard and the notes.
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "designer/desktop.h"
#include "designer/window.h"
#include "designer/window_actions.h"
#include "tests/designer/qt_application.h"
#include "tests/support/temp_dir.h"

namespace nerav::test {

// Records the calls; Open works unless told otherwise, a yes/no question is answered Yes, the
// question after a generation from `answers` (then Close).
class TellingDesktop : public designer::Desktop {
 public:
  bool Open(const std::string& path) override;
  std::string OpenFailure() const override;
  bool AskYesNo(const std::string& text, const std::string& title) override;
  designer::AfterGeneration AskAfterGeneration(const std::string& text,
                                               const std::string& title) override;
  void Tell(const std::string& text, const std::string& title, bool problem) override;

  bool openWorks = true;
  std::vector<designer::AfterGeneration> answers;
  std::vector<std::string> opened, asked, problems, notices;
};

// The window's texts in English while a test reads them, Chinese (the tests' own) afterwards.
struct InEnglish {
  InEnglish();
  InEnglish(const InEnglish&) = delete;
  InEnglish& operator=(const InEnglish&) = delete;
  ~InEnglish();
};

class WindowFixture : public WithApplication, public ::testing::Test {
 protected:
  WindowFixture();

  template <class Control>
  Control* Find(const char* name) {
    return window.findChild<Control*>(QString::fromUtf8(name));
  }
  // A picture file of that size in the temporary folder.
  std::string WritePicture(const std::string& name, int height, int width);
  // Drops the file and waits for the working BMP.
  void Drop(const std::string& path);

  TempDir dir;
  designer::NeravUI window;
  TellingDesktop* desktop = nullptr;
  designer::WindowActions* actions = nullptr;
};

}  // namespace nerav::test
