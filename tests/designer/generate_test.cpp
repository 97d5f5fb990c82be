// Tests of the package generation, checking the written files from outside.
#include "designer/generate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>

#include "bitmap/bitmap.h"
#include "designer/ini_templates.h"
#include "designer/resample.h"
#include "designer/theme_name.h"
#include "platform/convert/decoders.h"
#include "tests/designer/package_reader.h"
#include "tests/support/pictures.h"
#include "tests/support/temp_dir.h"

namespace nerav {
namespace {

namespace fs = std::filesystem;
using designer::DesignerOptions;
using designer::WorkPaths;
using test::ReadBytes;

// Lossy JPEG: the mean difference per channel between the decoded preview and the strip.
constexpr double kJpegMeanTolerance = 3.0;

std::vector<std::uint8_t> Text(std::string_view text) {
  return {text.begin(), text.end()};
}

// The template with the three keys' values replaced in place.
std::vector<std::uint8_t> ExpectedIni(bool dark, std::string_view overlay, std::string_view left,
                                      std::string_view right) {
  const auto bytes = designer::IniTemplate(dark);
  std::string text(bytes.begin(), bytes.end());
  for (const auto& [line, value] :
       {std::pair<std::string, std::string_view>{"overlay = 0", overlay},
        {"overlay_stretch_left = 0", left},
        {"overlay_stretch_right = 0", right}}) {
    const std::size_t at = text.find(line + "\r\n");
    text.replace(at + line.size() - 1, 1, value);
  }
  return Text(text);
}

// A smooth picture (so JPEG keeps it close) whose columns all differ: red and green follow the
// column, blue the row.
Bitmap MakeGradient(std::int32_t height, std::int32_t width) {
  Bitmap picture;
  picture.SetSize(height, width);
  for (std::int32_t r = 1; r <= height; ++r) {
    for (std::int32_t c = 1; c <= width; ++c) {
      const auto red = static_cast<Pixel>(c * 255 / width);
      const auto green = static_cast<Pixel>(255 - red);
      picture.SetPixel(r, c, red | green << 8 | static_cast<Pixel>(r * 255 / height) << 16);
    }
  }
  return picture;
}

double MeanDifference(const Bitmap& a, const Bitmap& b) {
  double sum = 0;
  for (std::size_t i = 0; i < a.Pixels().size(); ++i) {
    for (int shift : {0, 8, 16}) {
      sum += std::abs(static_cast<int>(a.Pixels()[i] >> shift & 255) -
                      static_cast<int>(b.Pixels()[i] >> shift & 255));
    }
  }
  return sum / (3.0 * static_cast<double>(a.Pixels().size()));
}

std::vector<std::string> Lines(std::span<const std::uint8_t> bytes) {
  std::vector<std::string> lines{""};
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
      lines.emplace_back();
      ++i;
    } else {
      lines.back() += static_cast<char>(bytes[i]);
    }
  }
  return lines;
}

// The built-in templates: sizes, 37 CR LF lines without a final line end, the lines that differ.
TEST(IniTemplates, AreTheTwoTemplatesByteForByte) {
  const auto light = designer::IniTemplate(false);
  const auto dark = designer::IniTemplate(true);
  EXPECT_EQ(light.size(), 909U);
  EXPECT_EQ(dark.size(), 912U);
  const auto lightLines = Lines(light);
  const auto darkLines = Lines(dark);
  ASSERT_EQ(lightLines.size(), 37U);
  ASSERT_EQ(darkLines.size(), 37U);
  EXPECT_EQ(lightLines[0], "[theme]");
  EXPECT_EQ(lightLines[2], "overlay = 0");
  // Line 7, GBK: "#主框架标题栏激活时文字颜色".
  EXPECT_EQ(lightLines[6],
            "#\xD6\xF7\xBF\xF2\xBC\xDC\xB1\xEA\xCC\xE2\xC0\xB8\xBC\xA4\xBB\xEE"
            "\xCA\xB1\xCE\xC4\xD7\xD6\xD1\xD5\xC9\xAB");
  EXPECT_EQ(lightLines[7], "frame_border_title_activate_color = #000000");
  EXPECT_EQ(darkLines[7], "frame_border_title_activate_color = #ffffff");
  EXPECT_EQ(lightLines[16], "toolbar_text_Hover_color = #000000");
  EXPECT_EQ(lightLines[17], "");
  EXPECT_EQ(darkLines[17], " ");
  EXPECT_EQ(darkLines[29], " ");
  EXPECT_EQ(lightLines[28], "search_bar_tip_text_color = #AAAAAA");
  EXPECT_EQ(darkLines[36], "statusbar_text_color = #ffffff");
}

