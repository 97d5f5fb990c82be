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

namespace {

// The English text translated, or itself when the catalogue has none.
std::string Translated(const char* english) {
  std::string text;
  if (const Translator& translator = CurrentTranslator()) text = translator(english);
  return text.empty() ? std::string(english) : text;
}

}  // namespace

std::string Say(const char* english, std::initializer_list<std::string_view> values) {
  return designer::FillMarks(Translated(english),
                             std::vector<std::string>(values.begin(), values.end()));
}

std::string Say(const designer::Sentence& sentence) {
  return designer::FillMarks(Translated(sentence.english), sentence.values);
}

void SetFailureTranslator(FailureTranslator translator) {
  CurrentFailureTranslator() = std::move(translator);
}

std::string SayFailure(const designer::DraftFailure& failure) {
  const FailureTranslator& translator = CurrentFailureTranslator();
  return translator ? translator(failure) : designer::DescribeFailure(failure);
}

}  // namespace nerav::cli
