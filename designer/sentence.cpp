// The plain code's messages filled in with their names and numbers.
#include "designer/sentence.h"

namespace nerav::designer {

// Works byte by byte: a '%' followed by 1..9 whose index has a value becomes that value, and
// anything else is copied. With values {"3"}, "%1 of %2" gives "3 of %2".
std::string FillMarks(std::string_view text, const std::vector<std::string>& values) {
  std::string said;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char next = at + 1 < text.size() ? text[at + 1] : '\0';
    const std::size_t index = static_cast<std::size_t>(next - '1');
    if (text[at] == '%' && next >= '1' && next <= '9' && index < values.size()) {
      said += values[index];
      // Skips the digit; the inserted value is never scanned again, so marks inside it stay.
      ++at;
    } else {
      said += text[at];
    }
  }
  return said;
}

std::string English(const Sentence& sentence) {
  return FillMarks(sentence.english, sentence.values);
}

}  // namespace nerav::designer
