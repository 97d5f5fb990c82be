// Names from outside shown safely in one-line messages.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// The text with every control character escaped: \n, \r, \t, \\ and \xHH for the other C0
// bytes and DEL, \u0080..\u009F for the C1 controls of UTF-8, \uHHHH for the bidirectional
// controls (embeddings, overrides, isolates and marks), \xHH for bytes that are not UTF-8. A
// message that repeats a name through this stays one line and sends no terminal escape sequence.
std::string Printable(std::string_view text);

}  // namespace platform
