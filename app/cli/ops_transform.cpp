// `nerav bitmap` operations that mirror, turn and rotate the picture, change its tones, and
// carry it through the Fourier transform and the frequency filters.
#include <string>

#include "app/cli/operation.h"
#include "bitmap/interrupt.h"

namespace nerav::cli {
namespace {

constexpr ArgSpec Int(std::string_view name) {
  return {name, ArgKind::kInt};
}
constexpr ArgSpec OptionalInt(std::string_view name) {
  return {name, ArgKind::kInt, true};
}
constexpr ArgSpec Real(std::string_view name) {
  return {name, ArgKind::kReal};
}
constexpr ArgSpec Bool(std::string_view name) {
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
  table.push_back({"flip-horizontal", {}, Plain<&Bitmap::FlipHorizontal>});
  table.push_back({"flip-vertical", {}, Plain<&Bitmap::FlipVertical>});
  table.push_back({"transpose", {}, Plain<&Bitmap::Transpose>});
  table.push_back({"rotate-right", {}, Plain<&Bitmap::RotateRight>});
  table.push_back({"rotate-left", {}, Plain<&Bitmap::RotateLeft>});
  table.push_back({"rotate", {Real("ANGLE")}, Rotate});
  table.push_back(
      {"rotate-zoom", {Real("ANGLE"), Real("ZOOM"), OptionalInt("BACKGROUND")}, RotateZoom});
  table.push_back({"to-grey", {}, Plain<&Bitmap::ToGrey>});
  table.push_back({"dither-rows", {}, Plain<&Bitmap::DitherRows>});
  table.push_back({"dither-columns", {}, Plain<&Bitmap::DitherColumns>});
  table.push_back({"negate", {}, Plain<&Bitmap::Negate>});
  table.push_back({"threshold", {Int("LEVEL")}, Threshold});
  table.push_back(
      {"blend-pixel", {Int("R"), Int("C"), Int("COLOUR"), Real("OPACITY")}, BlendPixel});
  table.push_back({"fade-edges",
                   {{"EDGES", ArgKind::kEdges, true}, OptionalInt("WIDTH"), OptionalInt("COLOUR")},
                   FadeEdges});
  table.push_back({"forward-fourier", {{"SHOW", ArgKind::kBool, true}}, ForwardFourier});
  table.push_back({"inverse-fourier", {}, InverseFourier});
  table.push_back({"toggle-spectrum", {}, ToggleSpectrum});
  table.push_back({"swap-quadrants", {}, Plain<&Bitmap::SwapQuadrants>});
  table.push_back({"ideal-low-pass", {Real("RATIO")}, LowPass<&Bitmap::IdealLowPass>});
  table.push_back({"gaussian-low-pass", {Real("STRENGTH")}, LowPass<&Bitmap::GaussianLowPass>});
  table.push_back({"clear-frequency", {Int("R"), Int("C")}, ClearFrequency});
  table.push_back({"scale-frequency", {Int("R"), Int("C"), Real("FACTOR")}, ScaleFrequency});
  table.push_back(
      {"get-spectrum-value", {Int("R"), Int("C"), Int("CH"), Bool("REALPART")}, GetSpectrumValue});
  table.push_back({"set-spectrum-value",
                   {Int("R"), Int("C"), Int("CH"), Bool("REALPART"), Real("VALUE")},
                   SetSpectrumValue});
}

}  // namespace nerav::cli