class Generation : public ::testing::Test {
 protected:
  void SetUp() override { UsePicture(MakeGradient(20, 300)); }
  // The picture the generation builds from, as a drop leaves it in memory.
  void UsePicture(const Bitmap& picture) {
    working_ = picture.Clone();
    picture_ = platform::convert::DecodeBmp(working_.ToBmpBytes());
    ASSERT_TRUE(picture_.has_value());
  }
  designer::GenerateOutcome Build(const DesignerOptions& options) {
    return designer::BuildPackage(options, paths_, *picture_);
  }
  // The names in a folder, sorted.
  static std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  // The preview strip as the generation must cut it: averaged to 67 rows, then 208 columns
  // (added columns black here).
  Bitmap ExpectedStrip(designer::Alignment alignment) const {
    Bitmap strip = working_.Clone();
    designer::Resample(
        strip, 67,
        static_cast<std::int32_t>(std::trunc(strip.GetWidth() * 67.0 / strip.GetHeight())),
        designer::ResampleFilter::kArea);
    const auto excess = [&strip] { return strip.GetWidth() - 208; };
    if (alignment == designer::Alignment::kLeft) strip.Crop(0, 0, 0, excess());
    if (alignment == designer::Alignment::kRight) strip.Crop(0, 0, excess(), 0);
    if (alignment == designer::Alignment::kCentre) {
      const auto margin = static_cast<std::int32_t>(std::trunc(strip.GetWidth() / 2.0 - 103));
      strip.Crop(0, 0, margin, margin);
      strip.Crop(0, 0, excess(), 0);
    }
    return strip;
  }

  test::TempDir dir_;
  WorkPaths paths_{dir_.path().string()};
  Bitmap working_;
  std::optional<designer::Picture> picture_;
};

struct PackageCase {
  designer::Alignment alignment;
  bool dark;
  std::int32_t left, right;
  std::string overlay;  // the INI value of `overlay`
};

class GeneratedPackage : public Generation, public ::testing::WithParamInterface<PackageCase> {};

TEST_P(GeneratedPackage, HoldsPictureIniAndPreview) {
  const PackageCase& c = GetParam();
  UsePicture(MakeGradient(100, 1000));
  DesignerOptions options{
      .alignment = c.alignment,
      .stretchLeft = c.left,
      .stretchRight = c.right,
      .texts = {.tone = c.dark ? designer::Tone::kDark : designer::Tone::kLight}};
  const designer::GenerateOutcome outcome = Build(options);
  ASSERT_FALSE(outcome.failure) << designer::DescribeFailure(*outcome.failure);
  EXPECT_EQ(outcome.package, paths_.ReleaseFolder() + "1MySkin.vxtheme");
  EXPECT_EQ(outcome.preview, paths_.ReleaseFolder() + "1MySkin.jpg");
  EXPECT_EQ(Names(paths_.ReleaseFolder()),
            (std::vector<std::string>{"1MySkin.jpg", "1MySkin.vxtheme"}));

  const auto entries = test::ReadZip(outcome.package);
  ASSERT_TRUE(entries.has_value());
  ASSERT_EQ(entries->size(), 2U);
  std::map<std::string, const test::ZipEntry*> byName;
  for (const test::ZipEntry& entry : *entries) {
    // The INI text is deflated; the PNG as it shrinks (a photo's is stored, see make_commands).
    if (entry.name == "overlay.ini") {
      EXPECT_TRUE(entry.deflated);
    }
    byName[entry.name] = &entry;
  }
  ASSERT_TRUE(byName.contains("overlay.png") && byName.contains("overlay.ini"));
  EXPECT_EQ(byName["overlay.ini"]->contents,
            ExpectedIni(c.dark, c.overlay, std::to_string(c.left), std::to_string(c.right)));
  EXPECT_EQ(byName["overlay.ini"]->contents, ReadBytes(paths_.PreparedIni()));
  EXPECT_EQ(byName["overlay.png"]->contents, ReadBytes(paths_.PreparedPng()));
  const std::optional<Bitmap> png = test::DecodeRgbPng(byName["overlay.png"]->contents);
  ASSERT_TRUE(png.has_value());
  EXPECT_EQ(test::RowsOf(*png), test::RowsOf(working_));

  const std::optional<test::JpegFacts> jpeg = test::ReadJpeg(outcome.preview);
  ASSERT_TRUE(jpeg.has_value());
  EXPECT_EQ(jpeg->width, 208);
  EXPECT_EQ(jpeg->height, 67);
  EXPECT_EQ(jpeg->components, 3);
  EXPECT_TRUE(jpeg->ycbcr);
  EXPECT_TRUE(jpeg->baseline);
  EXPECT_TRUE(jpeg->quality100Tables);
  EXPECT_LT(MeanDifference(jpeg->picture, ExpectedStrip(c.alignment)), kJpegMeanTolerance);
}

