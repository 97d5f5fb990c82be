// `nerav bitmap` operations that mirror, turn and rotate the picture, change its tones, and
// carry it through the Fourier transform and the frequency filters.
#include <string>

#include "app/cli/operation.h"
#include "bitmap/interrupt.h"

namespace nerav::cli {
namespace {

// The group names each operation is filed under; every row appended in AddTransformOperations
// takes one of these three as its last field.
constexpr std::string_view kTurn = "Mirror and rotate";
constexpr std::string_view kTones = "Tones";
constexpr std::string_view kFourier = "Fourier transform and frequency filters";

// Argument shapes shared by several rows below, so every operation on one pixel or one frequency
// names and describes its position the same way.
constexpr ArgShape Row = Int("R").Means("row, 1 at the top");
constexpr ArgShape Column = Int("C").Means("column, 1 at the left");
// CH is not range-checked here: it goes straight to the spectrum getter and setter, and the
// description says any value other than 0 or 1 selects red.
constexpr ArgShape SpectrumChannel =
    Int("CH").Means("spectrum channel: 0 blue, 1 green, any other value red");
constexpr ArgShape RealPart = Bool("REALPART").Means("1 the real part, 0 the imaginary part");

// An operation without arguments and without a result.
template <void (Bitmap::*kMethod)()>
OpResult Plain(Bitmap& picture, const Args&, OpContext&) {
  (picture.*kMethod)();
  // The wrapped methods return nothing, so this wrapper has no failure to report and always
  // answers kOk.
  return OpResult::kOk;
}

// Precondition of the operations on one frequency: a spectrum of the picture's size, and the
// position inside it.
bool SpectrumPositionValid(const Bitmap& picture, const Args& args, OpContext& context) {
  // The spectrum is checked before the position, so a picture with no usable spectrum is pointed
  // at forward-fourier instead of getting a complaint about its coordinates.
  if (!picture.SpectrumMatchesSize()) {
    context.Error("the picture holds no spectrum of its size (run forward-fourier first)");
    return false;
  }
  // Arguments 0 and 1 are the row and column; they are the same two values the spectrum operations
  // pass on after this check.
  return context.Inside(picture, args.Int(0), args.Int(1));
}

OpResult Rotate(Bitmap& picture, const Args& args, OpContext&) {
  picture.Rotate(args.Real(0));
  return OpResult::kOk;
}

OpResult RotateZoom(Bitmap& picture, const Args& args, OpContext&) {
  // BACKGROUND falls back to 0 when omitted, which is the black default the table row announces.
  picture.RotateZoom(args.Real(0), args.Real(1), args.Int(2, 0));
  return OpResult::kOk;
}

OpResult Threshold(Bitmap& picture, const Args& args, OpContext&) {
  // LEVEL's 0 to 256 range is declared by the table row's Within; nothing is checked here.
  picture.Threshold(args.Int(0));
  return OpResult::kOk;
}

OpResult BlendPixel(Bitmap& picture, const Args& args, OpContext& context) {
  // No message is added here when the position is outside, so any message for that case comes from
  // Inside.
  if (!context.Inside(picture, args.Int(0), args.Int(1))) return OpResult::kError;
  // OPACITY is narrowed to float for the bitmap; its 0 to 1 range comes from the table row.
  picture.BlendPixel(args.Int(0), args.Int(1), args.Int(2), static_cast<float>(args.Real(3)));
  return OpResult::kOk;
}

OpResult FadeEdges(Bitmap& picture, const Args& args, OpContext&) {
  // With EDGES omitted all four edges fade, matching the "1,1,1,1" default; WIDTH defaults to 20
  // and COLOUR to 0xFFFFFF, white.
  const EdgeSet edges = args.Given(0) ? args.At(0).edges : EdgeSet{true, true, true, true};
  picture.FadeEdges(edges, args.Int(1, 20), args.Int(2, 0xFFFFFF));
  return OpResult::kOk;
}

// Whether the picture can go through the Fourier transform: false after reporting why not (a
// size the transform refuses, or spectrum arrays that do not fit in memory).
bool Transformable(const Bitmap& picture, OpContext& context) {
  // side & (side - 1) clears the lowest set bit, so it is zero only when one bit is set (or side
  // is 0): 64 & 63 is 0 and passes, while 48 & 47 is 32 and is refused.
  const std::int32_t side = picture.GetWidth();
  if (side != picture.GetHeight() || (side & (side - 1)) != 0) {
    context.Error("the picture is not a square with a power-of-two side");
    return false;
  }
  if (!picture.SpectrumFitsInMemory()) {
    std::string why = "not enough memory for the spectrum arrays of a ";
    why.append(std::to_string(side)).append(" x ").append(std::to_string(side));
    // The 48 bytes a pixel appears only in the message; the fit itself is decided by
    // SpectrumFitsInMemory.
    why.append(" picture (48 bytes a pixel)");
    context.Error(why);
    return false;
  }
  return true;
}

OpResult ForwardFourier(Bitmap& picture, const Args& args, OpContext& context) {
  // An empty picture (width 0) skips the shape and memory checks and goes straight to the
  // transform.
  if (picture.GetWidth() != 0 && !Transformable(picture, context)) return OpResult::kError;
  // Refused after all only when memory went in the meantime, or when interrupted (which
  // the command reports).
  if (!picture.ForwardFourier(args.Bool(0, true)) && !InterruptRequested()) {
    // Any refusal not caused by an interrupt is reported as memory, since the shape was checked
    // just before.
    return context.Error("not enough memory for the spectrum arrays");
  }
  return OpResult::kOk;
}

OpResult InverseFourier(Bitmap& picture, const Args&, OpContext& context) {
  // Here any refusal not caused by an interrupt is put down to a missing spectrum of the picture's
  // size.
  if (!picture.InverseFourier() && !InterruptRequested()) {
    return context.Error("the picture holds no spectrum of its size (run forward-fourier first)");
  }
  return OpResult::kOk;
}

OpResult ToggleSpectrum(Bitmap& picture, const Args& args, OpContext& context) {
  // The direction follows HoldsSpectrum. toggle-spectrum declares no arguments, so on the forward
  // path args.Bool(0, true) falls back to true and the magnitudes are shown.
  return picture.HoldsSpectrum() ? InverseFourier(picture, args, context)
                                 : ForwardFourier(picture, args, context);
}

// The filters transform the picture themselves.
template <void (Bitmap::*kFilter)(float)>
OpResult LowPass(Bitmap& picture, const Args& args, OpContext& context) {
  // Only the shape and memory are checked: the filter does the whole forward and inverse cycle
  // itself, so no earlier forward-fourier is needed. Unlike forward-fourier, a width of 0 is not
  // let through early.
  if (!Transformable(picture, context)) return OpResult::kError;
  (picture.*kFilter)(static_cast<float>(args.Real(0)));
  return OpResult::kOk;
}

OpResult ClearFrequency(Bitmap& picture, const Args& args, OpContext& context) {
  if (!SpectrumPositionValid(picture, args, context)) return OpResult::kError;
  // Clearing and scaling run only after SpectrumPositionValid has confirmed a spectrum of the
  // right size and an in-range position.
  picture.ClearFrequency(args.Int(0), args.Int(1));
  return OpResult::kOk;
}

OpResult ScaleFrequency(Bitmap& picture, const Args& args, OpContext& context) {
  if (!SpectrumPositionValid(picture, args, context)) return OpResult::kError;
  picture.ScaleFrequency(args.Int(0), args.Int(1), args.Real(2));
  return OpResult::kOk;
}

OpResult GetSpectrumValue(Bitmap& picture, const Args& args, OpContext& context) {
  if (!SpectrumPositionValid(picture, args, context)) return OpResult::kError;
  // The channel and the real/imaginary flag are passed through unchecked, and the single value
  // read is printed with PrintReal.
  context.PrintReal(picture.GetSpectrumValue(args.Int(0), args.Int(1), args.Int(2), args.Bool(3)));
  return OpResult::kOk;
}

OpResult SetSpectrumValue(Bitmap& picture, const Args& args, OpContext& context) {
  if (!SpectrumPositionValid(picture, args, context)) return OpResult::kError;
  picture.SetSpectrumValue(args.Int(0), args.Int(1), args.Int(2), args.Bool(3), args.Real(4));
  return OpResult::kOk;
}

}  // namespace

// Rows are appended in this order, each as name, argument shapes, handler, one-line help and
// group.
void AddTransformOperations(OperationTable& table) {
  table.push_back(
      {"flip-horizontal", {}, Plain<&Bitmap::FlipHorizontal>, "mirror left to right", kTurn});
  table.push_back(
      {"flip-vertical", {}, Plain<&Bitmap::FlipVertical>, "mirror top to bottom", kTurn});
  table.push_back({"transpose", {}, Plain<&Bitmap::Transpose>, "swap rows and columns", kTurn});
  table.push_back(
      {"rotate-right", {}, Plain<&Bitmap::RotateRight>, "turn a quarter clockwise", kTurn});
  table.push_back(
      {"rotate-left", {}, Plain<&Bitmap::RotateLeft>, "turn a quarter anticlockwise", kTurn});
  table.push_back({"rotate",
                   {Real("ANGLE").Means("degrees")},
                   Rotate,
                   "rotate by ANGLE degrees about the centre, keeping the size",
                   kTurn});
  // BACKGROUND is a PixelColour shape, while blend-pixel and fade-edges take RgbColour; the
  // default is given as text here and as 0 in RotateZoom.
  table.push_back({"rotate-zoom",
                   {Real("ANGLE").Means("degrees"), Real("ZOOM").Means("the zoom factor"),
                    PixelColour("BACKGROUND")
                        .Means("the colour of uncovered pixels")
                        .Default("0x000000, black")},
                   RotateZoom,
                   "rotate by ANGLE degrees and zoom by ZOOM",
                   kTurn});
  table.push_back({"to-grey", {}, Plain<&Bitmap::ToGrey>, "turn every pixel grey", kTones});
  table.push_back({"dither-rows",
                   {},
                   Plain<&Bitmap::DitherRows>,
                   "black and white by error diffusion along the rows",
                   kTones});
  table.push_back({"dither-columns",
                   {},
                   Plain<&Bitmap::DitherColumns>,
                   "black and white by error diffusion along the columns",
                   kTones});
  table.push_back({"negate", {}, Plain<&Bitmap::Negate>, "negative of every colour", kTones});
  // 256 lies one past the 8-bit grey levels, which is why the description says it makes every
  // pixel black; the range includes both ends.
  table.push_back({"threshold",
                   {Int("LEVEL")
                        .Means("grey level; 0 makes every pixel white, 256 every pixel black")
                        .Within(0, 256)},
                   Threshold,
                   "black below grey LEVEL, white from it",
                   kTones});
  table.push_back({"blend-pixel",
                   {Row, Column, RgbColour("COLOUR").Means("the colour blended in"),
                    Real("OPACITY").Means("0 keeps the pixel, 1 gives the colour").Within(0, 1)},
                   BlendPixel,
                   "blend COLOUR into the pixel at R, C with OPACITY",
                   kTones});
  table.push_back({"fade-edges",
                   {Edges("EDGES")
                        .Means("four 0/1 for the top, bottom, left and right edge")
                        .Default("1,1,1,1"),
                    Int("WIDTH").Means("the band's width in pixels").AtLeast(0).Default("20"),
                    RgbColour("COLOUR").Means("the colour faded into").Default("0xFFFFFF, white")},
                   FadeEdges,
                   "fade the chosen EDGES into COLOUR over WIDTH pixels",
                   kTones});
  // The default "1" shown here agrees with the true that ForwardFourier passes to args.Bool.
  table.push_back({"forward-fourier",
                   {Bool("SHOW").Means("1 shows the magnitudes as the picture").Default("1")},
                   ForwardFourier,
                   "Fourier transform of a square picture with a power-of-two side",
                   kFourier});
  table.push_back(
      {"inverse-fourier", {}, InverseFourier, "pictures back from the spectrum", kFourier});
  table.push_back(
      {"toggle-spectrum", {}, ToggleSpectrum, "the transform one way or the other", kFourier});
  table.push_back({"swap-quadrants",
                   {},
                   Plain<&Bitmap::SwapQuadrants>,
                   "swap the picture's diagonal quadrants (centres a spectrum)",
                   kFourier});
  // Both filters go through the LowPass template, so they are refused only for shape or memory,
  // never for a missing spectrum.
  table.push_back({"ideal-low-pass",
                   {Real("RATIO").Means("the share of the highest frequency kept")},
                   LowPass<&Bitmap::IdealLowPass>,
                   "keep frequencies below RATIO of the highest, a whole forward and inverse cycle",
                   kFourier});
  table.push_back({"gaussian-low-pass",
                   {Real("STRENGTH").Means("the filter's strength")},
                   LowPass<&Bitmap::GaussianLowPass>,
                   "Gaussian low-pass of STRENGTH, a whole forward and inverse cycle",
                   kFourier});
  // The four spectrum-position rows share Row and Column and are all guarded by
  // SpectrumPositionValid.
  table.push_back({"clear-frequency",
                   {Row, Column},
                   ClearFrequency,
                   "set the spectrum value at R, C to zero",
                   kFourier});
  table.push_back({"scale-frequency",
                   {Row, Column, Real("FACTOR").Means("the multiplier")},
                   ScaleFrequency,
                   "multiply the spectrum value at R, C by FACTOR",
                   kFourier});
  table.push_back({"get-spectrum-value",
                   {Row, Column, SpectrumChannel, RealPart},
                   GetSpectrumValue,
                   "print one part of channel CH of the spectrum at R, C",
                   kFourier});
  table.push_back({"set-spectrum-value",
                   {Row, Column, SpectrumChannel, RealPart, Real("VALUE").Means("the new value")},
                   SetSpectrumValue,
                   "set one part of channel CH of the spectrum at R, C",
                   kFourier});
}

}  // namespace nerav::cli
