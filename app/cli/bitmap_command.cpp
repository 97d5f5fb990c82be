// `nerav bitmap INPUT OUTPUT [OP ARG...]...`: parse everything, read, run, write.
#include "app/cli/bitmap_command.h"

#include <new>
#include <ostream>

#include "app/cli/bitmap_help.h"
#include "app/cli/interrupt_signal.h"
#include "app/cli/options.h"
#include "app/cli/output.h"
#include "app/cli/values.h"
#include "app/usage.h"
#include "bitmap/interrupt.h"
#include "platform/printable.h"

namespace nerav::cli {
namespace {

constexpr std::string_view kCommand = "nerav bitmap: ";

// An interrupted run ends with one line and the status of a shell's Ctrl+C; nothing written.
int Interrupted(std::ostream& err) {
  err << kCommand << "interrupted; nothing was written\n";
  return kInterruptedStatus;
}

const Operation* FindOperation(const OperationTable& table, std::string_view name) {
  for (const Operation& operation : table) {
    if (operation.name == name) return &operation;
  }
  return nullptr;
}

std::string ArgumentError(const Operation& operation, const ArgShape& shape,
                          std::string_view word) {
  return std::string(operation.name) + ": argument " + std::string(shape.name) + " must be " +
         std::string(KindName(shape.kind)) + ", not '" + platform::Printable(word) + "'";
}

// `nerav bitmap --help [OP]`.
int ShowHelp(std::span<const std::string> words, std::ostream& out, std::ostream& err) {
  if (words.empty()) {
    out << app::BitmapUsage();
    return 0;
  }
  const Operation* operation =
      words.size() == 1 ? FindOperation(AllOperations(), words[0]) : nullptr;
  if (operation == nullptr) {
    err << kCommand
        << (words.size() == 1 ? "unknown operation '" + platform::Printable(words[0]) + "'"
                              : std::string("--help takes one operation"))
        << " (nerav bitmap --help lists them)\n";
    return 2;
  }
  out << DescribeOperation(*operation);
  return 0;
}

}  // namespace

std::string_view KindName(ArgKind kind) {
  switch (kind) {
    case ArgKind::kInt:
      return "an integer";
    case ArgKind::kReal:
      return "a real number";
    case ArgKind::kBool:
      return "0 or 1";
    case ArgKind::kText:
      return "a word";
    case ArgKind::kEdges:
      return "four 0/1 separated by commas";
    case ArgKind::kByteList:
      return "bytes 0..255 separated by commas";
  }
  return "a value";
}

bool ParseSteps(std::span<const std::string> words, const OperationTable& table,
                std::vector<Step>& steps, std::string& error) {
  std::size_t at = 0;
  while (at < words.size()) {
    const Operation* operation = FindOperation(table, words[at]);
    if (operation == nullptr) {
      error = "unknown operation '" + platform::Printable(words[at]) + "'";
      return false;
    }
    ++at;
    std::vector<ArgValue> values;
    for (const ArgShape& spec : operation->args) {
      ArgValue value;
      const bool present = at < words.size();
      if (spec.optional) {
        // An optional argument takes the next word only when it is "-" or a value of its kind
        // that is not the name of an operation; otherwise the next operation starts there.
        if (present && words[at] == "-") {
          ++at;
        } else if (present && FindOperation(table, words[at]) == nullptr) {
          // Not an operation, so no later one can start here: it must be this argument.
          if (!ParseValue(words[at], spec.kind, value)) {
            error = ArgumentError(*operation, spec, words[at]);
            return false;
          }
          value.given = true;
          ++at;
        }
      } else {
        if (!present) {
          error = std::string(operation->name) + ": missing argument " + std::string(spec.name);
          return false;
        }
        if (!ParseValue(words[at], spec.kind, value)) {
          error = ArgumentError(*operation, spec, words[at]);
          return false;
        }
        value.given = true;
        ++at;
      }
      values.push_back(std::move(value));
    }
    steps.push_back({operation, Args(std::move(values))});
  }
  return true;
}

int RunBitmapCommand(std::span<const std::string> words, std::ostream& out, std::ostream& err) {
  if (!words.empty() && IsHelpWord(words[0])) return ShowHelp(words.subspan(1), out, err);
  // -h or --help further on: the help of the operation just before it, or the whole list.
  for (std::size_t at = 1; at < words.size(); ++at) {
    if (!IsHelpWord(words[at])) continue;
    const bool afterOperation = FindOperation(AllOperations(), words[at - 1]) != nullptr;
    return ShowHelp(afterOperation ? words.subspan(at - 1, 1) : words.subspan(0, 0), out, err);
  }
  if (words.size() < 2) {
    err << kCommand << "usage: nerav bitmap INPUT OUTPUT [OP ARG...]...\n";
    return 2;
  }
  const std::string& input = words[0];
  const std::string& output = words[1];
  const auto writer = FindOutputWriter(output);
  if (!writer) {
    err << kCommand << "cannot write '" << platform::Printable(output)
        << "': the output name must end in .bmp, .png, .jpg or .jpeg, or be -\n";
    return 2;
  }
  std::vector<Step> steps;
  std::string error;
  if (!ParseSteps(words.subspan(2), AllOperations(), steps, error)) {
    err << kCommand << error << '\n';
    return 2;
  }

  CatchInterrupt();
  try {
    Bitmap picture;
    const platform::PictureReadStatus read = picture.ReadImage(input);
    if (read != platform::PictureReadStatus::kOk) {
      if (InterruptRequested()) return Interrupted(err);
      err << kCommand << "cannot read picture '" << platform::Printable(input)
          << "': " << platform::DescribePictureRead(read) << '\n';
      return 1;
    }
    for (const Step& step : steps) {
      if (InterruptRequested()) return Interrupted(err);
      OpContext context(step.operation->name, out, err);
      const OpResult result = step.operation->run(picture, step.args, context);
      if (InterruptRequested()) return Interrupted(err);
      if (result == OpResult::kError) return 1;
    }
    if (InterruptRequested()) return Interrupted(err);
    const WriteResult written = (*writer)(picture, output);
    if (written.status == WriteStatus::kInterrupted) return Interrupted(err);
    if (written.status != WriteStatus::kWritten) {
      err << kCommand << DescribeWriteFailure(written, output) << '\n';
      return 1;
    }
  } catch (const std::bad_alloc&) {
    err << kCommand << "not enough memory\n";
    return 1;
  }
  return 0;
}

}  // namespace nerav::cli