INSTANTIATE_TEST_SUITE_P(
    Options, GeneratedPackage,
    ::testing::Values(PackageCase{designer::Alignment::kRight, false, 265, 265, "2"},
                      PackageCase{designer::Alignment::kLeft, true, 0, 12, "1"},
                      PackageCase{designer::Alignment::kCentre, false, 7, 100000, "3"}),
    [](const ::testing::TestParamInfo<PackageCase>& param) {
      return "align" + param.param.overlay;
    });

// A picture whose every channel is at least 64, so that a black column stands out: red
// follows the column, green the row.
Bitmap MakeBright(std::int32_t height, std::int32_t width) {
  Bitmap picture;
  picture.SetSize(height, width);
  for (std::int32_t r = 1; r <= height; ++r) {
    for (std::int32_t c = 1; c <= width; ++c) {
      picture.SetPixel(r, c,
                       static_cast<Pixel>(64 + c * 191 / width) |
                           static_cast<Pixel>(64 + r * 191 / height) << 8 | 128U << 16);
    }
  }
  return picture;
}

// The darkest pixel of a column, as the sum of its channels.
int DarkestInColumn(const Bitmap& picture, std::int32_t column) {
  int darkest = 3 * 255;
  for (std::int32_t r = 1; r <= picture.GetHeight(); ++r) {
    const Pixel p = picture.GetPixel(r, column);
    darkest = std::min(darkest, static_cast<int>((p & 255) + (p >> 8 & 255) + (p >> 16 & 255)));
  }
  return darkest;
}

// A 16:9 photo scaled to 67 rows is 119 columns wide; the 50 x 20 picture is enlarged to 167.
// Every column of the preview shows picture content (the cut's added columns a dimmed, blurred
// extension), none black.
TEST_F(Generation, PreviewJpegHasNoBlackColumn) {
  for (const auto& [height, width] : {std::pair{1080, 1920}, {20, 50}}) {
    UsePicture(MakeBright(height, width));
    for (const designer::Alignment alignment :
         {designer::Alignment::kLeft, designer::Alignment::kRight, designer::Alignment::kCentre}) {
      const designer::GenerateOutcome outcome = Build({.alignment = alignment});
      ASSERT_FALSE(outcome.failure) << designer::DescribeFailure(*outcome.failure);
      const std::optional<test::JpegFacts> jpeg = test::ReadJpeg(outcome.preview);
      ASSERT_TRUE(jpeg.has_value());
      for (std::int32_t c = 1; c <= 208; ++c) {
        // Dimmed to 3/4: the least sum 64 + 64 + 128 becomes 192; JPEG error stays well within.
        ASSERT_GT(DarkestInColumn(jpeg->picture, c), 150)
            << width << " x " << height << ", alignment " << AlignmentCode(alignment) << ", column "
            << c;
      }
    }
  }
}

// A 16:9 picture is only 119 columns wide at 67 rows: the preview is the picture at 208 columns
// (117 rows), its first 67 rows, the same for every alignment, with no filler.
TEST_F(Generation, NarrowPictureFillsThePreviewWithoutFiller) {
  UsePicture(MakeGradient(1080, 1920));
  Bitmap expected = working_.Clone();
  ASSERT_TRUE(designer::Resample(expected, 117, 208, designer::ResampleFilter::kArea));
  expected.Crop(0, 117 - 67, 0, 0);
  for (const designer::Alignment alignment :
       {designer::Alignment::kLeft, designer::Alignment::kRight, designer::Alignment::kCentre}) {
    ASSERT_FALSE(Build({.alignment = alignment}).failure);
    const std::optional<test::JpegFacts> jpeg = test::ReadJpeg(paths_.PreviewJpeg("1MySkin"));
    ASSERT_TRUE(jpeg.has_value());
    EXPECT_LT(MeanDifference(jpeg->picture, expected), kJpegMeanTolerance)
        << AlignmentCode(alignment);
  }
}

