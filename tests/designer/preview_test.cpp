// Tests of the preview layout: which objects stand where, in which order, showing which columns.
#include "designer/preview.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <tuple>

#include "bitmap/bitmap.h"
#include "platform/file.h"
#include "tests/designer/recording_canvas.h"
#include "tests/support/pictures.h"
#include "tests/support/temp_dir.h"

namespace nerav {
namespace {

using designer::kAlignCentre;
using designer::kAlignLeft;
using designer::kAlignRight;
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

  void Lay(int alignment, std::int32_t left, std::int32_t right) {
    designer::LayoutPreview(
        canvas_, [this](bool /*dark*/) { return canvas_.Reset(); }, picture_, alignment, left,
        right, false);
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

TEST_F(PreviewLayout, UnknownAlignmentLeavesMaskAlone) {
  UsePicture(67, 300);
  for (const int alignment : {0, 4}) {
    Lay(alignment, 100, 100);
    EXPECT_TRUE(Underneath().empty());
  }
}

// The drop and the preview button over the same canvas, with working folders in a temporary
// folder.
class PreviewActions : public ::testing::Test {
 protected:
  std::string WriteBmp(const std::string& name, std::int32_t height, std::int32_t width) {
    Bitmap picture = test::MakeCoded(height, width);
    const std::string path = dir_.File(name);
    EXPECT_TRUE(picture.SaveBmp(path));
    return path;
  }

  test::TempDir dir_;
  designer::WorkPaths paths_{dir_.path().string()};
  RecordingCanvas canvas_;
  designer::Preview preview_{canvas_, [this](bool /*dark*/) { return canvas_.Reset(); }, paths_};
};

TEST_F(PreviewActions, DropMakesWorkingBmpAndShowsIt) {
  const designer::ImportOutcome outcome = preview_.ImportDroppedFile(
      WriteBmp("a.bmp", 67, 300),
      {.alignment = kAlignLeft, .stretchLeft = "100", .stretchRight = "100"});
  ASSERT_TRUE(outcome.ok) << outcome.failure;
  EXPECT_EQ(canvas_.TemplateWidth(kBg), 300);
  EXPECT_EQ(preview_.FinishWorkingBmp(), std::nullopt);
  const Bytes working = *platform::ReadWholeFile(paths_.WorkingBmp());
  EXPECT_EQ(canvas_.TemplateBytes(kBg), std::vector<std::uint8_t>(working.begin(), working.end()));
  EXPECT_EQ(canvas_.TemplateWidth(kStrip), 100);
}

TEST_F(PreviewActions, UnreadableDropKeepsPreviousPictureAndSaysWhy) {
  ASSERT_TRUE(preview_.ImportDroppedFile(WriteBmp("a.bmp", 67, 300), {}).ok);
  ASSERT_EQ(preview_.FinishWorkingBmp(), std::nullopt);
  const Bytes working = *platform::ReadWholeFile(paths_.WorkingBmp());
  const auto objects = canvas_.Objects();
  const int changes = canvas_.TemplateChanges();
  const std::string text = dir_.File("notes.txt");
  ASSERT_TRUE(platform::WriteWholeFile(text, std::vector<std::uint8_t>{'h', 'i'}));
  for (const std::string& bad : {text, dir_.File("missing.png")}) {
    const designer::ImportOutcome outcome = preview_.ImportDroppedFile(bad, {});
    EXPECT_FALSE(outcome.ok);
    EXPECT_NE(outcome.failure.find(bad), std::string::npos) << outcome.failure;
  }
  EXPECT_EQ(*platform::ReadWholeFile(paths_.WorkingBmp()), working);
  EXPECT_EQ(canvas_.Objects(), objects);
  EXPECT_EQ(canvas_.TemplateChanges(), changes);
}

// The working BMP is written behind the preview: its failure is answered once, and the picture
// stays shown and in memory.
TEST_F(PreviewActions, FailedWorkingBmpIsAnsweredOnceAndKeepsThePicture) {
  std::filesystem::create_directories(paths_.WorkingBmp());  // a folder in the file's place
  ASSERT_TRUE(preview_.ImportDroppedFile(WriteBmp("a.bmp", 67, 300), {}).ok);
  const std::optional<std::string> failure = preview_.FinishWorkingBmp();
  ASSERT_TRUE(failure.has_value());
  EXPECT_NE(failure->find("cannot write"), std::string::npos) << *failure;
  EXPECT_EQ(preview_.FinishWorkingBmp(), std::nullopt);
  EXPECT_FALSE(preview_.WritingWorkingBmp());
  ASSERT_NE(preview_.WorkingPicture(), nullptr);
  EXPECT_EQ(canvas_.TemplateWidth(kBg), 300);
}

// The dropped picture is kept in memory: a working BMP changed behind the window's back is
// never what the preview shows.
TEST_F(PreviewActions, PreviewNeverReadsTheWorkingBmpBack) {
  ASSERT_TRUE(preview_.ImportDroppedFile(WriteBmp("a.bmp", 67, 300), {}).ok);
  ASSERT_EQ(preview_.FinishWorkingBmp(), std::nullopt);
  ASSERT_TRUE(test::MakeCoded(10, 40).SaveBmp(paths_.WorkingBmp()));
  preview_.RunPreview({.alignment = kAlignLeft, .stretchLeft = "100", .stretchRight = "100"});
  EXPECT_EQ(canvas_.TemplateWidth(kBg), 300);
  EXPECT_EQ(canvas_.TemplateWidth(kStrip), 100);
  ASSERT_NE(preview_.WorkingPicture(), nullptr);
  EXPECT_EQ(preview_.WorkingPicture()->Width(), 300);
}

// A FIFO (which would wait for a writer forever) and a folder are refused at once.
TEST_F(PreviewActions, InputThatIsNotARegularFileIsRefused) {
  const std::string fifo = dir_.File("pipe.png");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  for (const auto& [path, why] : {std::pair<std::string, std::string>{fifo, "not a regular file"},
                                  {dir_.path().string(), "it is a folder"}}) {
    const designer::ImportOutcome outcome = preview_.ImportDroppedFile(path, {});
    EXPECT_FALSE(outcome.ok);
    EXPECT_NE(outcome.failure.find(why), std::string::npos) << outcome.failure;
  }
  EXPECT_EQ(preview_.WorkingPicture(), nullptr);
  EXPECT_FALSE(platform::FileExists(paths_.WorkingBmp()));
}

// A name holding a line break or an escape sequence is repeated escaped, on one line.
TEST_F(PreviewActions, NamesInMessagesAreEscaped) {
  const designer::ImportOutcome outcome =
      preview_.ImportDroppedFile(dir_.File("a\nb\x1b[31m.png"), {});
  EXPECT_FALSE(outcome.ok);
  EXPECT_EQ(outcome.failure.find_first_of("\n\x1b"), std::string::npos) << outcome.failure;
  EXPECT_NE(outcome.failure.find("a\\nb\\x1B[31m.png"), std::string::npos) << outcome.failure;
}

TEST_F(PreviewActions, SeveralFilesTakeTheFirstAndSayTheRestWereIgnored) {
  const std::vector<std::string> paths = {WriteBmp("a.bmp", 10, 40), WriteBmp("b.bmp", 20, 50),
                                          WriteBmp("c.bmp", 30, 60)};
  const designer::ImportOutcome outcome = preview_.ImportDroppedFiles(paths, {});
  EXPECT_TRUE(outcome.ok);
  EXPECT_EQ(canvas_.TemplateWidth(kBg), 40);
  EXPECT_NE(outcome.notice.find("2 other files were ignored"), std::string::npos);
  EXPECT_FALSE(preview_.ImportDroppedFiles({}, {}).ok);
}

// The stretch texts count through their leading number: full-width digits and trailing words
// included, nothing at all as 0.
TEST_F(PreviewActions, PreviewReadsStretchTextsAsLeadingNumbers) {
  ASSERT_TRUE(preview_.ImportDroppedFile(WriteBmp("a.bmp", 67, 300), {}).ok);
  struct Case {
    std::string left, right;
    int stripWidth;
  };
  for (const Case& c : {Case{"１００", " 50px", 150}, Case{"abc", "-20", 320}, Case{"", "", 300}}) {
    preview_.RunPreview({.alignment = kAlignLeft, .stretchLeft = c.left, .stretchRight = c.right});
    EXPECT_EQ(canvas_.TemplateWidth(kStrip), c.stripWidth) << c.left << " " << c.right;
  }
}

TEST_F(PreviewActions, DarkToneReachesTheReset) {
  std::vector<bool> resets;
  designer::Preview preview(
      canvas_,
      [&](bool dark) {
        resets.push_back(dark);
        return canvas_.Reset();
      },
      paths_);
  preview.RunPreview({.dark = true});
  preview.RunPreview({.dark = false});
  EXPECT_EQ(resets, (std::vector<bool>{true, false}));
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
    EXPECT_EQ(Underneath().size(), 2U * 19) << alignment;
    const Bitmap painted = canvas_.Paint(kEmpty);
    for (const int bandTop : {0, 554}) {
      for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 924; ++x) {
          const int column = ((x - pictureLeft) % 50 + 50) % 50 + 1;
          ASSERT_EQ(painted.GetPixel(bandTop + y + 1, x + 1), Code(y + 1, column))
              << alignment << " at " << x << "," << bandTop + y;
        }
      }
    }
    EXPECT_EQ(painted.GetPixel(21, 1), kEmpty);
  }
}

}  // namespace
}  // namespace nerav
