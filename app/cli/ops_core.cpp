// `nerav bitmap` operations on the picture object itself: size, pixels, scaling, cropping.
#include "app/cli/operation.h"
#include "platform/file.h"
#include "platform/printable.h"

namespace nerav::cli {
namespace {

// The two headings `nerav bitmap --help` lists these operations under. Each row that
// AddCoreOperations adds names one of them as its family.
constexpr std::string_view kPixels = "Picture and pixels";
constexpr std::string_view kSize = "Size";

// These shapes are shared by the rows below: rows and columns count from 1. The channel is refused
// as a malformed line unless it lies in 0..2, so a channel from the command line reaches
// GetChannel and SetChannel only as 0, 1 or 2.
constexpr ArgShape Row = Int("R").Means("row, 1 at the top");
constexpr ArgShape Column = Int("C").Means("column, 1 at the left");
constexpr ArgShape Channel = Int("CH").Means("channel: 0 red, 1 green, 2 blue").Within(0, 2);

// Takes no arguments and prints one line of three numbers, e.g. "480 640 0" for a picture of 480
// rows and 640 columns without a spectrum.
OpResult Info(Bitmap& picture, const Args&, OpContext& context) {
  context.PrintText(std::to_string(picture.GetHeight()) + " " + std::to_string(picture.GetWidth()) +
                    " " + std::to_string(picture.HoldsSpectrum() ? 1 : 0));
  return OpResult::kOk;
}

// The size is checked before SetSize runs, so a refused size leaves the picture untouched. KEEP is
// optional: Bool(2) falls back to false when it is left out, so the old pixels are cleared.
OpResult SetSize(Bitmap& picture, const Args& args, OpContext& context) {
  if (!context.SizeAllowed(args.Int(0), args.Int(1))) return OpResult::kError;
  picture.SetSize(args.Int(0), args.Int(1), args.Bool(2));
  return OpResult::kOk;
}

// Never returns kError. What is printed for a position outside the picture comes from
// GetPixelChecked.
OpResult GetPixel(Bitmap& picture, const Args& args, OpContext& context) {
  context.PrintPixel(picture.GetPixelChecked(args.Int(0), args.Int(1)));
  return OpResult::kOk;
}

// DEFAULT is a required argument in this row, so the fallback of 0 in PixelValue(2) is never used
// here.
OpResult GetPixelOr(Bitmap& picture, const Args& args, OpContext& context) {
  context.PrintPixel(picture.GetPixelOr(args.Int(0), args.Int(1), args.PixelValue(2)));
  return OpResult::kOk;
}

// Always returns kOk and prints nothing, whatever SetPixelChecked does with a position outside the
// picture.
OpResult SetPixel(Bitmap& picture, const Args& args, OpContext&) {
  picture.SetPixelChecked(args.Int(0), args.Int(1), args.PixelValue(2));
  return OpResult::kOk;
}

OpResult GetChannel(Bitmap& picture, const Args& args, OpContext& context) {
  context.PrintInt(picture.GetChannel(args.Int(0), args.Int(1), args.Int(2)));
  return OpResult::kOk;
}

// Arguments are passed in the table's order: R, C, VALUE, CH. Unlike set-pixel, a false answer
// becomes exit status 1 with the reason on standard error.
OpResult SetChannel(Bitmap& picture, const Args& args, OpContext& context) {
  if (!picture.SetChannel(args.Int(0), args.Int(1), args.Int(2), args.Int(3))) {
    return context.Error("position outside the picture or channel not 0, 1 or 2");
  }
  return OpResult::kOk;
}

OpResult Invert(Bitmap& picture, const Args&, OpContext&) {
  picture.Invert();
  return OpResult::kOk;
}

// MASK is a pixel-order colour, so #RRGGBB on the command line arrives here already in pixel
// order.
OpResult AndMask(Bitmap& picture, const Args& args, OpContext&) {
  picture.AndMask(args.PixelValue(0));
  return OpResult::kOk;
}

// SizeAllowed refuses negative sides and sizes above kMaxPixels but lets a size such as 0 x 100
// through. The check after it catches that case.
OpResult Scale(Bitmap& picture, const Args& args, OpContext& context) {
  if (!context.SizeAllowed(args.Int(0), args.Int(1))) return OpResult::kError;
  // A picture without rows or columns cannot be written as a file that reads back.
  if (args.Int(0) == 0 || args.Int(1) == 0) {
    return context.Error("a size of " + std::to_string(args.Int(0)) + " x " +
                         std::to_string(args.Int(1)) + " leaves no picture");
  }
  picture.Scale(args.Int(0), args.Int(1));
  return OpResult::kOk;
}

OpResult Crop(Bitmap& picture, const Args& args, OpContext& context) {
  // Margins are subtracted in 64 bits so that no sum overflows. Example: a 100-row picture with
  // TOP 10 and BOTTOM 20 leaves 70 rows. Negative margins make the result larger than the picture.
  const std::int64_t height = std::int64_t{picture.GetHeight()} - args.Int(0) - args.Int(1);
  const std::int64_t width = std::int64_t{picture.GetWidth()} - args.Int(2) - args.Int(3);
  // The size limit applies only when both sides are at least 1. A result with no row or no column
  // is left for Crop to refuse, with the message below.
  if (height >= 1 && width >= 1 && !context.SizeAllowed(height, width)) return OpResult::kError;
  // Catches sizes beyond 32 bits that the previous line skipped because the other side was below
  // 1. Example: TOP -2147483648 on a 10-row picture gives 2147483658 rows.
  if (height > INT32_MAX || width > INT32_MAX)
    return context.Error("the result would be too large");
  if (!picture.Crop(args.Int(0), args.Int(1), args.Int(2), args.Int(3))) {
    return context.Error("the margins would leave no row or no column");
  }
  return OpResult::kOk;
}

// A false answer from HalveSize becomes exit status 1.
OpResult HalveSize(Bitmap& picture, const Args&, OpContext& context) {
  if (!picture.HalveSize()) return context.Error("the picture is too small to halve");
  return OpResult::kOk;
}

// The file is read whole before it is parsed. An unreadable file and a file that is not a 24-bit
// BMP give different messages. The name is passed through platform::Printable before it is shown.
OpResult ScaleFromBmp(Bitmap& picture, const Args& args, OpContext& context) {
  const auto bytes = platform::ReadWholeFile(args.Text(0));
  if (!bytes) return context.Error("cannot read file '" + platform::Printable(args.Text(0)) + "'");
  if (!picture.ScaleFromBmpBytes(*bytes)) return context.Error("the file is not a 24-bit BMP");
  return OpResult::kOk;
}

}  // namespace

// Rows are added in the order the help lists them. Each row's shapes are checked before its
// function runs, and the functions above read their arguments by index in the order listed here.
void AddCoreOperations(OperationTable& table) {
  table.push_back({"info",
                   {},
                   Info,
                   "print the height, the width and whether the picture holds a spectrum",
                   kPixels});
  table.push_back({"set-size",
                   {Int("H").Means("rows").AtLeast(0), Int("W").Means("columns").AtLeast(0),
                    Bool("KEEP")
                        .Means("1 keeps the top-left overlap of the old pixels, 0 clears them")
                        .Default("0")},
                   SetSize,
                   "resize the store to H x W pixels",
                   kPixels});
  table.push_back({"get-pixel",
                   {Row, Column},
                   GetPixel,
                   "print the pixel at row R, column C (0 outside the picture)",
                   kPixels});
  table.push_back({"get-pixel-or",
                   {Row, Column, PixelColour("DEFAULT").Means("the value printed outside")},
                   GetPixelOr,
                   "print the pixel at R, C, or DEFAULT outside the picture",
                   kPixels});
  table.push_back({"set-pixel",
                   {Row, Column, PixelColour("VALUE").Means("the new pixel")},
                   SetPixel,
                   "set the pixel at R, C to VALUE (ignored outside the picture)",
                   kPixels});
  table.push_back({"get-channel",
                   {Row, Column, Channel},
                   GetChannel,
                   "print channel CH of the pixel at R, C (0 outside the picture)",
                   kPixels});
  table.push_back(
      {"set-channel",
       {Row, Column, Int("VALUE").Means("the new channel value; only its low byte is kept"),
        Channel},
       SetChannel,
       "set channel CH of the pixel at R, C to VALUE",
       kPixels});
  table.push_back({"invert", {}, Invert, "invert every bit of every pixel", kPixels});
  table.push_back({"and-mask",
                   {PixelColour("MASK").Means("the bits every pixel keeps")},
                   AndMask,
                   "AND every pixel with MASK",
                   kPixels});
  table.push_back({"scale",
                   {Int("H").Means("rows").AtLeast(0), Int("W").Means("columns").AtLeast(0)},
                   Scale,
                   "scale the picture to H x W pixels",
                   kSize});
  table.push_back(
      {"crop",
       {Int("TOP").Means("rows cut at the top"), Int("BOTTOM").Means("rows cut at the bottom"),
        Int("LEFT").Means("columns cut at the left"),
        Int("RIGHT").Means("columns cut at the right")},
       Crop,
       "cut TOP, BOTTOM, LEFT and RIGHT pixels off the edges",
       kSize});
  table.push_back(
      {"halve-size", {}, HalveSize, "halve both sides, each pixel the average of four", kSize});
  table.push_back({"scale-from-bmp",
                   {Text("FILE").Means("a 24-bit BMP file")},
                   ScaleFromBmp,
                   "become the 24-bit BMP FILE scaled to this picture's size",
                   kSize});
}

}  // namespace nerav::cli
