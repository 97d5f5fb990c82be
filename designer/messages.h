// The sentences that reach the window as text from the plain code (which speaks English, and asks
// its one question in Chinese): the desktop's answers, and the plain code's sentence values (the
// notes on sizes, the colours a package lacks), put into the window's language. The draft's
// failures are typed values, put into words by failure_text.h.
#pragma once

#include <QString>
#include <memory>
#include <string>

#include "designer/desktop.h"
#include "designer/sentence.h"

namespace nerav::designer {

// `text` in the window's language: a known sentence with its names and numbers carried over,
// or `text` itself when it is not one of the catalogue's.
QString TranslateMessage(const std::string& text);

// The sentence in the window's language, its names and numbers filled in.
QString Translated(const Sentence& sentence);

// The text as a full sentence: a capital letter first, and a full stop at its end when it has
// no closing mark (。 for Chinese).
QString AsSentence(QString text);

// A desktop that puts every question and message into the window's language before handing it
// to `inner`.
class TranslatingDesktop : public Desktop {
 public:
  explicit TranslatingDesktop(std::unique_ptr<Desktop> inner) : inner_(std::move(inner)) {}
  bool Open(const std::string& path) override { return inner_->Open(path); }
  std::string OpenFailure() const override { return inner_->OpenFailure(); }
  bool AskYesNo(const std::string& text, const std::string& title) override;
  AfterGeneration AskAfterGeneration(const std::string& text, const std::string& title) override;
  void Tell(const std::string& text, const std::string& title, bool problem) override;

 private:
  std::unique_ptr<Desktop> inner_;
};

}  // namespace nerav::designer
