// Tests of the theme draft: stretch texts read once, typed failures, undo and redo, and theme
// packages opened again.
#include "designer/theme_draft.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "bitmap/bitmap.h"
#include "designer/generate.h"
#include "platform/convert/decoders.h"
#include "platform/file.h"
#include "platform/zip.h"
#include "tests/designer/package_reader.h"
#include "tests/support/pictures.h"
#include "tests/support/temp_dir.h"

namespace nerav {
namespace {

namespace fs = std::filesystem;
using designer::Alignment;
using designer::ColourKey;
using designer::DraftChange;
using designer::DraftProblem;
using designer::Side;
using designer::ThemeDraft;

// Encodes a coded test picture to BMP bytes and decodes them, so the draft receives a Picture the
// same way it would from a dropped file.
designer::Picture Coded(std::int32_t height, std::int32_t width) {
  return *platform::convert::DecodeBmp(test::MakeCoded(height, width).ToBmpBytes());
}

// Loads the picture's file bytes into a Bitmap so its pixels can be read with GetPixel or RowsOf.
Bitmap AsBitmap(const designer::Picture& picture) {
  Bitmap bitmap;
  bitmap.LoadBmpBytes(picture.FileBytes());
  return bitmap;
}

// Copies bytes one to one into a string so INI text can be searched with find.
std::string Text(const std::vector<std::uint8_t>& bytes) {
  return {bytes.begin(), bytes.end()};
}

// Each test starts from a draft already holding a 300-column, 67-row coded picture, so the first
// undo step is always kPicture; packages go under a fresh temporary folder.
class Draft : public ::testing::Test {
 protected:
  // UsePicture returns a failure only when it refuses, so an empty result means the picture was
  // taken.
  void SetUp() override { ASSERT_FALSE(draft_.UsePicture(Coded(67, 300))); }
  // Returns the overlay.ini text of the named package, or an empty string when the zip cannot be
  // read or has no such entry, so a later find fails the expectation instead of stopping the test.
  std::string Ini(const std::string& name) {
    const auto entries = test::ReadZip(paths_.Package(name));
    if (!entries) return {};
    for (const test::ZipEntry& entry : *entries) {
      if (entry.name == "overlay.ini") return Text(entry.contents);
    }
    return {};
  }
  test::TempDir dir_;
  // Built from dir_, which is declared just above and so is constructed first.
  designer::WorkPaths paths_{dir_.path().string()};
  ThemeDraft draft_;
};

// ASCII or full-width digits with spaces around are read once; the INI gets ASCII digits.
TEST_F(Draft, StretchTextsAreReadOnceAndWrittenAsAscii) {
  // Full-width digits are read as 100.
  ASSERT_FALSE(draft_.SetStretchText(Side::kLeft, "１００"));
  // Surrounding spaces, a leading zero and mixed full-width and ASCII digits still read as 7.
  ASSERT_FALSE(draft_.SetStretchText(Side::kRight, " 0７ "));
  EXPECT_EQ(draft_.Options().stretchLeft, 100);
  EXPECT_EQ(draft_.Options().stretchRight, 7);
  // With no name set, the package is written as "1MySkin".
  ASSERT_FALSE(draft_.Build(paths_).failure);
  const std::string ini = Ini("1MySkin");
  // The INI uses CRLF line ends and plain ASCII digits.
  EXPECT_NE(ini.find("overlay_stretch_left = 100\r\n"), std::string::npos);
  EXPECT_NE(ini.find("overlay_stretch_right = 7\r\n"), std::string::npos);
}

// Anything else is a typed refusal that names the side and the text, and changes nothing.
TEST_F(Draft, RefusedStretchTextsChangeNothing) {
  // Letters, signs, values past 100000, empty or blank text, inner spaces, non-ASCII numerals,
  // units, a line break with INI text after it, an emoji and a number past the 32-bit range are
  // all refused.
  for (const std::string text : {"abc", "-50", "+5", "100001", "", " ", "1 2", "二百", "12px",
                                 "12abc", "1\r\n[x]", "😀", "9999999999999"}) {
    for (const Side side : {Side::kLeft, Side::kRight}) {
      const auto failure = draft_.SetStretchText(side, text);
      ASSERT_TRUE(failure.has_value()) << text;
      EXPECT_EQ(failure->problem, DraftProblem::kStretchNotWhole);
      EXPECT_EQ(failure->side, side);
      EXPECT_EQ(failure->text, text);
      // The limit travels with the failure so the message can state the allowed range.
      EXPECT_EQ(failure->limit, 100000);
      const std::string said = designer::DescribeFailure(*failure);
      EXPECT_NE(said.find("is not a whole number from 0 to 100000"), std::string::npos) << said;
      // The message stays on one line even when the refused text holds a line break, as "1\r\n[x]"
      // does.
      EXPECT_EQ(said.find('\n'), std::string::npos) << said;
    }
  }
  // After 26 refusals the options still equal the defaults and no step was recorded: the last step
  // is still the fixture's picture.
  EXPECT_EQ(draft_.Options(), designer::DesignerOptions{});
  EXPECT_EQ(draft_.NextUndo(), DraftChange::kPicture);
}

// Every change is a step: at least 50 come back in order, and forward again.
TEST_F(Draft, UndoAndRedoTakeBackManySteps) {
  // Each round records two steps, an alignment and then a part, so 60 rounds make 120 steps.
  constexpr int kSteps = 60;
  for (int i = 1; i <= kSteps; ++i) {
    // Odd rounds choose left and even rounds centre, so neighbouring alignment steps always
    // differ.
    draft_.SetAlignment(i % 2 == 1 ? Alignment::kLeft : Alignment::kCentre);
    ASSERT_FALSE(draft_.SetPart({.top = i}));
  }
  // Twenty-five rounds take back 50 steps, newest first, so each round undoes a part and then the
  // alignment set just before it.
  for (int i = kSteps; i > kSteps - 25; --i) {
    EXPECT_EQ(draft_.NextUndo(), DraftChange::kPart);
    ASSERT_TRUE(draft_.Undo());
    EXPECT_EQ(draft_.Options().choice.top, i - 1);
    // The chosen picture loses the top rows: for i = 60 the top returns to 59 and the height to 67
    // - 59 = 8.
    EXPECT_EQ(draft_.Chosen()->Height(), 67 - (i - 1));
    EXPECT_EQ(draft_.NextUndo(), DraftChange::kAlignment);
    ASSERT_TRUE(draft_.Undo());
    // Undoing the alignment of round i leaves the one set in round i - 1.
    EXPECT_EQ(draft_.Options().alignment, (i - 1) % 2 == 1 ? Alignment::kLeft : Alignment::kCentre);
  }
  // The loop ended on an alignment undo, so the first redo is an alignment again.
  EXPECT_EQ(draft_.NextRedo(), DraftChange::kAlignment);
  ASSERT_TRUE(draft_.Redo());
  ASSERT_TRUE(draft_.Redo());
  // Two redos bring back round 36's alignment and part, so the top is 60 - 24 = 36.
  EXPECT_EQ(draft_.Options().choice.top, kSteps - 24);
  // A new change ends the way forward.
  draft_.SetName("New");
  EXPECT_FALSE(draft_.Redo());
}

// A gesture is one step however many changes it makes; typing in one field is one step.
TEST_F(Draft, GesturesAndTypingAreOneStep) {
  // Everything between BeginGesture and EndGesture is recorded as a single step.
  draft_.BeginGesture();
  for (int top = 1; top <= 30; ++top) ASSERT_FALSE(draft_.SetPart({.top = top, .left = top}));
  draft_.EndGesture();
  // Successive edits of the same field merge into one step: the name steps become one, and so do
  // the stretch steps.
  for (const char* typed : {"N", "Ne", "New"}) draft_.SetName(typed);
  for (const char* typed : {"1", "12", "120"})
    ASSERT_FALSE(draft_.SetStretchText(Side::kLeft, typed));
  // The first undo takes back all three stretch edits together, returning the default left stretch
  // of 265.
  ASSERT_TRUE(draft_.Undo());
  EXPECT_EQ(draft_.Options().stretchLeft, 265);
  ASSERT_TRUE(draft_.Undo());
  // The second undo takes back the whole name typing.
  EXPECT_EQ(draft_.Options().name, "1MySkin");
  EXPECT_EQ(draft_.NextUndo(), DraftChange::kPart);
  // The third undo takes back all 30 gesture edits, so the choice returns to its default and the
  // full width of 300.
  ASSERT_TRUE(draft_.Undo());
  EXPECT_EQ(draft_.Options().choice, designer::PictureChoice{});
  EXPECT_EQ(draft_.Chosen()->Width(), 300);
  EXPECT_EQ(draft_.NextUndo(), DraftChange::kPicture);
}

// A file that cannot be opened leaves the draft and its history as they were.
TEST_F(Draft, FailedOpenKeepsDraftAndHistory) {
  // This step marks the history, so the test can show that the failed open adds nothing after it.
  draft_.SetAlignment(Alignment::kCentre);
  const std::string notes = dir_.File("notes.txt");
  // Two bytes of text that no picture decoder accepts.
  ASSERT_TRUE(platform::WriteWholeFile(notes, std::vector<std::uint8_t>{'n', 'o'}));
  const auto failure = draft_.Open(notes);
  ASSERT_TRUE(failure.has_value());
  EXPECT_EQ(failure->problem, DraftProblem::kPictureUnreadable);
  EXPECT_EQ(failure->path, notes);
  EXPECT_EQ(draft_.Options().alignment, Alignment::kCentre);
  // The source picture is still the fixture's 300-column one.
  EXPECT_EQ(draft_.Source()->Width(), 300);
  EXPECT_EQ(draft_.NextUndo(), DraftChange::kAlignment);
}

// A colour for each key, each its own (`first`, then one step up in each channel per key).
designer::ColourChanges Every(designer::Colour first) {
  designer::ColourChanges changes;
  for (std::size_t key = 0; key < changes.size(); ++key) {
    changes[key] = first + 0x010101 * static_cast<designer::Colour>(key);
  }
  return changes;
}

// A package Nerav made opens to the options it was made with, its text colours among them, and
// building it again gives the same INI bytes and the same picture.
TEST_F(Draft, PackageOpensToItsOwnOptions) {
  // The cases cover one set key, no set keys and every key set, and stretch widths of 0, the
  // 100000 limit and the default 265, for each alignment and tone.
  const struct {
    Alignment alignment;
    designer::Tone tone;
    const char* left;
    const char* right;
    designer::ColourChanges changes;
  } cases[] = {{Alignment::kLeft, designer::Tone::kDark, "0", "12", {0x123456}},
               {Alignment::kCentre, designer::Tone::kLight, "300", "100000", {}},
               {Alignment::kRight, designer::Tone::kDark, "265", "265", Every(0x102030)},
               {Alignment::kRight, designer::Tone::kLight, "265", "265", Every(0x405060)}};
  for (const auto& c : cases) {
    ThemeDraft made;
    // A picture of another size than the fixture's, so the reopened size must come from the
    // package.
    ASSERT_FALSE(made.UsePicture(Coded(40, 90)));
    made.SetAlignment(c.alignment);
    made.SetTextColours({.tone = c.tone, .changes = c.changes});
    ASSERT_FALSE(made.SetStretchText(Side::kLeft, c.left));
    ASSERT_FALSE(made.SetStretchText(Side::kRight, c.right));
    made.SetName("Made");
    ASSERT_FALSE(made.Build(paths_).failure);
    const std::string package = paths_.Package("Made");
    // The package bytes are kept so the test can show that opening and rebuilding leave the file
    // untouched.
    const std::vector<std::uint8_t> before = test::ReadBytes(package);

    ThemeDraft opened;
    // A successful Open returns no failure.
    ASSERT_EQ(opened.Open(package), std::nullopt);
    EXPECT_EQ(opened.Options(), made.Options());
    EXPECT_EQ(opened.Chosen()->Width(), 90);
    // The reopened picture matches the source row for row, so the package keeps the pixels
    // exactly.
    EXPECT_EQ(test::RowsOf(AsBitmap(*opened.Chosen())), test::RowsOf(test::MakeCoded(40, 90)));
    const std::string ini = Ini("Made");
    // Building again under another name writes a second package; the equality below shows the INI
    // bytes do not depend on the theme name.
    opened.SetName("Again");
    ASSERT_FALSE(opened.Build(paths_).failure);
    EXPECT_EQ(Ini("Again"), ini);
    EXPECT_EQ(test::ReadBytes(package), before);
  }
}

// A package that cannot be a theme is refused, naming the cause; the file stays as it was.
TEST_F(Draft, BrokenPackagesAreRefusedSayingWhich) {
  // A freshly built package supplies a valid picture entry and INI entry for the damaged cases
  // below.
  ASSERT_FALSE(draft_.Build(paths_).failure);
  const auto entries = *test::ReadZip(paths_.Package("1MySkin"));
  // Entries are picked by name, so the test does not depend on the order the zip holds them in.
  const std::vector<std::uint8_t>& png =
      entries[0].name == "overlay.png" ? entries[0].contents : entries[1].contents;
  const std::vector<std::uint8_t>& ini =
      entries[0].name == "overlay.ini" ? entries[0].contents : entries[1].contents;
  // An INI whose overlay value the reader refuses; the failure is expected to name the key
  // "overlay".
  const std::string badIni = "[theme]\r\noverlay = 7\r\n";
  const std::vector<std::uint8_t> badIniBytes(badIni.begin(), badIni.end());
  const std::vector<std::uint8_t> notPng = {'n', 'o', 't'};
  // Writes the given entries as a zip in the temporary folder and returns its path; a failed write
  // is reported but the case still runs.
  auto zip = [this](const std::string& name, std::vector<platform::ZipEntry> parts) {
    const std::string path = dir_.File(name);
    EXPECT_TRUE(platform::WriteZip(parts, path));
    return path;
  };
  // The first half of a real package, so the file cannot be read as a whole zip.
  const std::string truncated = dir_.File("truncated.vxtheme");
  const std::vector<std::uint8_t> whole = test::ReadBytes(paths_.Package("1MySkin"));
  ASSERT_TRUE(platform::WriteWholeFile(
      truncated, std::span<const std::uint8_t>(whole.data(), whole.size() / 2)));
  const struct {
    std::string path;
    DraftProblem problem;
    std::string text;
  } cases[] = {
      {dir_.File("missing.vxtheme"), DraftProblem::kPackageUnreadable, ""},
      {truncated, DraftProblem::kPackageDamaged, ""},
      {zip("extra.vxtheme", {{"overlay.png", png}, {"overlay.ini", ini}, {"run.sh", ini}}),
       DraftProblem::kPackageOtherEntries, "run.sh"},
      {zip("lonely.vxtheme", {{"overlay.png", png}}), DraftProblem::kPackageDamaged, ""},
      {zip("badini.vxtheme", {{"overlay.png", png}, {"overlay.ini", badIniBytes}}),
       DraftProblem::kPackageIniUnreadable, "overlay"},
      {zip("badpng.vxtheme", {{"overlay.png", notPng}, {"overlay.ini", ini}}),
       DraftProblem::kPackagePictureUnreadable, ""},
  };
  for (const auto& c : cases) {
    // Opening must not write to the file it reads, so each file's bytes are compared before and
    // after.
    const std::vector<std::uint8_t> before = test::ReadBytes(c.path);
    const auto failure = draft_.Open(c.path);
    ASSERT_TRUE(failure.has_value()) << c.path;
    EXPECT_EQ(failure->problem, c.problem) << c.path;
    EXPECT_EQ(failure->path, c.path);
    EXPECT_EQ(failure->text, c.text) << c.path;
    // Every description names the package path.
    EXPECT_NE(designer::DescribeFailure(*failure).find(c.path), std::string::npos);
    EXPECT_EQ(test::ReadBytes(c.path), before);
  }
  // No failed open replaced the fixture's picture.
  EXPECT_EQ(draft_.Source()->Width(), 300);
}

// A colour that is not #RRGGBB (or missing) keeps the template's colour, and the draft says
// which keys; an INI that is not one of Nerav's tells its tone by the status bar's colour.
TEST_F(Draft, PackageColoursThatCannotBeReadKeepTheTemplates) {
  // The build supplies a real overlay.png for the hand-made package.
  ASSERT_FALSE(draft_.Build(paths_).failure);
  const auto entries = *test::ReadZip(paths_.Package("1MySkin"));
  const std::vector<std::uint8_t>& png =
      entries[0].name == "overlay.png" ? entries[0].contents : entries[1].contents;
  // The tab colour is not #RRGGBB, the title colours are missing, and the toolbar and status bar
  // colours are readable.
  const std::string ini =
      "[theme]\r\noverlay = 2\r\noverlay_stretch_left = 5\r\noverlay_stretch_right = 6\r\n"
      "tabbar_text_color = red\r\nstatusbar_text_color = #F0F0F0\r\n"
      "toolbar_text_color = #123456\r\n";
  const std::string path = dir_.File("foreign.vxtheme");
  ASSERT_TRUE(platform::WriteZip(
      std::vector<platform::ZipEntry>{
          {"overlay.png", png},
          {"overlay.ini",
           std::span(reinterpret_cast<const std::uint8_t*>(ini.data()), ini.size())}},
      path));
  ASSERT_EQ(draft_.Open(path), std::nullopt);
  const designer::FrameTextColours& texts = draft_.Options().texts;
  // The status bar text here is light (#F0F0F0), and the draft reads the tone as dark.
  EXPECT_EQ(texts.tone, designer::Tone::kDark);
  const designer::ColourSet colours = texts.Colours();
  // The unreadable tab colour falls back to the dark template's colour.
  EXPECT_EQ(colours[ColourKey::kTabs], designer::TemplateColours(true)[ColourKey::kTabs]);
  // The Colour value holds red in the low byte, so #123456 is stored as 0x563412, just as #FF0000
  // becomes 0x0000FF in the window tests.
  EXPECT_EQ(colours[ColourKey::kToolbar], 0x563412U);
  EXPECT_EQ(colours[ColourKey::kStatusBar], 0xF0F0F0U);
  // Only keys that fell back to the template's colour are listed: tabs are in, the toolbar is not.
  const std::vector<ColourKey>& kept = draft_.KeptColours();
  EXPECT_NE(std::find(kept.begin(), kept.end(), ColourKey::kTabs), kept.end());
  EXPECT_EQ(std::find(kept.begin(), kept.end(), ColourKey::kToolbar), kept.end());
  // The message lists the INI key names in the given order, separated by commas.
  EXPECT_EQ(designer::English(designer::DescribeKeptColours({ColourKey::kTabs, ColourKey::kTitle})),
            "The package's overlay.ini holds no #RRGGBB colour for tabbar_text_color, "
            "frame_border_title_activate_color: the template's colour is kept.");
  // A picture opened next has none.
  const std::string next = dir_.File("next.bmp");
  ASSERT_TRUE(test::MakeCoded(40, 90).SaveBmp(next));
  // Opening a plain picture clears the list of template colours kept from the last package.
  ASSERT_EQ(draft_.Open(next), std::nullopt);
  EXPECT_TRUE(draft_.KeptColours().empty());
}

// The first column cuts the chosen picture like the top row; one past it is refused.
TEST_F(Draft, FirstColumnCutsThePicture) {
  // Top 7 and left 100 cut a 300 x 67 picture to 200 columns (300 - 100) and 60 rows (67 - 7).
  ASSERT_FALSE(draft_.SetPart({.top = 7, .left = 100}));
  EXPECT_EQ(draft_.Chosen()->Width(), 200);
  EXPECT_EQ(draft_.Chosen()->Height(), 60);
  // The cut's pixel at (1, 1) is the source's row 8 and column 101, that is 7 + 1 and 100 + 1.
  EXPECT_EQ(AsBitmap(*draft_.Chosen()).GetPixel(1, 1), test::Code(8, 101));
  // A left column equal to the width would leave no columns, so it is refused, with 300 as the
  // limit, and the earlier cut stays.
  const auto failure = draft_.SetPart({.left = 300});
  ASSERT_TRUE(failure.has_value());
  EXPECT_EQ(failure->problem, DraftProblem::kLeftColumnPastPicture);
  EXPECT_EQ(failure->limit, 300);
  EXPECT_EQ(draft_.Chosen()->Width(), 200);
}

}  // namespace
}  // namespace nerav
