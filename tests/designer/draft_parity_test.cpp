// The window and `nerav make` build through the same draft: the same picture and options give
// the same package and preview JPEG, byte for byte, whether set with the window's controls
// (generated at once after the last change, without the preview button) or on the command line.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <filesystem>
#include <sstream>

#include "app/cli/make_command.h"
#include "designer/desktop.h"
#include "designer/window.h"
#include "designer/window_actions.h"
#include "tests/designer/package_reader.h"
#include "tests/designer/qt_application.h"
#include "tests/support/pictures.h"
#include "tests/support/temp_dir.h"

namespace nerav::test {
namespace {

namespace fs = std::filesystem;

// Answers No to every question and keeps what it is told.
class SilentDesktop : public designer::Desktop {
 public:
  // Claims to open whatever it is given and does nothing else.
  bool Open(const std::string&) override { return true; }
  // Answers No to every question, so any question the window asks during the run takes its No
  // path.
  bool AskYesNo(const std::string&, const std::string&) override { return false; }
  // Only texts marked as problems are kept. Other messages are dropped, so the later emptiness
  // check fails only on a reported problem.
  void Tell(const std::string& text, const std::string&, bool problem) override {
    if (problem) problems.push_back(text);
  }
  // Problems in the order they were told. The test reads them after the window's last click.
  std::vector<std::string> problems;
};

// One draft described twice: as clicks and typing in the window, and as the words `nerav make` is
// given. Both must produce the same bytes.
struct ParityCase {
  const char* label;
  // Size of the coded picture saved as picture.bmp for the case.
  std::int32_t height, width;
  const char* alignBox;  // the box clicked
  const char* left;      // typed into 裁切_左
  const char* right;     // typed into 裁切_右
  const char* toneBox;   // the box clicked after the drop
  int pictureWidth;      // 0: own width
  // Values for the topRow and leftColumn spin boxes. The cases with non-zero values also pass
  // --top and --left to make.
  int top, first;
  const char* name;
  std::vector<std::string> options;  // the same for nerav make
  // The colour panel: "Colours from the picture" clicked, then colours typed into their hex
  // fields (by key), then the scrim's slider set.
  bool fromPicture = false;
  // Object names of hex fields, each paired with the text typed into it.
  std::vector<std::pair<const char*, const char*>> colours = {};
  // 0 leaves the scrim slider untouched.
  int scrim = 0;
};

class DraftParity : public WithApplication, public ::testing::TestWithParam<ParityCase> {};

// Returns the contents of the first ZIP entry with that name. If the package cannot be read or has
// no such entry, it records a non-fatal failure and returns an empty vector, so the test still
// goes on to compare the other files.
std::vector<std::uint8_t> Entry(const std::string& package, const std::string& name) {
  const auto entries = ReadZip(package);
  if (entries) {
    for (const ZipEntry& entry : *entries) {
      if (entry.name == name) return entry.contents;
    }
  }
  ADD_FAILURE() << "no " << name << " in " << package;
  return {};
}

TEST_P(DraftParity, WindowAndMakeWriteTheSameBytes) {
  const ParityCase& c = GetParam();
  TempDir dir;
  // The same picture file is given to both the window and make.
  const std::string picture = dir.File("picture.bmp");
  ASSERT_TRUE(MakeCoded(c.height, c.width).SaveBmp(picture));

  designer::NeravUI window;
  auto desktop = std::make_unique<SilentDesktop>();
  // The reference is taken before the move, because the unique_ptr is empty afterwards and the
  // window's messages must still be read through it.
  SilentDesktop& told = *desktop;
  auto* actions = new designer::WindowActions(window, std::move(desktop),
                                              designer::WorkPaths((dir.path() / "win").string()));
  // The null pointer argument only carries the control type. A generic lambda's template parameter
  // cannot be named in an ordinary call without writing find.template operator()<QCheckBox>.
  auto find = [&window]<class Control>(const char* name, Control*) {
    return window.findChild<Control*>(QString::fromUtf8(name));
  };
  // The picture is dropped first, so every control set below acts on the opened picture.
  actions->Drop({picture});
  find(c.alignBox, static_cast<QCheckBox*>(nullptr))->click();
  find(c.toneBox, static_cast<QCheckBox*>(nullptr))->click();
  find("裁切_左", static_cast<QLineEdit*>(nullptr))->setText(QString::fromUtf8(c.left));
  find("裁切_右", static_cast<QLineEdit*>(nullptr))->setText(QString::fromUtf8(c.right));
  auto* width = find("pictureWidth", static_cast<QComboBox*>(nullptr));
  // 0 picks the first item (the picture's own width). Any other width is looked up by the item's
  // data, e.g. 1920 in the centre case.
  width->setCurrentIndex(c.pictureWidth == 0 ? 0 : width->findData(c.pictureWidth));
  find("topRow", static_cast<QSpinBox*>(nullptr))->setValue(c.top);
  find("leftColumn", static_cast<QSpinBox*>(nullptr))->setValue(c.first);
  find("编辑框3", static_cast<QLineEdit*>(nullptr))->setText(QString::fromUtf8(c.name));
  // The picture's colours are taken before the typed colours, so typed values land on top of them,
  // as with --colours.
  if (c.fromPicture) find("coloursFromPicture", static_cast<QPushButton*>(nullptr))->click();
  for (const auto& [key, colour] : c.colours) {
    auto* field = find(key, static_cast<QLineEdit*>(nullptr));
    field->setText(QString::fromLatin1(colour));
    // QLineEdit::setText does not emit editingFinished, so the signal is sent by hand to make the
    // window take the typed colour.
    emit field->editingFinished();
  }
  if (c.scrim != 0) find("scrim", static_cast<QSlider*>(nullptr))->setValue(c.scrim);
  find("超级按钮1", static_cast<QPushButton*>(nullptr))->click();
  // The message after << is evaluated only when the assertion fails, so front() is never called on
  // an empty vector.
  ASSERT_TRUE(told.problems.empty()) << told.problems.front();

  // Make writes under dir/cli and the window under dir/win, so the two release folders sit side by
  // side.
  std::vector<std::string> words = {picture, "--dir", (dir.path() / "cli").string()};
  words.insert(words.end(), c.options.begin(), c.options.end());
  std::ostringstream out, err;
  ASSERT_EQ(cli::RunMakeCommand(words, out, err), 0) << err.str();

  const std::string name = std::string(c.name);
  const fs::path windowRelease = dir.path() / "win" / "release";
  const fs::path makeRelease = dir.path() / "cli" / "release";
  for (const char* entry : {"overlay.png", "overlay.ini"}) {
    const auto made = Entry((makeRelease / (name + ".vxtheme")).string(), entry);
    // A made entry must be non-empty, so two missing entries cannot pass by comparing equal.
    EXPECT_FALSE(made.empty()) << entry;
    EXPECT_EQ(Entry((windowRelease / (name + ".vxtheme")).string(), entry), made) << entry;
  }
  // The preview JPEG is compared whole, byte for byte.
  EXPECT_EQ(ReadBytes((windowRelease / (name + ".jpg")).string()),
            ReadBytes((makeRelease / (name + ".jpg")).string()));
}

// Each case's label names its test. The full-width "１００" reaches both paths unchanged. The "right"
// case passes no --align or --stretch-right, so its bytes match only if make's defaults give what
// the window shows after the right-align click and a right width of 265. The "colours" case uses
// both spellings, --colour and --color.
INSTANTIATE_TEST_SUITE_P(
    OptionSets, DraftParity,
    ::testing::Values(
        ParityCase{"left",
                   67,
                   300,
                   "选择_左对齐",
                   "100",
                   "１００",
                   "选择_浅色",
                   0,
                   0,
                   0,
                   "One",
                   {"--align", "left", "--stretch-left", "100", "--stretch-right", "１００",
                    "--tone", "light", "--name", "One"}},
        ParityCase{"centre",
                   500,
                   1200,
                   "选择_中对齐",
                   "0",
                   "12",
                   "选择_深色",
                   1920,
                   10,
                   5,
                   "Two",
                   {"--align", "centre", "--stretch-left", "0", "--stretch-right", "12", "--tone",
                    "dark", "--width", "1920", "--top", "10", "--left", "5", "--name", "Two"}},
        ParityCase{"right",
                   200,
                   900,
                   "选择_右对齐",
                   "300",
                   "265",
                   "选择_深色",
                   0,
                   50,
                   40,
                   "三",
                   {"--stretch-left", "300", "--tone", "dark", "--top", "50", "--left", "40",
                    "--name", "三"}},
        ParityCase{
            "colours",
            150,
            1000,
            "选择_右对齐",
            "265",
            "265",
            "选择_浅色",
            0,
            0,
            0,
            "Four",
            {"--tone", "light", "--colour", "frame_border_title_activate_color=#FF0000", "--color",
             "tabbar_text_color=#00ff00", "--scrim", "20", "--name", "Four"},
            false,
            {{"frame_border_title_activate_color", "#FF0000"}, {"tabbar_text_color", "#00ff00"}},
            20},
        ParityCase{"fromPicture",
                   120,
                   800,
                   "选择_左对齐",
                   "265",
                   "265",
                   "选择_深色",
                   0,
                   0,
                   0,
                   "Five",
                   {"--align", "left", "--tone", "dark", "--colours", "auto", "--name", "Five"},
                   true}),
    [](const ::testing::TestParamInfo<ParityCase>& param) { return param.param.label; });

}  // namespace
}  // namespace nerav::test
