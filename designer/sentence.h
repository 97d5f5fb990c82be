// A message of the plain code as a value: its English text with %1, %2 ... marks (a row of the
// program's one catalogue) and the names and numbers that stand at the marks. The edge says it:
// in English (English below), or in the user's language from the catalogue (the window, and the
// command line when the locale asks for it).
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Marks an English text for the catalogue: lupdate collects the texts written with this name. It
// stands for the text itself (as Qt's own does, where Qt is included).
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace nerav::designer {

// The catalogue's context of these sentences: the command line's, which the window shares for the
// sentences both say.
inline constexpr const char* kSentenceContext = "cli";

struct Sentence {
  const char* english = "";         // marked QT_TRANSLATE_NOOP("cli", ...)
  std::vector<std::string> values;  // at %1, %2 ... in order
};

// `text` with %1 .. %9 each replaced once by its value, left to right; a value's own '%' stays as
// it is, and so does a mark without a value.
std::string FillMarks(std::string_view text, const std::vector<std::string>& values);

// The sentence in English.
std::string English(const Sentence& sentence);

}  // namespace nerav::designer
