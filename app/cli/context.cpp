// What an operation of `nerav bitmap` prints, and the preconditions the command line tests.
#include <cinttypes>
#include <cstdio>
#include <ostream>
#include <string>

#include "app/cli/operation.h"
#include "platform/printable.h"

namespace nerav::cli {

// Each value is flushed as it is printed, so that whoever reads the output sees how far the
// chain has come.
void OpContext::PrintInt(std::int64_t value) {
  out_ << value << std::endl;
}

void OpContext::PrintPixel(Pixel value) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%08" PRIX32, value);
  out_ << text << std::endl;
}

void OpContext::PrintReal(double value) {
  char text[40];
  std::snprintf(text, sizeof text, "%.17g", value);
  out_ << text << std::endl;
}

void OpContext::PrintText(std::string_view text) {
  out_ << text << std::endl;
}

OpResult OpContext::Error(std::string_view why) {
  out_.flush();
  err_ << "nerav bitmap: " << operation_ << ": " << why << '\n';
  return OpResult::kError;
}

bool OpContext::Inside(const Bitmap& picture, std::int32_t row, std::int32_t col) {
  if (picture.Contains(row, col)) return true;
  Error("position (" + std::to_string(row) + ", " + std::to_string(col) + ") lies outside the " +
        std::to_string(picture.GetHeight()) + " x " + std::to_string(picture.GetWidth()) +
        " picture");
  return false;
}

bool OpContext::SizeAllowed(std::int64_t height, std::int64_t width) {
  if (height < 0 || width < 0) {
    Error("a size cannot be negative (" + std::to_string(height) + " x " + std::to_string(width) +
          ")");
    return false;
  }
  if (height * width > kMaxPixels) {
    Error("a size of " + std::to_string(height) + " x " + std::to_string(width) +
          " is over 100,000,000 pixels");
    return false;
  }
  return true;
}

bool OpContext::LoadArgument(Bitmap& picture, const std::string& fileName) {
  if (picture.LoadImage(fileName)) return true;
  Error("cannot read picture '" + platform::Printable(fileName) + "'");
  return false;
}

}  // namespace nerav::cli
