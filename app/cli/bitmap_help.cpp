// The help of `nerav bitmap`: signatures, one line per operation, the kinds of the arguments.
#include "app/cli/bitmap_help.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/cli/catalogue.h"

namespace nerav::cli {
namespace {

// Summaries start in this column; a longer signature puts its summary on the next line.
constexpr std::size_t kSummaryColumn = 34;

// Summaries begin at column 34, counting the two-space indent. A 10-character head gives a
// 12-character line, padded with 22 spaces. A line of 33 or more characters moves the summary to
// the next line, indented 34 spaces, so at least two spaces always separate head and summary.
std::string Row(const std::string& head, std::string_view summary) {
  std::string line = "  " + head;
  if (line.size() + 2 > kSummaryColumn)
    line += "\n" + std::string(kSummaryColumn, ' ');
  else
    line += std::string(kSummaryColumn - line.size(), ' ');
  return line + std::string(summary) + '\n';
}

}  // namespace

// Each optional argument opens a bracket, and all the brackets close at the end, so they nest.
// Arguments A, optional B and optional C give "NAME A [B [C]]".
std::string OperationSignature(const Operation& operation) {
  std::string text(operation.name);
  int open = 0;
  for (const ArgShape& arg : operation.args) {
    text += ' ';
    if (arg.optional) {
      text += '[';
      ++open;
    }
    text += arg.name;
  }
  return text + std::string(static_cast<std::size_t>(open), ']');
}

std::string RangeText(const ArgShape& shape) {
  const auto number = [](double value) {
    char text[32];
    // %g drops trailing zeros, so 256 prints as "256" and 0.5 as "0.5". It keeps six significant
    // digits, so a million prints as "1e+06".
    std::snprintf(text, sizeof text, "%g", value);
    return std::string(text);
  };
  // An infinite bound stands for no limit on that side.
  const bool low = std::isfinite(shape.lowest);
  const bool high = std::isfinite(shape.highest);
  if (low && high) {
    return Say(QT_TRANSLATE_NOOP("cli", "from %1 to %2"),
               {number(shape.lowest), number(shape.highest)});
  }
  if (low) return Say(QT_TRANSLATE_NOOP("cli", "%1 or more"), {number(shape.lowest)});
  if (high) return Say(QT_TRANSLATE_NOOP("cli", "%1 or less"), {number(shape.highest)});
  return {};
}

// Two passes are made: one to collect the families in first-seen order, then one scan of the whole
// table for each family.
std::string DescribeOperations(const OperationTable& table) {
  // Families in the order they first appear, each with all its operations.
  std::vector<std::string_view> families;
  for (const Operation& operation : table) {
    if (std::find(families.begin(), families.end(), operation.family) == families.end())
      families.push_back(operation.family);
  }
  std::string text;
  for (const std::string_view family : families) {
    text += (text.empty() ? "" : "\n") + std::string(family) + ":\n";
    for (const Operation& operation : table) {
      if (operation.family == family) text += Row(OperationSignature(operation), operation.summary);
    }
  }
  return text;
}

std::string DescribeOperation(const Operation& operation) {
  std::string text = OperationSignature(operation) + "\n  " + std::string(operation.summary) + '\n';
  for (const ArgShape& arg : operation.args) {
    std::string line = arg.meaning.empty() ? "" : std::string(arg.meaning) + ": ";
    line += KindName(arg.kind);
    if (const std::string range = RangeText(arg); !range.empty()) line += " " + range;
    // The "- skips it" note matches ParseSteps, where "-" in an optional argument's place leaves
    // it not given.
    if (arg.optional) line += "; default " + std::string(arg.fallback) + " (- skips it)";
    text += Row(std::string(arg.name), line);
  }
  return text;
}

}  // namespace nerav::cli
