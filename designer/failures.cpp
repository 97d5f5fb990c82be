// One-line descriptions of failed platform steps.
#include "designer/failures.h"

#include "platform/convert.h"

namespace nerav::designer {

std::string DescribeConvertFailure(int code, const std::string& source,
                                   const std::string& destination) {
  switch (code) {
    case platform::kConvertCannotRead:
      return "cannot read " + source + ": missing, unreadable or not a picture format Nerav reads";
    case platform::kConvertCannotWrite:
      return "cannot write " + destination;
    case platform::kConvertBadArgument:
      return "cannot convert " + source + " to " + destination + ": an argument is out of range";
    default:
      return "converting " + source + " to " + destination + " failed (code " +
             std::to_string(code) + ")";
  }
}

}  // namespace nerav::designer
