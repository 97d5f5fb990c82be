// The command line's messages in the user's language, through the translator of the program.
#include "app/cli/catalogue.h"

namespace nerav::cli {
namespace {

Translator& CurrentTranslator() {
  static Translator translator;
  return translator;
}

FailureTranslator& CurrentFailureTranslator() {
  static FailureTranslator translator;
  return translator;
}

}  // namespace

void SetTranslator(Translator translator) {
  CurrentTranslator() = std::move(translator);
}

std::string Say(const char* english, std::initializer_list<std::string_view> values) {
  std::string text;
  if (const Translator& translator = CurrentTranslator()) text = translator(english);
  if (text.empty()) text = english;
  // %1 .. %9, each replaced once, left to right; a value's own '%' stays as it is.
  std::string said;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char next = at + 1 < text.size() ? text[at + 1] : '\0';
    const std::size_t index = static_cast<std::size_t>(next - '1');
    if (text[at] == '%' && next >= '1' && next <= '9' && index < values.size()) {
      said += *(values.begin() + index);
      ++at;
    } else {
      said += text[at];
    }
  }
  return said;
}

void SetFailureTranslator(FailureTranslator translator) {
  CurrentFailureTranslator() = std::move(translator);
}

std::string SayFailure(const designer::DraftFailure& failure) {
  const FailureTranslator& translator = CurrentFailureTranslator();
  return translator ? translator(failure) : designer::DescribeFailure(failure);
}

}  // namespace nerav::cli
