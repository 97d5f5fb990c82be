// Tests of the preview layout: which objects stand where, in which order, showing which columns.
#include "designer/preview.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <tuple>

#include "bitmap/bitmap.h"
#include "designer/theme_draft.h"
#include "platform/file.h"
#include "tests/designer/recording_canvas.h"
#include "tests/support/pictures.h"
#include "tests/support/temp_dir.h"

namespace nerav {
namespace {

constexpr designer::Alignment kAlignCentre = designer::Alignment::kCentre;
constexpr designer::Alignment kAlignLeft = designer::Alignment::kLeft;
constexpr designer::Alignment kAlignRight = designer::Alignment::kRight;
using designer::Template;
using test::Code;
using test::RecordingCanvas;

constexpr Template kBg = Template::kBackground;
constexpr Template kStrip = Template::kStrip;

// An object under the mask: which template, left, top.
using Placed = std::tuple<Template, int, int>;

// Strip pairs (bottom band, then top band) at the given columns, then the picture's pair.
std::vector<Placed> Pairs(const std::vector<int>& stripColumns, int pictureColumn, int bottomTop) {
  std::vector<Placed> placed;
  for (const int x : stripColumns) {
    placed.insert(placed.end(), {{kStrip, x, bottomTop}, {kStrip, x, 0}});
  }
  placed.insert(placed.end(), {{kBg, pictureColumn, bottomTop}, {kBg, pictureColumn, 0}});
  return placed;
}

std::vector<int> Columns(int first, int step, int count) {
  std::vector<int> columns;
  for (int i = 0; i < count; ++i) columns.push_back(first + i * step);
  return columns;
}

class PreviewLayout : public ::testing::Test {
 protected:
  // A coded picture (every pixel holds row << 12 | col) as the picture shown.
  void UsePicture(std::int32_t height, std::int32_t width) {
    Bitmap picture = test::MakeCoded(height, width);
    picture_ = picture.ToBmpBytes();
  }

  void Lay(designer::Alignment alignment, std::int32_t left, std::int32_t right) {
    designer::LayoutPreview(
        canvas_, [this](const designer::ColourSet&) { return canvas_.Reset(); }, picture_,
        alignment, left, right, designer::TemplateColours(false));
  }

  // Objects under the mask; checks that the mask is the one object on top, on layer 1.
  std::vector<Placed> Underneath() const {
    const auto& objects = canvas_.Objects();
    EXPECT_FALSE(objects.empty());
    if (objects.empty()) return {};
    EXPECT_EQ(objects.back().which, Template::kMask);
    EXPECT_EQ(objects.back().layer, 1);
    std::vector<Placed> placed;
    for (std::size_t i = 0; i + 1 < objects.size(); ++i) {
      EXPECT_EQ(objects[i].layer, 0);
      placed.emplace_back(objects[i].which, objects[i].left, objects[i].top);
    }
    return placed;
  }

  Bitmap Strip() const {
    Bitmap strip;
    strip.LoadBmpBytes(canvas_.TemplateBytes(kStrip));
    return strip;
  }

