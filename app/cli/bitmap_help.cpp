// The help of `nerav bitmap`: signatures, one line per operation, the kinds of the arguments.
#include "app/cli/bitmap_help.h"

namespace nerav::cli {
namespace {

// Summaries start in this column; a longer signature puts its summary on the next line.
constexpr std::size_t kSummaryColumn = 34;

std::string Row(const std::string& head, std::string_view summary) {
  std::string line = "  " + head;
  if (line.size() + 2 > kSummaryColumn)
    line += "\n" + std::string(kSummaryColumn, ' ');
  else
    line += std::string(kSummaryColumn - line.size(), ' ');
  return line + std::string(summary) + '\n';
}

}  // namespace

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

std::string DescribeOperations(const OperationTable& table) {
  std::string text;
  for (const Operation& operation : table) {
    text += Row(OperationSignature(operation), operation.summary);
  }
  return text;
}

std::string DescribeOperation(const Operation& operation) {
  std::string text = OperationSignature(operation) + "\n  " + std::string(operation.summary) + '\n';
  for (const ArgShape& arg : operation.args) {
    text += Row(std::string(arg.name),
                std::string(KindName(arg.kind)) + (arg.optional ? ", optional (- skips it)" : ""));
  }
  return text;
}

}  // namespace nerav::cli
