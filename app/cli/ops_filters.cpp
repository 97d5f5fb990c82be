// `nerav bitmap` operations of the filters and of text recognition.
#include <cstdint>
#include <string>

#include "app/cli/operation.h"

namespace nerav::cli {
namespace {

// Headings for `nerav bitmap --help`. Each row added by AddFilterOperations names one of them as
// its family.
constexpr std::string_view kRank = "Rank filters";
constexpr std::string_view kMorphology = "Erosion and dilation";
constexpr std::string_view kEffects = "Blur and effects";
constexpr std::string_view kRecognition = "Text recognition";

// Both window sides must be at least 1, so the window functions get only positive sizes from the
// command line.
constexpr ArgShape WindowRows = Int("ROWS").Means("the window's height").AtLeast(1);
constexpr ArgShape WindowColumns = Int("COLUMNS").Means("the window's width").AtLeast(1);

OpResult MedianCross(Bitmap& picture, const Args&, OpContext&) {
  picture.MedianCross();
  return OpResult::kOk;
}

// The window median's time grows with the picture's pixels times the window's rows plus columns
// (on a 2-megapixel picture, 5.6 s for 51 x 51 and 115 s for 401 x 401 on a loaded two-core
// machine, about a tenth of that idle): beyond this bound a run would take minutes to hours.
// The cross median's window is fixed, and the window of min-max-window costs nothing.
constexpr std::int64_t kMaxMedianCost = 1'000'000'000;

// The cost is multiplied in 64 bits. Example: a 1000 x 2000 picture (2,000,000 pixels) with a 251
// x 251 window costs 2,000,000 x 502 = 1,004,000,000 and is refused. A 250 x 250 window costs
// exactly 1,000,000,000 and runs, which is where the help's "about 250 x 250" comes from.
OpResult MedianWindow(Bitmap& picture, const Args& args, OpContext& context) {
  const std::int64_t pixels = std::int64_t{picture.GetHeight()} * picture.GetWidth();
  const std::int64_t cost = pixels * (std::int64_t{args.Int(0)} + args.Int(1));
  if (args.Int(0) > 0 && args.Int(1) > 0 && cost > kMaxMedianCost) {
    return context.Error("a " + std::to_string(args.Int(0)) + " x " + std::to_string(args.Int(1)) +
                         " window over " + std::to_string(pixels) +
                         " pixels would take too long: (ROWS + COLUMNS) x pixels may be at most " +
                         std::to_string(kMaxMedianCost));
  }
  picture.MedianWindow(args.Int(0), args.Int(1));
  return OpResult::kOk;
}

// When BRIGHTEST is left out, Bool(2, true) picks the brightest pixel, as the help's default says.
OpResult MinMaxWindow(Bitmap& picture, const Args& args, OpContext&) {
  picture.MinMaxWindow(args.Int(0), args.Int(1), args.Bool(2, true));
  return OpResult::kOk;
}

// PASSES [BINARIZE [LEVEL [FG [BG]]]], each optional one on its own.
using MorphologyStep = void (Bitmap::*)(std::int32_t, const MorphologyOptions&);
// Builds one run function per morphology method, so all four rows parse their arguments the same
// way. A default-constructed MorphologyOptions supplies every optional value that is left out;
// PASSES is required and goes straight to the step.
RunFunction Morphology(MorphologyStep step) {
  return [step](Bitmap& picture, const Args& args, OpContext&) {
    const MorphologyOptions defaults;
    const MorphologyOptions options{
        .binarize = args.Bool(1, defaults.binarize),
        .level = args.Int(2, defaults.level),
        .foreground = args.PixelValue(3, defaults.foreground),
        .background = args.PixelValue(4, defaults.background),
    };
    (picture.*step)(args.Int(0), options);
    return OpResult::kOk;
  };
}
// This one argument list is shared by all four morphology rows. PASSES must be at least 0 and
// LEVEL must lie in 0..256; both are checked before the step runs.
const std::vector<ArgShape> kMorphologyArgs = {
    Int("PASSES").Means("0 gives every pixel the background colour; 1 or more one step").AtLeast(0),
    Bool("BINARIZE").Means("1 turns the picture black and white at LEVEL first").Default("1"),
    Int("LEVEL").Means("grey level of the black and white step").Within(0, 256).Default("128"),
    PixelColour("FG").Means("the colour of the shapes").Default("0x000000, black"),
    PixelColour("BG").Means("the colour around them").Default("0xFFFFFF, white")};

// The four morphology steps: name, method, what spreads and over which neighbours.
struct MorphologyRow {
  std::string_view name;
  MorphologyStep step;
  std::string_view summary;
};
// Each entry becomes one operation with this name and summary, using kMorphologyArgs as its
// argument list.
constexpr MorphologyRow kMorphologyRows[] = {
    {"erode4", &Bitmap::Erode4, "shrink the shapes over four neighbours"},
    {"erode8", &Bitmap::Erode8, "shrink the shapes over eight neighbours"},
    {"dilate4", &Bitmap::Dilate4, "grow the shapes over four neighbours"},
    {"dilate8", &Bitmap::Dilate8, "grow the shapes over eight neighbours"},
};

// STRENGTH has no range in its shape, so any finite real number from the command line reaches
// RecursiveBlur.
OpResult RecursiveBlur(Bitmap& picture, const Args& args, OpContext&) {
  picture.RecursiveBlur(args.Real(0));
  return OpResult::kOk;
}

OpResult SmearUpLeft(Bitmap& picture, const Args&, OpContext&) {
  picture.SmearUpLeft();
  return OpResult::kOk;
}

OpResult Equalize(Bitmap& picture, const Args&, OpContext&) {
  picture.Equalize();
  return OpResult::kOk;
}

// 64-bit FNV-1a of the picture's size and pixels.
std::uint64_t PictureHash(const Bitmap& picture) {
  // Starts from the 64-bit FNV offset basis.
  std::uint64_t hash = 0xCBF29CE484222325ULL;
  const auto mix = [&](std::uint32_t word) {
    // Each 32-bit word is fed in low byte first: four rounds of XOR with one byte, then a multiply
    // by the FNV prime. The hash therefore does not depend on the machine's byte order.
    for (int i = 0; i < 4; ++i, word >>= 8) hash = (hash ^ (word & 255U)) * 0x100000001B3ULL;
  };
  // Height and width are mixed in before the pixels, so the same pixels in a different shape (2 x
  // 3 against 3 x 2) give a different hash.
  mix(static_cast<std::uint32_t>(picture.GetHeight()));
  mix(static_cast<std::uint32_t>(picture.GetWidth()));
  for (const Pixel p : picture.Pixels()) mix(p);
  return hash;
}

// The frame's generator is seeded from the picture itself, so that a command line gives the
// same output for the same input every time it runs.
OpResult RaggedFrame(Bitmap& picture, const Args& args, OpContext&) {
  // When COLOUR is left out, it is 0, i.e. black. The seed is computed from the picture before
  // RaggedFrame changes it.
  picture.RaggedFrame(args.PixelValue(0, 0), PictureHash(picture));
  return OpResult::kOk;
}

OpResult ClearBmpScratch(Bitmap& picture, const Args&, OpContext&) {
  picture.ClearBmpScratch();
  return OpResult::kOk;
}

// Arguments by index are COL, ROW, W, H, OTHER, OCOL, OROW. OTHER is loaded before anything is
// printed. If loading fails, the status is 1 and nothing is printed on standard output.
OpResult RegionDifference(Bitmap& picture, const Args& args, OpContext& context) {
  Bitmap other;
  if (!context.LoadArgument(other, args.Text(4))) return OpResult::kError;
  context.PrintReal(picture.RegionDifference(args.Int(0), args.Int(1), args.Int(2), args.Int(3),
                                             other, args.Int(5), args.Int(6)));
  return OpResult::kOk;
}

// Turns an optional integer argument that was left out into nullopt, so the default for that bound
// or step is left to RecognizeText.
std::optional<std::int32_t> OptionalArg(const Args& args, std::size_t i) {
  return args.Given(i) ? std::optional(args.Int(i)) : std::nullopt;
}

// SHEET THRESHOLD [COUNT [CHARS [STARTROW [STARTCOL [ENDROW [ENDCOL [STEP [NARROWING]]]]]]]]:
// each optional argument left out (or skipped with -) takes its own default.
OpResult RecognizeText(Bitmap& picture, const Args& args, OpContext& context) {
  // The sheet is loaded first, so an unreadable SHEET fails before any search starts.
  Bitmap sheet;
  if (!context.LoadArgument(sheet, args.Text(0))) return OpResult::kError;
  RecognizeOptions options;
  GlyphSet glyphs;
  // GlyphSet keeps its own defaults except for COUNT and CHARS, which override them only when
  // given.
  if (args.Given(2)) glyphs.count = args.Int(2);
  if (args.Given(3)) glyphs.chars = args.Text(3);
  options.glyphs = glyphs;
  options.startRow = OptionalArg(args, 4);
  options.startCol = OptionalArg(args, 5);
  options.endRow = OptionalArg(args, 6);
  options.endCol = OptionalArg(args, 7);
  options.step = OptionalArg(args, 8);
  // NARROWING is passed on as the parsed byte list, one value per glyph, each in 0..255.
  if (args.Given(9)) options.narrowing = args.At(9).bytes;
  // THRESHOLD is required and is read as a real number. Whatever text RecognizeText returns is
  // printed, so finding nothing still gives kOk.
  context.PrintText(picture.RecognizeText(sheet, args.Real(1), options));
  return OpResult::kOk;
}

}  // namespace

// The four morphology rows are added by the loop, between the rank filters and the effects, in the
// order of kMorphologyRows.
void AddFilterOperations(OperationTable& table) {
  table.push_back(
      {"median-cross", {}, MedianCross, "median of each pixel and its four neighbours", kRank});
  table.push_back(
      {"median-window",
       {WindowRows, WindowColumns},
       MedianWindow,
       "median over a ROWS x COLUMNS window; (ROWS + COLUMNS) x the picture's pixels may be at "
       "most 1,000,000,000 (a 2-megapixel picture: up to about 250 x 250)",
       kRank});
  table.push_back({"min-max-window",
                   {WindowRows, WindowColumns,
                    Bool("BRIGHTEST").Means("1 the brightest pixel, 0 the darkest").Default("1")},
                   MinMaxWindow,
                   "brightest or darkest pixel of a ROWS x COLUMNS window",
                   kRank});
  for (const MorphologyRow& row : kMorphologyRows) {
    table.push_back({row.name, kMorphologyArgs, Morphology(row.step), row.summary, kMorphology});
  }
  table.push_back({"recursive-blur",
                   {Real("STRENGTH").Means("the blur's strength")},
                   RecursiveBlur,
                   "recursive blur of STRENGTH",
                   kEffects});
  table.push_back(
      {"smear-up-left",
       {},
       SmearUpLeft,
       "from the bottom-right corner, halve each pixel into its upper and left neighbours",
       kEffects});
  table.push_back({"equalize", {}, Equalize, "equalise the histogram of each channel", kEffects});
  table.push_back({"ragged-frame",
                   {PixelColour("COLOUR").Means("the border's colour").Default("0x000000, black")},
                   RaggedFrame,
                   "draw a ragged border of up to five pixels in COLOUR",
                   kEffects});
  table.push_back({"clear-bmp-scratch",
                   {},
                   ClearBmpScratch,
                   "give back the buffer that BMP writing reuses",
                   kEffects});
  // The region is given as column before row (COL, ROW), unlike the R, C order of the pixel
  // operations. The difference printed ranges from 0 to 3.
  table.push_back(
      {"region-difference",
       {Int("COL").Means("left column of the region"), Int("ROW").Means("top row of the region"),
        Int("W").Means("the region's width"), Int("H").Means("the region's height"),
        Text("OTHER").Means("the other picture file"), Int("OCOL").Means("left column in OTHER"),
        Int("OROW").Means("top row in OTHER")},
       RegionDifference,
       "print how much the W x H region at COL, ROW differs from OTHER's at OCOL, OROW (0 to 3)",
       kRecognition});
  // Only SHEET and THRESHOLD are required. The eight optional arguments follow in the fixed order
  // that RecognizeText reads by index 2 to 9.
  table.push_back(
      {"recognize-text",
       {Text("SHEET").Means("the picture file of the glyphs: COUNT glyphs of equal width, side by "
                            "side"),
        Real("THRESHOLD")
            .Means("a glyph matches where its difference (0 for the same pixels, up to 3) is below "
                   "it"),
        Int("COUNT").Means("the number of glyphs on the sheet").AtLeast(1).Default("10"),
        Text("CHARS")
            .Means("the character of each glyph, in order; ? for glyphs past its end")
            .Default("0123456789"),
        Int("STARTROW").Means("first row searched, 1 the top").Default("1"),
        Int("STARTCOL").Means("first column searched, 1 the left").Default("1"),
        Int("ENDROW").Means("last row searched").Default("the height less half a glyph"),
        Int("ENDCOL").Means("last column searched").Default("the width less half a glyph"),
        Int("STEP").Means("columns skipped after a match; below 1 counts as 1").Default("5"),
        ByteList("NARROWING")
            .Means("how many columns narrower each glyph is compared, glyph by glyph")
            .Default("0 each")},
       RecognizeText,
       "print the characters of glyph sheet SHEET found in the picture below THRESHOLD",
       kRecognition});
}

}  // namespace nerav::cli
