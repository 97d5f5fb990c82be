// The catalogue of the sentences that reach the window as text (the desktop's answers), and their
// translation: each row is a sentence with %1, %2 ... where it carries a name or a number. The
// plain code's sentence values are looked up by their own text.
#include "designer/messages.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <array>

namespace nerav::designer {
namespace {

constexpr const char* kContext = "Messages";

// Longer sentences before those they begin with ("... opened: %2." before "... opened.").
constexpr std::array kCatalogue = {
    QT_TRANSLATE_NOOP("Messages", "nothing was dropped that names a local file"),
    QT_TRANSLATE_NOOP("Messages", "Only the first file was used; %1 other file was ignored."),
    QT_TRANSLATE_NOOP("Messages", "Only the first file was used; %1 other files were ignored."),
    QT_TRANSLATE_NOOP("Messages", "The folder %1 could not be opened: %2."),
    QT_TRANSLATE_NOOP("Messages", "The folder %1 could not be opened."),
    QT_TRANSLATE_NOOP("Messages", "The package %1 could not be opened: %2."),
    QT_TRANSLATE_NOOP("Messages", "The package %1 could not be opened."),
    QT_TRANSLATE_NOOP("Messages", "The About page %1 could not be opened: %2."),
    QT_TRANSLATE_NOOP("Messages", "The About page %1 could not be opened."),
    // Why the desktop's opener failed (else its own words, as they stand).
    QT_TRANSLATE_NOOP("Messages", "no such file"),
    QT_TRANSLATE_NOOP("Messages", "the desktop's opener (xdg-open) could not be started"),
    QT_TRANSLATE_NOOP("Messages", "the desktop's opener lacks a tool it needs"),
    QT_TRANSLATE_NOOP("Messages", "no program is set to open this kind of file"),
    QT_TRANSLATE_NOOP("Messages", "the opener ended with status %1"),
    QT_TRANSLATE_NOOP("Messages", "the opener ended abnormally"),
    QT_TRANSLATE_NOOP("Messages", "生成完毕！"),
    QT_TRANSLATE_NOOP("Messages", "生成成功！主题包已保存为：\n%1\n现在安装这个主题吗？"),
};

// The literal pieces of a catalogue sentence around its %1 .. %9 marks.
QStringList Pieces(const QString& sentence) {
  QStringList pieces{QString()};
  for (qsizetype i = 0; i < sentence.size(); ++i) {
    if (sentence[i] == QLatin1Char('%') && i + 1 < sentence.size() && sentence[i + 1].isDigit()) {
      pieces.append(QString());
      ++i;
    } else {
      pieces.back().append(sentence[i]);
    }
  }
  return pieces;
}

// The texts standing at the marks when `text` is `sentence` filled in; nullopt otherwise.
std::optional<QStringList> Match(const QString& sentence, const QString& text) {
  const QStringList pieces = Pieces(sentence);
  if (!text.startsWith(pieces.front())) return std::nullopt;
  if (pieces.size() == 1) {
    return text.size() == pieces.front().size() ? std::optional(QStringList()) : std::nullopt;
  }
  QStringList values;
  qsizetype at = pieces.front().size();
  for (qsizetype i = 1; i < pieces.size(); ++i) {
    const QString& piece = pieces[i];
    const bool last = i + 1 == pieces.size();
    // The last piece ends the text; any other is the first place it occurs.
    const qsizetype end = last ? text.size() - piece.size() : text.indexOf(piece, at);
    if (end < at || (last && !text.endsWith(piece)) || (!last && piece.isEmpty())) {
      return std::nullopt;
    }
    values.append(text.mid(at, end - at));
    at = end + piece.size();
  }
  return values;
}

std::optional<QString> Lookup(const QString& message);

// Fills the marks with the values, each translated where it is itself a catalogue sentence (a
// reason after a name), else as it stands (a name).
QString Fill(const QString& sentence, QStringList values) {
  for (QString& value : values) value = Lookup(value).value_or(value);
  switch (values.size()) {
    case 0:
      return sentence;
    case 1:
      return sentence.arg(values[0]);
    case 2:
      return sentence.arg(values[0], values[1]);
    default:
      return sentence.arg(values[0], values[1], values[2]);
  }
}

// The catalogue's translation of `message`, or of each of its sentences when it joins several
// with ". "; nullopt when some part is not in the catalogue.
std::optional<QString> Lookup(const QString& message) {
  for (const char* sentence : kCatalogue) {
    if (const auto values = Match(QString::fromUtf8(sentence), message)) {
      return Fill(QCoreApplication::translate(kContext, sentence), *values);
    }
  }
  for (qsizetype end = message.indexOf(QLatin1String(". ")); end >= 0;
       end = message.indexOf(QLatin1String(". "), end + 1)) {
    const auto first = Lookup(message.left(end + 1));
    const auto rest = first ? Lookup(message.mid(end + 2)) : std::nullopt;
    if (rest) return *first + QLatin1Char(' ') + *rest;
  }
  return std::nullopt;
}

}  // namespace

QString AsSentence(QString text) {
  if (text.isEmpty()) return text;
  text[0] = text[0].toUpper();
  const QChar last = text.back();
  if (!QStringLiteral(".!?。！？").contains(last)) {
    const bool chinese =
        std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x3000; });
    text += chinese ? QStringLiteral("。") : QStringLiteral(".");
  }
  return text;
}

QString Translated(const Sentence& sentence) {
  const QString text = QCoreApplication::translate(kSentenceContext, sentence.english);
  return QString::fromStdString(FillMarks(text.toStdString(), sentence.values));
}

QString TranslateMessage(const std::string& text) {
  const QString message = QString::fromStdString(text);
  return Lookup(message).value_or(message);
}

bool TranslatingDesktop::AskYesNo(const std::string& text, const std::string& title) {
  return inner_->AskYesNo(AsSentence(TranslateMessage(text)).toStdString(),
                          TranslateMessage(title).toStdString());
}

AfterGeneration TranslatingDesktop::AskAfterGeneration(const std::string& text,
                                                       const std::string& title) {
  return inner_->AskAfterGeneration(TranslateMessage(text).toStdString(),
                                    TranslateMessage(title).toStdString());
}

void TranslatingDesktop::Tell(const std::string& text, const std::string& title, bool problem) {
  inner_->Tell(AsSentence(TranslateMessage(text)).toStdString(),
               TranslateMessage(title).toStdString(), problem);
}

}  // namespace nerav::designer
