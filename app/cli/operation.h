// How `nerav bitmap` describes an operation: its name, its arguments and what running it does.
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "bitmap/bitmap.h"

namespace nerav::cli {

enum class ArgKind {
  kInt,        // 32-bit, decimal or 0x hexadecimal, may be negative
  kReal,       // decimal, exponent allowed, never inf or nan
  kBool,       // 0 or 1
  kText,       // any word (file names, texts)
  kEdges,      // four 0/1 separated by commas: top, bottom, left, right
  kByteList,   // bytes 0..255 separated by commas
  kColour,     // an integer in pixel order (0xBBGGRR), or #RRGGBB
  kColourRgb,  // an integer in the order 0xRRGGBB, or #RRGGBB
};

// What a word of that kind must be, as error messages and the help say it: "an integer" ...
std::string_view KindName(ArgKind kind);

// One argument of an operation: its name, its kind, what it stands for, the values the command
// line takes (numbers outside are refused as a malformed line) and, when it may be left out, its
// default as the help says it. Written as `Int("CH").Means("...").Within(0, 2)`.
struct ArgShape {
  std::string_view name;
  ArgKind kind;
  bool optional = false;
  std::string_view meaning;
  std::string_view fallback;  // the default of an optional argument, in words
  double lowest = -std::numeric_limits<double>::infinity();
  double highest = std::numeric_limits<double>::infinity();

  constexpr ArgShape Means(std::string_view text) const {
    ArgShape shape = *this;
    shape.meaning = text;
    return shape;
  }
  constexpr ArgShape Within(double low, double high) const {
    ArgShape shape = *this;
    shape.lowest = low;
    shape.highest = high;
    return shape;
  }
  constexpr ArgShape AtLeast(double low) const {
    return Within(low, std::numeric_limits<double>::infinity());
  }
  // Makes the argument optional, `text` saying what stands in when it is left out.
  constexpr ArgShape Default(std::string_view text) const {
    ArgShape shape = *this;
    shape.optional = true;
    shape.fallback = text;
    return shape;
  }
};

// The argument shapes the operation tables are written with.
constexpr ArgShape Int(std::string_view name) {
  return {name, ArgKind::kInt};
}
constexpr ArgShape Real(std::string_view name) {
  return {name, ArgKind::kReal};
}
constexpr ArgShape Bool(std::string_view name) {
  return {name, ArgKind::kBool};
}
constexpr ArgShape Text(std::string_view name) {
  return {name, ArgKind::kText};
}
constexpr ArgShape Edges(std::string_view name) {
  return {name, ArgKind::kEdges};
}
constexpr ArgShape ByteList(std::string_view name) {
  return {name, ArgKind::kByteList};
}
// A colour given the way a pixel holds it (0xBBGGRR), or as #RRGGBB.
constexpr ArgShape PixelColour(std::string_view name) {
  return {name, ArgKind::kColour};
}
// A colour given as 0xRRGGBB, or as #RRGGBB.
constexpr ArgShape RgbColour(std::string_view name) {
  return {name, ArgKind::kColourRgb};
}

// One parsed argument; `given` is false for an optional argument left out.
struct ArgValue {
  bool given = false;
  std::int32_t integer = 0;
  double real = 0;
  std::string text;
  EdgeSet edges{};
  Bytes bytes;
};

class Args {
 public:
  explicit Args(std::vector<ArgValue> values) : values_(std::move(values)) {}
  bool Given(std::size_t i) const { return i < values_.size() && values_[i].given; }
  std::int32_t Int(std::size_t i, std::int32_t fallback = 0) const {
    return Given(i) ? values_[i].integer : fallback;
  }
  Pixel PixelValue(std::size_t i, Pixel fallback = 0) const {
    return Given(i) ? static_cast<Pixel>(values_[i].integer) : fallback;
  }
  double Real(std::size_t i, double fallback = 0) const {
    return Given(i) ? values_[i].real : fallback;
  }
  bool Bool(std::size_t i, bool fallback = false) const {
    return Given(i) ? values_[i].integer != 0 : fallback;
  }
  const std::string& Text(std::size_t i) const { return values_.at(i).text; }
  const ArgValue& At(std::size_t i) const { return values_.at(i); }

 private:
  std::vector<ArgValue> values_;
};

enum class OpResult {
  kOk,     // done
  kError,  // the operation could not do what was asked: status 1, nothing written
};

// What an operation may say: values on standard output, reasons on standard error.
class OpContext {
 public:
  OpContext(std::string_view operation, std::ostream& out, std::ostream& err)
      : operation_(operation), out_(out), err_(err) {}

  void PrintInt(std::int64_t value);
  void PrintPixel(Pixel value);
  void PrintReal(double value);
  void PrintText(std::string_view text);
  // The operation answered false or cannot take its arguments; `why` names the problem.
  OpResult Error(std::string_view why);
  // Common precondition: (row, col) lies inside the picture.
  bool Inside(const Bitmap& picture, std::int32_t row, std::int32_t col);
  // Common precondition: a picture size of at most kMaxPixels, neither side negative.
  bool SizeAllowed(std::int64_t height, std::int64_t width);
  // Reads a picture file given as an argument with LoadImage.
  bool LoadArgument(Bitmap& picture, const std::string& fileName);

 private:
  std::string_view operation_;
  std::ostream& out_;
  std::ostream& err_;
};

using RunFunction = std::function<OpResult(Bitmap&, const Args&, OpContext&)>;

struct Operation {
  std::string_view name;
  std::vector<ArgShape> args;
  RunFunction run;
  std::string_view summary;  // one line for `nerav bitmap --help`
  std::string_view family;   // the heading it is listed under
};

using OperationTable = std::vector<Operation>;

// Each family of operations adds its rows to the table.
void AddCoreOperations(OperationTable& table);
void AddImageOperations(OperationTable& table);
void AddTransformOperations(OperationTable& table);
void AddFilterOperations(OperationTable& table);

// Every operation `nerav bitmap` knows, in the order of the families.
const OperationTable& AllOperations();

}  // namespace nerav::cli