// Centre on a picture 670 columns wide after scaling keeps columns 233 to 438 and widens the
// strip by two columns at the left, which continue the strip's edge a little dimmer.
TEST_F(Generation, CentreStripWidensWithADimmedExtension) {
  UsePicture(MakeBright(100, 1000));
  ASSERT_FALSE(Build({.alignment = designer::Alignment::kCentre}).failure);
  const std::optional<test::JpegFacts> jpeg = test::ReadJpeg(paths_.PreviewJpeg("1MySkin"));
  ASSERT_TRUE(jpeg.has_value());
  const Bitmap expected = ExpectedStrip(designer::Alignment::kCentre);
  Bitmap kept = jpeg->picture.Clone();
  Bitmap keptExpected = expected.Clone();
  kept.Crop(0, 0, 2, 0);
  keptExpected.Crop(0, 0, 2, 0);
  EXPECT_LT(MeanDifference(kept, keptExpected), kJpegMeanTolerance);
  for (const std::int32_t added : {1, 2}) {
    const int darkest = DarkestInColumn(jpeg->picture, added);
    EXPECT_LT(darkest, DarkestInColumn(jpeg->picture, 3) - 30) << added;
    EXPECT_GT(darkest, DarkestInColumn(jpeg->picture, 3) * 6 / 10) << added;
  }
}

TEST_F(Generation, WorksInTheCurrentDirectoryAndCreatesFolders) {
  test::TempDir here(true);
  UsePicture(MakeGradient(30, 90));
  const designer::GenerateOutcome outcome =
      designer::BuildPackage({.name = "主题"}, WorkPaths(), *picture_);
  ASSERT_FALSE(outcome.failure) << designer::DescribeFailure(*outcome.failure);
  EXPECT_EQ(outcome.package, "release/主题.vxtheme");
  EXPECT_TRUE(fs::is_regular_file("release/主题.vxtheme"));
  EXPECT_TRUE(fs::is_regular_file("release/主题.jpg"));
  EXPECT_TRUE(fs::is_regular_file("temp/prepare/overlay.ini"));
}

TEST_F(Generation, RefusedNamesWriteNothing) {
  for (const std::string& name :
       std::vector<std::string>{"", "a/b", "..", "x..y", "a\\b", "a:b", "a*b", "a?b", "a|b",
                                "tab\there", "<b>", std::string(201, 'n')}) {
    const designer::GenerateOutcome outcome = Build({.name = name});
    ASSERT_TRUE(outcome.failure) << name;
    EXPECT_EQ(outcome.failure, designer::CheckThemeName(name)) << name;
  }
  EXPECT_TRUE(fs::is_empty(dir_.path()));
}

// Stretch widths outside 0..100000 never reach a package, whoever calls.
TEST_F(Generation, StretchWidthsOutOfRangeWriteNothing) {
  for (const std::int32_t width : {-1, 100001}) {
    for (const DesignerOptions& options :
         {DesignerOptions{.stretchLeft = width}, DesignerOptions{.stretchRight = width}}) {
      const designer::GenerateOutcome outcome = Build(options);
      ASSERT_TRUE(outcome.failure) << width;
      EXPECT_EQ(outcome.failure->problem, designer::DraftProblem::kStretchNotWhole);
      EXPECT_EQ(outcome.failure->text, std::to_string(width));
      EXPECT_EQ(outcome.failure->limit, 100000);
    }
  }
  EXPECT_FALSE(fs::exists(dir_.path() / "release"));
}

// When a step fails, an earlier package and its JPEG stay exactly as they were and nothing
// is left beside them.
TEST_F(Generation, FailureKeepsTheEarlierPackageAndJpeg) {
  UsePicture(MakeGradient(20, 300));
  ASSERT_FALSE(Build({}).failure);
  const std::vector<std::uint8_t> package = ReadBytes(paths_.Package("1MySkin"));
  const std::vector<std::uint8_t> jpeg = ReadBytes(paths_.PreviewJpeg("1MySkin"));

  // overlay.png cannot be written: a folder stands in its place.
  fs::remove(paths_.PreparedPng());
  fs::create_directories(paths_.PreparedPng());
  UsePicture(MakeGradient(30, 400));
  const designer::GenerateOutcome outcome = Build({.alignment = designer::Alignment::kLeft});
  EXPECT_EQ(outcome.failure,
            (designer::DraftFailure{.problem = designer::DraftProblem::kCannotWrite,
                                    .path = paths_.PreparedPng(),
                                    .error = EISDIR}));
  EXPECT_EQ(ReadBytes(paths_.Package("1MySkin")), package);
  EXPECT_EQ(ReadBytes(paths_.PreviewJpeg("1MySkin")), jpeg);
  EXPECT_EQ(Names(paths_.ReleaseFolder()),
            (std::vector<std::string>{"1MySkin.jpg", "1MySkin.vxtheme"}));
}

