// One-line descriptions of failed steps.
#include "designer/failures.h"

#include "platform/file.h"
#include "platform/printable.h"

namespace nerav::designer {

// Printable escapes the path's control characters; an error of 0 leaves the message without a
// cause.
std::string CannotWrite(const std::string& path, int error) {
  std::string message = "cannot write " + platform::Printable(path);
  if (error != 0) message += ": " + platform::ErrorText(error);
  return message;
}

}  // namespace nerav::designer