  Bytes picture_;
  RecordingCanvas canvas_;
};

// The 300 x 67 picture with both stretch widths 100: strip = picture columns 101 to 200.
TEST_F(PreviewLayout, LeftRepeatsStripRightOfPicture) {
  UsePicture(67, 300);
  Lay(kAlignLeft, 100, 100);
  EXPECT_EQ(Underneath(), Pairs(Columns(300, 100, 8), 0, 507));
  const Bitmap strip = Strip();
  ASSERT_EQ(strip.GetWidth(), 100);
  ASSERT_EQ(strip.GetHeight(), 67);
  EXPECT_EQ(strip.GetPixel(1, 1), Code(1, 101));
  EXPECT_EQ(strip.GetPixel(67, 100), Code(67, 200));
}

TEST_F(PreviewLayout, RightRepeatsStripLeftOfPicture) {
  UsePicture(67, 300);
  Lay(kAlignRight, 100, 100);
  EXPECT_EQ(Underneath(), Pairs(Columns(524, -100, 8), 624, 507));
  const Bitmap strip = Strip();
  ASSERT_EQ(strip.GetWidth(), 100);
  EXPECT_EQ(strip.GetPixel(30, 1), Code(30, 101));
}

TEST_F(PreviewLayout, CentreStretchesStripOverPicture) {
  UsePicture(67, 300);
  Lay(kAlignCentre, 100, 100);
  EXPECT_EQ(Underneath(), (std::vector<Placed>{
                              {kBg, 624, 507}, {kBg, 624, 0}, {kStrip, 0, 507}, {kStrip, 0, 0}}));
  const Bitmap strip = Strip();
  ASSERT_EQ(strip.GetWidth(), 824);
  ASSERT_EQ(strip.GetHeight(), 67);
  // Column j of the stretch reads strip column trunc(j * 100 / 824): 0 up to j = 8, which takes
  // the nearest strip column, the first.
  EXPECT_EQ(strip.GetPixel(5, 8), Code(5, 101));
  EXPECT_EQ(strip.GetPixel(5, 9), Code(5, 101));
  EXPECT_EQ(strip.GetPixel(5, 412), Code(5, 150));
}

TEST_F(PreviewLayout, StripWiderThanMaskShowsOnlyThePicture) {
  UsePicture(40, 1500);
  Lay(kAlignLeft, 100, 100);
  EXPECT_EQ(Underneath(), Pairs({}, 0, 534));
  EXPECT_EQ(canvas_.TemplateWidth(kStrip), 1300);
  Lay(kAlignRight, 100, 100);
  EXPECT_EQ(Underneath(), Pairs({}, -576, 534));
}

// "265" in both fields on a picture 300 wide: the margins leave no column, so left alignment
// cuts only L, right only R, centre neither.
TEST_F(PreviewLayout, DefaultStretchOnNarrowPicture) {
  UsePicture(67, 300);
  Lay(kAlignLeft, 265, 265);
  EXPECT_EQ(Underneath(), Pairs(Columns(300, 35, 25), 0, 507));
  EXPECT_EQ(Strip().GetPixel(1, 1), Code(1, 266));

  Lay(kAlignRight, 265, 265);
  EXPECT_EQ(Underneath(), Pairs(Columns(589, -35, 25), 624, 507));
  EXPECT_EQ(Strip().GetPixel(1, 35), Code(1, 35));

  Lay(kAlignCentre, 265, 265);
  const Bitmap strip = Strip();
  EXPECT_EQ(strip.GetWidth(), 924);
  EXPECT_EQ(strip.GetPixel(2, 924), Code(2, 300));
}

TEST_F(PreviewLayout, MarginAloneTooWideKeepsWholePicture) {
  UsePicture(10, 200);
  Lay(kAlignLeft, 265, 265);
  // Three counted copies end at column 799; a fourth fills 800 to 923.
  EXPECT_EQ(Underneath(), Pairs(Columns(200, 200, 4), 0, 564));
  EXPECT_EQ(Strip().GetPixel(1, 1), Code(1, 1));
}

TEST_F(PreviewLayout, CentreWithRightBeyondMaskShowsNoStrip) {
  UsePicture(50, 2000);
  Lay(kAlignCentre, 0, 1000);
  EXPECT_EQ(Underneath(), Pairs({}, -1076, 524));
  EXPECT_EQ(canvas_.TemplateWidth(kStrip), 0);
}

TEST_F(PreviewLayout, WithoutWorkingPictureOnlyEmptyObjects) {
  Lay(kAlignLeft, 265, 265);
  EXPECT_EQ(Underneath(), Pairs({}, 0, 574));
  EXPECT_EQ(canvas_.TemplateWidth(kBg), 0);
  EXPECT_EQ(canvas_.TemplateWidth(kStrip), 0);
}

// A draft shown on the canvas, with working folders in a temporary folder.
class PreviewActions : public ::testing::Test {
 protected:
  std::string WriteBmp(const std::string& name, std::int32_t height, std::int32_t width) {
    Bitmap picture = test::MakeCoded(height, width);
    const std::string path = dir_.File(name);
    EXPECT_TRUE(picture.SaveBmp(path));
    return path;
  }
  // Opens the file into the draft and shows it.
  std::optional<designer::DraftFailure> Open(const std::string& path) {
    auto failure = draft_.Open(path);
    if (!failure) preview_.Show(draft_);
    return failure;
  }

