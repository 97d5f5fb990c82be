// The command line's messages in the user's language. The English texts are written in the
// sources, marked for the one catalogue of the program (the window's translation files in
// designer/translations, context "cli", collected by lupdate like the window's own texts); the
// program installs, at its start, a translator that looks them up there.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "designer/draft_failure.h"
#include "designer/sentence.h"  // QT_TRANSLATE_NOOP marks the messages; they are translated when said

namespace nerav::cli {

// Gives the translation of an English message, or an empty text when there is none.
using Translator = std::function<std::string(const char* english)>;

// The translator of every later message; none (the default) keeps the English texts.
void SetTranslator(Translator translator);

// The message in the user's language, its %1, %2 ... replaced by `values` in order.
std::string Say(const char* english, std::initializer_list<std::string_view> values = {});
// A message of the plain code (context "cli") in the user's language.
std::string Say(const designer::Sentence& sentence);

// Says a failure of the theme draft in the user's language.
using FailureTranslator = std::function<std::string(const designer::DraftFailure&)>;

// The translator of every later failure; none (the default) says them in English
// (designer::DescribeFailure).
void SetFailureTranslator(FailureTranslator translator);

// The failure in the user's language: one line, names from outside escaped.
std::string SayFailure(const designer::DraftFailure& failure);

}  // namespace nerav::cli
