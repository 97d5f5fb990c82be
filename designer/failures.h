// One-line descriptions of failed steps, shared by the import and the generation: names from
// outside are shown with their control characters escaped.
#pragma once

#include <string>

#include "platform/picture_file.h"

namespace nerav::designer {

// "cannot write PATH: CAUSE", the cause in the system's words for the errno (0: none known).
std::string CannotWrite(const std::string& path, int error);
// "cannot read the picture PATH: WHY" for a read that did not succeed.
std::string CannotReadPicture(const std::string& path, platform::PictureReadStatus status);
// What a step says when the memory for it ran out.
inline constexpr const char* kNoMemory = "not enough memory";
// What a step says when an interruption request stopped it; nothing was replaced.
inline constexpr const char* kInterrupted = "interrupted; nothing was replaced";

}  // namespace nerav::designer
