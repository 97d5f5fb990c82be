// The option parser shared by the commands: `--opt value`, `--opt=value`, flags and help.
#include "app/cli/options.h"

#include <algorithm>

#include "app/cli/catalogue.h"
#include "app/cli/suggest.h"
#include "platform/printable.h"

namespace nerav::cli {
namespace {

// Help lines wrap at this width, counted from the line's start, head column included.
constexpr std::size_t kLineWidth = 92;

// Lowercases ASCII only and ignores the locale, so word matching gives the same answer everywhere.
char Lower(char ch) {
  return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch;
}

// Linear scan with an exact, case-sensitive comparison; if two rows share a name, the first one
// wins.
const OptionRow* FindOption(const OptionTable& table, std::string_view name) {
  for (const OptionRow& row : table) {
    if (row.name == name) return &row;
  }
  return nullptr;
}

}  // namespace

OptionRow TextOption(std::string_view name, std::string valueName, std::string help,
                     std::string& target) {
  return {name,
          std::move(valueName),
          {},
          std::move(help),
          [&target](std::string_view value, std::string&) {
            // The lambda keeps a reference, so `target` must outlive the returned row.
            target = value;
            return true;
          }};
}

OptionRow WordOption(std::string_view name, std::vector<std::string_view> words, std::size_t shown,
                     std::string help, std::function<void(std::size_t)> choose) {
  // `shown` must not exceed words.size(). The offered views are copied before `words` is moved
  // into the lambda below, and that order matters.
  std::vector<std::string_view> offered(words.begin(),
                                        words.begin() + static_cast<std::ptrdiff_t>(shown));
  std::string valueName;
  std::string alternatives;
  for (std::size_t i = 0; i < offered.size(); ++i) {
    // For {"left","right","centre"} with shown 3 this gives valueName "left|right|centre" and
    // alternatives "left, right or centre". With two words it gives "a or b", and with one just
    // "a".
    valueName += (i == 0 ? "" : "|") + std::string(offered[i]);
    if (i > 0)
      alternatives += i + 1 == offered.size() ? Say(QT_TRANSLATE_NOOP("cli", " or ")) : ", ";
    alternatives += offered[i];
  }
  auto apply = [name, words = std::move(words), alternatives, choose = std::move(choose)](
                   std::string_view value, std::string& error) {
    // Matching runs over all of `words`, so words beyond `shown` are accepted even though help and
    // completion never offer them.
    const auto at = MatchWord(value, words);
    if (at) {
      choose(*at);
    } else {
      error = Say(QT_TRANSLATE_NOOP("cli", "%1 takes %2, not '%3'"),
                  {name, alternatives, platform::Printable(value)});
    }
    return at.has_value();
  };
  return {name, std::move(valueName), std::move(offered), std::move(help), std::move(apply)};
}

bool IsHelpWord(std::string_view word) {
  return word == "-h" || word == "--help";
}

std::optional<std::size_t> MatchWord(std::string_view word,
                                     std::span<const std::string_view> choices) {
  for (std::size_t i = 0; i < choices.size(); ++i) {
    // The four-iterator std::equal also compares lengths, so "LEFT" matches "left" but a prefix
    // such as "lef" does not; the first matching choice wins.
    if (std::equal(word.begin(), word.end(), choices[i].begin(), choices[i].end(),
                   [](char a, char b) { return Lower(a) == Lower(b); })) {
      return i;
    }
  }
  return std::nullopt;
}

ParseOutcome ParseOptions(std::span<const std::string> words, const OptionTable& table,
                          std::vector<std::string>& operands, std::string& error) {
  // Help is looked for only before the first "--", and before anything else, so "--bogus --help"
  // gives kHelp while "-- --help" passes --help on as an operand.
  const auto optionsEnd = std::find(words.begin(), words.end(), "--");
  if (std::any_of(words.begin(), optionsEnd,
                  [](const std::string& word) { return IsHelpWord(word); })) {
    return ParseOutcome::kHelp;
  }
  bool optionsEnded = false;
  for (std::size_t at = 0; at < words.size(); ++at) {
    const std::string& word = words[at];
    if (optionsEnded || word == "-" || !word.starts_with('-')) {
      operands.push_back(word);
      continue;
    }
    if (word == "--") {
      optionsEnded = true;
      continue;
    }
    // The name is the text before the first '=': "--align=left" looks up "--align". With no '=',
    // npos keeps the whole word.
    const std::size_t equals = word.find('=');
    const std::string_view name = std::string_view(word).substr(0, equals);
    const OptionRow* row = FindOption(table, name);
    if (row == nullptr) {
      // "--help" is added to the suggestion candidates because it is handled above rather than
      // being a table row.
      std::vector<std::string_view> names = {"--help"};
      for (const OptionRow& known : table) names.push_back(known.name);
      error = Unknown(QT_TRANSLATE_NOOP("cli", "unknown option '%1'"), name, names);
      return ParseOutcome::kError;
    }
    std::string_view value;
    if (row->valueName.empty()) {
      if (equals != std::string::npos) {
        error = Say(QT_TRANSLATE_NOOP("cli", "option %1 takes no value"), {name});
        return ParseOutcome::kError;
      }
    } else if (equals != std::string::npos) {
      value = std::string_view(word).substr(equals + 1);
    } else if (at + 1 < words.size()) {
      // The next word is taken as the value even if it starts with '-', so "--name -x" gives the
      // value "-x".
      value = words[++at];
    } else {
      error = Say(QT_TRANSLATE_NOOP("cli", "option %1 needs a value (%2)"), {name, row->valueName});
      return ParseOutcome::kError;
    }
    // Flags reach apply with an empty value.
    if (!row->apply(value, error)) return ParseOutcome::kError;
  }
  return ParseOutcome::kDone;
}

std::string DescribeOptions(const OptionTable& table) {
  std::vector<std::string> heads;
  std::size_t width = 0;
  for (const OptionRow& row : table) {
    std::string head = "  " + std::string(row.name);
    if (!row.valueName.empty()) head += " " + std::string(row.valueName);
    width = std::max(width, head.size());
    heads.push_back(std::move(head));
  }
  // The help column sits three past the widest head, so at least three spaces separate every head
  // from its help.
  const std::size_t column = width + 3;
  std::string text;
  for (std::size_t i = 0; i < table.size(); ++i) {
    text += heads[i] + std::string(column - heads[i].size(), ' ');
    // The help wrapped at word ends, continued in the same column.
    std::size_t lineLength = column;
    std::string_view rest = table[i].help;
    while (!rest.empty()) {
      const std::size_t space = rest.find(' ');
      const std::string_view word = rest.substr(0, space);
      // A word moves to a new line only if the current line already holds a word, so a word longer
      // than the space is still placed. For example, with lineLength 88 and a 9-letter word, 88 +
      // 1 + 9 = 98 > 92, so it wraps.
      if (lineLength > column && lineLength + 1 + word.size() > kLineWidth) {
        text += '\n' + std::string(column, ' ');
        lineLength = column;
      } else if (lineLength > column) {
        text += ' ';
        ++lineLength;
      }
      text += word;
      lineLength += word.size();
      rest = space == std::string_view::npos ? std::string_view() : rest.substr(space + 1);
    }
    text += '\n';
  }
  return text;
}

}  // namespace nerav::cli
