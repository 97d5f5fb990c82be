// How `nerav bitmap` describes an operation: its name, its arguments and what running it does.
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "bitmap/bitmap.h"

namespace nerav::cli {

enum class ArgKind {
  kInt,       // 32-bit, decimal or 0x hexadecimal, may be negative
  kReal,      // decimal, exponent allowed, never inf or nan
  kBool,      // 0 or 1
  kText,      // any word (file names, texts)
  kEdges,     // four 0/1 separated by commas: top, bottom, left, right
  kByteList,  // bytes 0..255 separated by commas
};

// What a word of that kind must be, as error messages and the help say it: "an integer" ...
std::string_view KindName(ArgKind kind);

struct ArgShape {
  std::string_view name;
  ArgKind kind;
  bool optional = false;
};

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
  kFalse,  // the operation answered false: a line on standard error, processing goes on
  kError,  // a value the operation cannot take: status 1, nothing written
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
  // The operation answered false; `why` says what that means here.
  OpResult False(std::string_view why);
  // The operation cannot take its arguments; `why` names the argument and the problem.
  OpResult Error(std::string_view why);
  // Common precondition: (row, col) lies inside the picture.
  bool Inside(const Bitmap& picture, std::int32_t row, std::int32_t col);
  // Common precondition: a picture size of at most kMaxPixels, neither side negative.
  bool SizeAllowed(std::int64_t height, std::int64_t width);
  // Reads a picture file given as an argument with LoadImage.
  bool LoadArgument(Bitmap& picture, const std::string& fileName);

  bool failed() const { return failed_; }

 private:
  std::string_view operation_;
  std::ostream& out_;
  std::ostream& err_;
  bool failed_ = false;
};

using RunFunction = std::function<OpResult(Bitmap&, const Args&, OpContext&)>;

struct Operation {
  std::string_view name;
  std::vector<ArgShape> args;
  RunFunction run;
  std::string_view summary;  // one line for `nerav bitmap --help`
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
