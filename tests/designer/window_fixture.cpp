// The recording desktop and the window fixture.
#include "tests/designer/window_fixture.h"

#include "bitmap/bitmap.h"
#include "designer/language.h"
#include "tests/support/pictures.h"

namespace nerav::test {

// Every path is recorded before the result is known, so with openWorks false the failure tests can
// still see which path was tried.
bool TellingDesktop::Open(const std::string& path) {
  opened.push_back(path);
  return openWorks;
}

// The cause is given only when openWorks is false; the window is expected to add it after a colon
// and a full stop, giving ": no program is set to open this kind of file.".
std::string TellingDesktop::OpenFailure() const {
  return openWorks ? std::string() : "no program is set to open this kind of file";
}

// Every yes/no question is answered Yes, so replacing an existing package never stops a test; the
// title is ignored.
bool TellingDesktop::AskYesNo(const std::string& text, const std::string& /*title*/) {
  asked.push_back(text);
  return true;
}

// Answers are used first in, first out, and Close follows once they run out; answers {kOpenFolder,
// kInstall} give two questions and two opened paths.
designer::AfterGeneration TellingDesktop::AskAfterGeneration(const std::string& text,
                                                             const std::string& /*title*/) {
  asked.push_back(text);
  if (answers.empty()) return designer::AfterGeneration::kClose;
  const designer::AfterGeneration answer = answers.front();
  answers.erase(answers.begin());
  return answer;
}

void TellingDesktop::Tell(const std::string& text, const std::string& /*title*/, bool problem) {
  (problem ? problems : notices).push_back(text);
}

// Switches the window's texts to English for the life of the object.
InEnglish::InEnglish() {
  designer::InstallLanguage(QStringLiteral("en"));
}

// Always goes back to zh_CN, whatever language was installed before.
InEnglish::~InEnglish() {
  designer::InstallLanguage(QStringLiteral("zh_CN"));
}

// The raw pointer must be taken before the move, because the recording desktop then belongs to
// WindowActions.
WindowFixture::WindowFixture() {
  auto recording = std::make_unique<TellingDesktop>();
  desktop = recording.get();
  actions = new designer::WindowActions(window, std::move(recording),
                                        designer::WorkPaths(dir.path().string()));
}

// Height comes before width: WritePicture("a.bmp", 100, 300) is 300 pixels wide and 100 high.
std::string WindowFixture::WritePicture(const std::string& name, int height, int width) {
  EXPECT_TRUE(MakeCoded(height, width).SaveBmp(dir.File(name)));
  return dir.File(name);
}

// Waiting for the working BMP lets the next step read the prepared picture instead of racing it.
void WindowFixture::Drop(const std::string& path) {
  actions->Drop({path});
  actions->WaitForWorkingBmp();
}

}  // namespace nerav::test
