// One-line descriptions of failed steps, shared by the import and the generation: names from
// outside are shown with their control characters escaped.
#pragma once

#include <string>

namespace nerav::designer {

// "cannot write PATH: CAUSE", the cause in the system's words for the errno (0: none known).
std::string CannotWrite(const std::string& path, int error);
// What a step says when the memory for it ran out.
inline constexpr const char* kNoMemory = "not enough memory";
// What a step says when an interruption request stopped it; nothing was replaced.
inline constexpr const char* kInterrupted = "interrupted; nothing was replaced";

}  // namespace nerav::designer
