// Placeholder until the converter lands: every source is unreadable.
#include "platform/convert.h"

namespace platform {

int ConvertToBmp(const std::string&, const std::string&) { return kConvertCannotRead; }
int ConvertToPng(const std::string&, const std::string&, int) { return kConvertCannotRead; }
int ConvertToJpeg(const std::string&, const std::string&, bool, int, bool, int) {
  return kConvertCannotRead;
}

}  // namespace platform