  test::TempDir dir_;
  designer::WorkPaths paths_{dir_.path().string()};
  RecordingCanvas canvas_;
  designer::ThemeDraft draft_;
  designer::Preview preview_{
      canvas_, [this](const designer::ColourSet&) { return canvas_.Reset(); }, paths_};
};

TEST_F(PreviewActions, NewPictureMakesWorkingBmpAndShowsIt) {
  draft_.SetAlignment(kAlignLeft);
  ASSERT_FALSE(draft_.SetStretchText(designer::Side::kLeft, "100"));
  ASSERT_FALSE(draft_.SetStretchText(designer::Side::kRight, "100"));
  ASSERT_EQ(Open(WriteBmp("a.bmp", 67, 300)), std::nullopt);
  EXPECT_EQ(canvas_.TemplateWidth(kBg), 300);
  EXPECT_EQ(preview_.FinishWorkingBmp(), std::nullopt);
  const Bytes working = *platform::ReadWholeFile(paths_.WorkingBmp());
  EXPECT_EQ(canvas_.TemplateBytes(kBg), std::vector<std::uint8_t>(working.begin(), working.end()));
  EXPECT_EQ(canvas_.TemplateWidth(kStrip), 100);
}

// A file that cannot be read is a typed failure naming it; the draft, the working BMP and the
// canvas stay as they were.
TEST_F(PreviewActions, UnreadableFileKeepsPreviousPictureAndSaysWhy) {
  ASSERT_EQ(Open(WriteBmp("a.bmp", 67, 300)), std::nullopt);
  ASSERT_EQ(preview_.FinishWorkingBmp(), std::nullopt);
  const Bytes working = *platform::ReadWholeFile(paths_.WorkingBmp());
  const auto objects = canvas_.Objects();
  const int changes = canvas_.TemplateChanges();
  const std::string text = dir_.File("notes.txt");
  ASSERT_TRUE(platform::WriteWholeFile(text, std::vector<std::uint8_t>{'h', 'i'}));
  const std::string fifo = dir_.File("pipe.png");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  using Status = platform::PictureReadStatus;
  for (const auto& [bad, status] : {std::pair{text, Status::kUnreadable},
                                    {dir_.File("missing.png"), Status::kMissing},
                                    {fifo, Status::kNotRegularFile},
                                    {dir_.path().string(), Status::kFolder}}) {
    const auto failure = draft_.Open(bad);
    ASSERT_TRUE(failure.has_value()) << bad;
    EXPECT_EQ(failure->problem, designer::DraftProblem::kPictureUnreadable);
    EXPECT_EQ(failure->path, bad);
    EXPECT_EQ(failure->readStatus, status) << bad;
    EXPECT_NE(designer::DescribeFailure(*failure).find(bad), std::string::npos);
  }
  EXPECT_EQ(draft_.Source()->Width(), 300);
  EXPECT_EQ(*platform::ReadWholeFile(paths_.WorkingBmp()), working);
  EXPECT_EQ(canvas_.Objects(), objects);
  EXPECT_EQ(canvas_.TemplateChanges(), changes);
}

// The working BMP is written behind the preview: its failure is answered once, and the picture
// stays shown and in memory.
TEST_F(PreviewActions, FailedWorkingBmpIsAnsweredOnceAndKeepsThePicture) {
  std::filesystem::create_directories(paths_.WorkingBmp());  // a folder in the file's place
  ASSERT_EQ(Open(WriteBmp("a.bmp", 67, 300)), std::nullopt);
  EXPECT_EQ(preview_.FinishWorkingBmp(),
            (designer::DraftFailure{.problem = designer::DraftProblem::kCannotWrite,
                                    .path = paths_.WorkingBmp(),
                                    .error = EISDIR}));
  EXPECT_EQ(preview_.FinishWorkingBmp(), std::nullopt);
  EXPECT_FALSE(preview_.WritingWorkingBmp());
  EXPECT_EQ(canvas_.TemplateWidth(kBg), 300);
}

// The picture is kept in memory: a working BMP changed behind the window's back is never what
// the preview shows, and showing the same picture again does not write it again.
TEST_F(PreviewActions, PreviewNeverReadsTheWorkingBmpBack) {
  ASSERT_EQ(Open(WriteBmp("a.bmp", 67, 300)), std::nullopt);
  ASSERT_EQ(preview_.FinishWorkingBmp(), std::nullopt);
  ASSERT_TRUE(test::MakeCoded(10, 40).SaveBmp(paths_.WorkingBmp()));
  draft_.SetAlignment(kAlignLeft);
  ASSERT_FALSE(draft_.SetStretchText(designer::Side::kLeft, "100"));
  ASSERT_FALSE(draft_.SetStretchText(designer::Side::kRight, "100"));
  preview_.Show(draft_);
  EXPECT_FALSE(preview_.WritingWorkingBmp());
  EXPECT_EQ(canvas_.TemplateWidth(kBg), 300);
  EXPECT_EQ(canvas_.TemplateWidth(kStrip), 100);
  Bitmap working;
  ASSERT_TRUE(working.LoadBmp(paths_.WorkingBmp()));
  EXPECT_EQ(working.GetWidth(), 40);
}

// A name holding a line break or an escape sequence is repeated escaped, on one line.
TEST_F(PreviewActions, NamesInMessagesAreEscaped) {
  const auto failure = draft_.Open(dir_.File("a\nb\x1b[31m.png"));
  ASSERT_TRUE(failure.has_value());
  const std::string said = designer::DescribeFailure(*failure);
  EXPECT_EQ(said.find_first_of("\n\x1b"), std::string::npos) << said;
  EXPECT_NE(said.find("a\\nb\\x1B[31m.png"), std::string::npos) << said;
}

// A refused stretch text leaves the draft, and so the preview, as it was.
TEST_F(PreviewActions, RefusedStretchTextKeepsTheLastGoodPreview) {
  ASSERT_EQ(Open(WriteBmp("a.bmp", 67, 300)), std::nullopt);
  draft_.SetAlignment(kAlignLeft);
  ASSERT_FALSE(draft_.SetStretchText(designer::Side::kLeft, "１００"));
  ASSERT_FALSE(draft_.SetStretchText(designer::Side::kRight, " 50 "));
  preview_.Show(draft_);
  EXPECT_EQ(canvas_.TemplateWidth(kStrip), 150);
  for (const char* text : {"abc", "-20", "", "12abc"}) {
    EXPECT_TRUE(draft_.SetStretchText(designer::Side::kRight, text).has_value()) << text;
    preview_.Show(draft_);
    EXPECT_EQ(canvas_.TemplateWidth(kStrip), 150) << text;
  }
}

TEST_F(PreviewActions, TextColoursReachTheReset) {
  std::vector<designer::ColourSet> resets;
  designer::Preview preview(
      canvas_,
      [&](const designer::ColourSet& colours) {
        resets.push_back(colours);
        return canvas_.Reset();
      },
      paths_);
  draft_.SetTextColours({.tone = designer::Tone::kDark});
  preview.Show(draft_);
  designer::FrameTextColours changed{.tone = designer::Tone::kLight};
  changed.changes[static_cast<std::size_t>(designer::ColourKey::kTabs)] = 0x123456;
  draft_.SetTextColours(changed);
  preview.Show(draft_);
  designer::ColourSet expected = designer::TemplateColours(false);
  expected[designer::ColourKey::kTabs] = 0x123456;
  EXPECT_EQ(resets, (std::vector<designer::ColourSet>{designer::TemplateColours(true), expected}));
}

// A 50 x 20 picture with centre alignment: the strip stretched to 924 - R columns starts with
// the picture's first column, not black.
TEST_F(PreviewLayout, CentreStretchOfASmallPictureHasNoBlackFirstColumn) {
  UsePicture(20, 50);
  Lay(kAlignCentre, 0, 0);
  const Bitmap strip = Strip();
  ASSERT_EQ(strip.GetWidth(), 924);
  for (int row = 1; row <= 20; ++row) EXPECT_EQ(strip.GetPixel(row, 1), Code(row, 1));
}

// The 50 x 20 picture with no margins: 17 counted copies end 24 columns short of the
// far edge; the last copy, cut by the canvas, fills them. Every pixel of both bands is the
// picture's column (x - first) mod 50.
TEST_F(PreviewLayout, BandsAreFilledEndToEndWithAPartialCopy) {
  UsePicture(20, 50);
  constexpr Pixel kEmpty = 0xFF000000U;
  for (const auto& [alignment, pictureLeft] : {std::pair{kAlignLeft, 0}, {kAlignRight, 874}}) {
    Lay(alignment, 0, 0);
    EXPECT_EQ(Underneath().size(), 2U * 19) << pictureLeft;
    const Bitmap painted = canvas_.Paint(kEmpty);
    for (const int bandTop : {0, 554}) {
      for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 924; ++x) {
          const int column = ((x - pictureLeft) % 50 + 50) % 50 + 1;
          ASSERT_EQ(painted.GetPixel(bandTop + y + 1, x + 1), Code(y + 1, column))
              << pictureLeft << " at " << x << "," << bandTop + y;
        }
      }
    }
    EXPECT_EQ(painted.GetPixel(21, 1), kEmpty);
  }
}

}  // namespace
}  // namespace nerav
