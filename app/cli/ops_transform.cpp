// `nerav bitmap` operations that mirror, turn and rotate the picture, change its tones, and
// carry it through the Fourier transform and the frequency filters.
#include <string>

#include "app/cli/operation.h"
#include "bitmap/interrupt.h"

namespace nerav::cli {
namespace {

constexpr ArgShape Int(std::string_view name) {
  return {name, ArgKind::kInt};
}
constexpr ArgShape OptionalInt(std::string_view name) {
  return {name, ArgKind::kInt, true};
}
constexpr ArgShape Real(std::string_view name) {
  return {name, ArgKind::kReal};
}
constexpr ArgShape Bool(std::string_view name) {
  return {name, ArgKind::kBool};
}

// An operation without arguments and without a result.
template <void (Bitmap::*kMethod)()>
OpResult Plain(Bitmap& picture, const Args&, OpContext&) {
  (picture.*kMethod)();
  return OpResult::kOk;
}

// Precondition of the operations on one frequency: a spectrum of the picture's size, and the
// position inside it.
bool SpectrumPositionValid(const Bitmap& picture, const Args& args, OpContext& context) {
  if (!picture.SpectrumMatchesSize()) {
    context.Error("the picture holds no spectrum of its size (run forward-fourier first)");
    return false;
  }
  return context.Inside(picture, args.Int(0), args.Int(1));
}

OpResult Rotate(Bitmap& picture, const Args& args, OpContext&) {
  picture.Rotate(args.Real(0));
  return OpResult::kOk;
}

OpResult RotateZoom(Bitmap& picture, const Args& args, OpContext&) {
  picture.RotateZoom(args.Real(0), args.Real(1), args.Int(2, 0));
  return OpResult::kOk;
}

OpResult Threshold(Bitmap& picture, const Args& args, OpContext&) {
  picture.Threshold(args.Int(0));
  return OpResult::kOk;
}

OpResult BlendPixel(Bitmap& picture, const Args& args, OpContext& context) {
  if (!context.Inside(picture, args.Int(0), args.Int(1))) return OpResult::kError;
  picture.BlendPixel(args.Int(0), args.Int(1), args.Int(2), static_cast<float>(args.Real(3)));
  return OpResult::kOk;
}

OpResult FadeEdges(Bitmap& picture, const Args& args, OpContext&) {
  const EdgeSet edges = args.Given(0) ? args.At(0).edges : EdgeSet{true, true, true, true};
  picture.FadeEdges(edges, args.Int(1, 20), args.Int(2, 0xFFFFFF));
  return OpResult::kOk;
}

// Whether the picture can go through the Fourier transform: false after reporting why not. A
// size the transform refuses is a false result; spectrum arrays that do not fit in memory are
// an error.
bool Transformable(const Bitmap& picture, OpContext& context, OpResult& refusal) {
  const std::int32_t side = picture.GetWidth();
  if (side != picture.GetHeight() || (side & (side - 1)) != 0) {
    refusal = context.False("the picture is not a square with a power-of-two side");
    return false;
  }
  if (!picture.SpectrumFitsInMemory()) {
    std::string why = "not enough memory for the spectrum arrays of a ";
    why.append(std::to_string(side)).append(" x ").append(std::to_string(side));
    why.append(" picture (48 bytes a pixel)");
    refusal = context.Error(why);
    return false;
  }
  return true;
}

OpResult ForwardFourier(Bitmap& picture, const Args& args, OpContext& context) {
  OpResult refusal = OpResult::kOk;
  if (picture.GetWidth() != 0 && !Transformable(picture, context, refusal)) return refusal;
  // Refused after all only when memory went in the meantime, or when interrupted (which
  // the command reports).
  if (!picture.ForwardFourier(args.Bool(0, true)) && !InterruptRequested()) {
    return context.Error("not enough memory for the spectrum arrays");
  }
  return OpResult::kOk;
}

OpResult InverseFourier(Bitmap& picture, const Args&, OpContext& context) {
  if (!picture.InverseFourier() && !InterruptRequested()) {
    return context.Error("the picture holds no spectrum of its size (run forward-fourier first)");
  }
  return OpResult::kOk;
}

OpResult ToggleSpectrum(Bitmap& picture, const Args& args, OpContext& context) {
  return picture.HoldsSpectrum() ? InverseFourier(picture, args, context)
                                 : ForwardFourier(picture, args, context);
}

// The filters transform the picture themselves; a picture they cannot transform stays as it is.
template <void (Bitmap::*kFilter)(float)>
OpResult LowPass(Bitmap& picture, const Args& args, OpContext& context) {
  OpResult refusal = OpResult::kOk;
  if (!Transformable(picture, context, refusal)) return refusal;
  (picture.*kFilter)(static_cast<float>(args.Real(0)));
  return OpResult::kOk;
}

OpResult ClearFrequency(Bitmap& picture, const Args& args, OpContext& context) {
  if (!SpectrumPositionValid(picture, args, context)) return OpResult::kError;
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
  context.PrintReal(picture.GetSpectrumValue(args.Int(0), args.Int(1), args.Int(2), args.Bool(3)));
  return OpResult::kOk;
}

OpResult SetSpectrumValue(Bitmap& picture, const Args& args, OpContext& context) {
  if (!SpectrumPositionValid(picture, args, context)) return OpResult::kError;
  picture.SetSpectrumValue(args.Int(0), args.Int(1), args.Int(2), args.Bool(3), args.Real(4));
  return OpResult::kOk;
}

}  // namespace

void AddTransformOperations(OperationTable& table) {
  table.push_back({"flip-horizontal", {}, Plain<&Bitmap::FlipHorizontal>, "mirror left to right"});
  table.push_back({"flip-vertical", {}, Plain<&Bitmap::FlipVertical>, "mirror top to bottom"});
  table.push_back({"transpose", {}, Plain<&Bitmap::Transpose>, "swap rows and columns"});
  table.push_back({"rotate-right", {}, Plain<&Bitmap::RotateRight>, "turn a quarter clockwise"});
  table.push_back({"rotate-left", {}, Plain<&Bitmap::RotateLeft>, "turn a quarter anticlockwise"});
  table.push_back({"rotate",
                   {Real("ANGLE")},
                   Rotate,
                   "rotate by ANGLE degrees about the centre, keeping the size"});
  table.push_back({"rotate-zoom",
                   {Real("ANGLE"), Real("ZOOM"), OptionalInt("BACKGROUND")},
                   RotateZoom,
                   "rotate by ANGLE degrees and zoom by ZOOM, uncovered pixels BACKGROUND"});
  table.push_back({"to-grey", {}, Plain<&Bitmap::ToGrey>, "turn every pixel grey"});
  table.push_back({"dither-rows",
                   {},
                   Plain<&Bitmap::DitherRows>,
                   "black and white by error diffusion along the rows"});
  table.push_back({"dither-columns",
                   {},
                   Plain<&Bitmap::DitherColumns>,
                   "black and white by error diffusion along the columns"});
  table.push_back({"negate", {}, Plain<&Bitmap::Negate>, "negative of every colour"});
  table.push_back(
      {"threshold", {Int("LEVEL")}, Threshold, "black below grey LEVEL, white from it"});
  table.push_back({"blend-pixel",
                   {Int("R"), Int("C"), Int("COLOUR"), Real("OPACITY")},
                   BlendPixel,
                   "blend COLOUR (0xRRGGBB) into the pixel at R, C with OPACITY 0..1"});
  table.push_back({"fade-edges",
                   {{"EDGES", ArgKind::kEdges, true}, OptionalInt("WIDTH"), OptionalInt("COLOUR")},
                   FadeEdges,
                   "fade the chosen EDGES (top,bottom,left,right) into COLOUR over WIDTH pixels"});
  table.push_back(
      {"forward-fourier",
       {{"SHOW", ArgKind::kBool, true}},
       ForwardFourier,
       "Fourier transform of a square power-of-two picture; SHOW 1 shows the magnitudes"});
  table.push_back({"inverse-fourier", {}, InverseFourier, "pictures back from the spectrum"});
  table.push_back({"toggle-spectrum", {}, ToggleSpectrum, "flip the holds-spectrum flag"});
  table.push_back({"swap-quadrants",
                   {},
                   Plain<&Bitmap::SwapQuadrants>,
                   "swap the picture's diagonal quadrants (centres a spectrum)"});
  table.push_back(
      {"ideal-low-pass",
       {Real("RATIO")},
       LowPass<&Bitmap::IdealLowPass>,
       "keep frequencies below RATIO of the highest, a whole forward and inverse cycle"});
  table.push_back({"gaussian-low-pass",
                   {Real("STRENGTH")},
                   LowPass<&Bitmap::GaussianLowPass>,
                   "Gaussian low-pass of STRENGTH, a whole forward and inverse cycle"});
  table.push_back({"clear-frequency",
                   {Int("R"), Int("C")},
                   ClearFrequency,
                   "set the spectrum value at R, C to zero"});
  table.push_back({"scale-frequency",
                   {Int("R"), Int("C"), Real("FACTOR")},
                   ScaleFrequency,
                   "multiply the spectrum value at R, C by FACTOR"});
  table.push_back({"get-spectrum-value",
                   {Int("R"), Int("C"), Int("CH"), Bool("REALPART")},
                   GetSpectrumValue,
                   "print the real (REALPART 1) or imaginary part of channel CH at R, C"});
  table.push_back({"set-spectrum-value",
                   {Int("R"), Int("C"), Int("CH"), Bool("REALPART"), Real("VALUE")},
                   SetSpectrumValue,
                   "set the real (REALPART 1) or imaginary part of channel CH at R, C"});
}

}  // namespace nerav::cli
