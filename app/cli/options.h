// The options of a command as a table: one row per option, read by the parser, the help text
// and the shell completion alike.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace nerav::cli {

// Takes the option's value (empty for a flag); false with one line in `error` when refused.
using ApplyOption = std::function<bool(std::string_view value, std::string& error)>;

struct OptionRow {
  std::string_view name;                // "--align"
  std::string valueName;                // "left|right|centre", "N", "NAME"; empty for a flag
  std::vector<std::string_view> words;  // the word values it takes, for completion; else empty
  std::string help;                     // what the option does, one line
  ApplyOption apply;
};

using OptionTable = std::vector<OptionRow>;

// An option whose value is any text, kept in `target`.
OptionRow TextOption(std::string_view name, std::string valueName, std::string help,
                     std::string& target);

// An option whose value is one of `words`, in any case; `choose` is given the index of the word.
// Help and completion offer the first `shown` words; the others are accepted as well.
OptionRow WordOption(std::string_view name, std::vector<std::string_view> words, std::size_t shown,
                     std::string help, std::function<void(std::size_t)> choose);

// `-h` or `--help`.
bool IsHelpWord(std::string_view word);

// The index of `word` among `choices`, ignoring ASCII case.
std::optional<std::size_t> MatchWord(std::string_view word,
                                     std::span<const std::string_view> choices);

enum class ParseOutcome { kDone, kHelp, kError };

// Reads `words`: options as `--opt value` or `--opt=value`, `-h`/`--help` anywhere, `--` ends
// the options; every other word goes to `operands` in order. On kError `error` holds one line.
ParseOutcome ParseOptions(std::span<const std::string> words, const OptionTable& table,
                          std::vector<std::string>& operands, std::string& error);

// The options as help lines, "  --opt VALUE   help", aligned.
std::string DescribeOptions(const OptionTable& table);

}  // namespace nerav::cli