// The package holds the two files made in memory, whatever lies in the prepare folder: a
// symbolic link to a private file and stray files are not packed; the user's files, whatever
// their names (release/NAME.bmp, names ending in .part), are kept, and no lock file stays.
TEST_F(Generation, PacksExactlyTwoEntriesWhateverTheFoldersHold) {
  const fs::path prepare = paths_.PrepareFolder();
  const fs::path release = paths_.ReleaseFolder();
  fs::create_directories(prepare);
  fs::create_directories(release);
  const fs::path secret = dir_.path() / "secret.txt";
  std::ofstream(secret) << "private";
  fs::create_symlink(secret, prepare / "notes.txt");
  std::ofstream(prepare / "stray.txt") << "stray";
  std::ofstream(prepare / "overlay.png.a1B2c3.part") << "mine";
  std::ofstream(release / "1MySkin.vxtheme.Zz9Yy8.part") << "mine";
  std::ofstream(release / "1MySkin.vxtheme.Zz9Yy8.part.Qq1Ww2") << "mine";
  std::ofstream(release / "1MySkin.bmp") << "the user's own picture";

  UsePicture(MakeGradient(20, 300));
  const designer::GenerateOutcome outcome = Build({});
  ASSERT_FALSE(outcome.failure) << designer::DescribeFailure(*outcome.failure);
  const auto entries = test::ReadZip(outcome.package);
  ASSERT_TRUE(entries.has_value());
  std::vector<std::string> names;
  for (const test::ZipEntry& entry : *entries) names.push_back(entry.name);
  EXPECT_EQ(names, (std::vector<std::string>{"overlay.ini", "overlay.png"}));
  EXPECT_EQ(Names(prepare), (std::vector<std::string>{"notes.txt", "overlay.ini", "overlay.png",
                                                      "overlay.png.a1B2c3.part", "stray.txt"}));
  EXPECT_EQ(Names(release),
            (std::vector<std::string>{"1MySkin.bmp", "1MySkin.jpg", "1MySkin.vxtheme",
                                      "1MySkin.vxtheme.Zz9Yy8.part",
                                      "1MySkin.vxtheme.Zz9Yy8.part.Qq1Ww2"}));
  EXPECT_EQ(ReadBytes((release / "1MySkin.bmp").string()), Text("the user's own picture"));
  EXPECT_EQ(ReadBytes(secret.string()), Text("private"));
}

TEST_F(Generation, NewPackageReplacesEarlierOne) {
  UsePicture(MakeGradient(20, 300));
  fs::create_directories(dir_.path() / "release");
  std::ofstream(paths_.Package("1MySkin"), std::ios::binary).write("old", 3);
  ASSERT_FALSE(Build({}).failure);
  EXPECT_TRUE(test::ReadZip(paths_.Package("1MySkin")).has_value());
}

// A desktop that records what was opened and answers the question as told.
class RecordingDesktop : public designer::Desktop {
 public:
  explicit RecordingDesktop(bool answer) : answer_(answer) {}
  bool Open(const std::string& path) override {
    opened.push_back(path);
    return true;
  }
  bool AskYesNo(const std::string& text, const std::string& title) override {
    asked.push_back(title + "|" + text);
    return answer_;
  }
  void Tell(const std::string& text, const std::string& /*title*/, bool /*problem*/) override {
    told.push_back(text);
  }
  std::vector<std::string> opened;
  std::vector<std::string> asked;
  std::vector<std::string> told;

 private:
  bool answer_;
};

// The question names the package by its full path; Yes (install) opens the package, No
// nothing.
TEST_F(Generation, AsksAndOpensPackageOnYes) {
  UsePicture(MakeGradient(20, 300));
  const std::string package = fs::absolute(paths_.Package("1MySkin")).lexically_normal().string();
  const std::string question =
      "生成完毕！|生成成功！主题包已保存为：\n" + package + "\n现在安装这个主题吗？";
  for (const bool yes : {true, false}) {
    RecordingDesktop desktop(yes);
    ASSERT_FALSE(designer::GeneratePackage({}, paths_, *picture_, desktop).failure);
    EXPECT_EQ(desktop.opened, yes ? std::vector<std::string>{package} : std::vector<std::string>{});
    EXPECT_EQ(desktop.asked, std::vector<std::string>{question});
  }
}

TEST_F(Generation, FailureAsksNothing) {
  RecordingDesktop desktop(true);
  UsePicture(MakeGradient(20, 300));
  EXPECT_TRUE(designer::GeneratePackage({.name = "a/b"}, paths_, *picture_, desktop).failure);
  EXPECT_TRUE(desktop.opened.empty());
  EXPECT_TRUE(desktop.asked.empty());
}

}  // namespace
}  // namespace nerav
