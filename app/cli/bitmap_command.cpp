// `nerav bitmap INPUT OUTPUT [OP ARG...]...`: parse everything, read, run, write.
#include "app/cli/bitmap_command.h"

#include <new>
#include <ostream>

#include "app/cli/bitmap_help.h"
#include "app/cli/catalogue.h"
#include "app/cli/interrupt_signal.h"
#include "app/cli/options.h"
#include "app/cli/output.h"
#include "app/cli/suggest.h"
#include "app/cli/values.h"
#include "app/usage.h"
#include "bitmap/interrupt.h"
#include "platform/printable.h"

namespace nerav::cli {
namespace {

// Every error line of this command starts with this prefix, so the user can tell which command
// wrote it.
constexpr std::string_view kCommand = "nerav bitmap: ";

// Ctrl+C ends the run with one line, nothing written, and the shell's status for SIGINT.
int Interrupted(std::ostream& err) {
  err << kCommand << Say(QT_TRANSLATE_NOOP("cli", "interrupted; nothing was written")) << '\n';
  return kInterruptedStatus;
}

// The operation of that name, in any case.
const Operation* FindOperation(const OperationTable& table, std::string_view name) {
  for (const Operation& operation : table) {
    // MatchWord takes a list of known words, so a one-word list tests against this operation's
    // name alone. The first operation of the table that matches is the one returned.
    const std::string_view known[] = {operation.name};
    if (MatchWord(name, known)) return &operation;
  }
  return nullptr;
}

// The names are kept in table order. They are the candidates that Unknown and NearestWord weigh a
// mistyped word against.
std::vector<std::string_view> OperationNames(const OperationTable& table) {
  std::vector<std::string_view> names;
  for (const Operation& operation : table) names.push_back(operation.name);
  return names;
}

std::string UnknownOperation(const OperationTable& table, std::string_view word) {
  // All the operation names go to Unknown along with the word, so the message is formed against
  // the whole table and not just one entry.
  return Unknown(QT_TRANSLATE_NOOP("cli", "unknown operation '%1'"), word, OperationNames(table));
}

std::string ArgumentError(const Operation& operation, const ArgShape& shape,
                          std::string_view word) {
  // RangeText is empty for an unbounded argument, and then no space is added. For an integer
  // argument bounded 0 and 255, the third mark reads "an integer from 0 to 255".
  std::string range = RangeText(shape);
  return Say(QT_TRANSLATE_NOOP("cli", "%1: argument %2 must be %3, not '%4'"),
             {operation.name, shape.name,
              Say(KindName(shape.kind).data()) + (range.empty() ? "" : " " + range),
              platform::Printable(word)});
}

// Reads one word as the argument `shape`; false with the error when it is none or out of range.
bool ReadArgument(const Operation& operation, const ArgShape& shape, std::string_view word,
                  ArgValue& value, std::string& error) {
  // A word that does not parse and a word out of range both get the same message, which names the
  // kind and the range.
  if (!ParseValue(word, shape.kind, value) || !InRange(shape, value)) {
    error = ArgumentError(operation, shape, word);
    return false;
  }
  // `given` is what sets a value read from the line apart from a default ArgValue left for a
  // skipped optional argument.
  value.given = true;
  return true;
}

// `nerav bitmap --help [OP]`.
int ShowHelp(std::span<const std::string> words, std::ostream& out, std::ostream& err) {
  if (words.empty()) {
    out << app::BitmapUsage();
    return 0;
  }
  // Only a single word is looked up. With two or more words the operation stays null, and the
  // message becomes "--help takes one operation".
  const Operation* operation =
      words.size() == 1 ? FindOperation(AllOperations(), words[0]) : nullptr;
  if (operation == nullptr) {
    err << kCommand
        << (words.size() == 1 ? UnknownOperation(AllOperations(), words[0])
                              : Say(QT_TRANSLATE_NOOP("cli", "--help takes one operation")))
        << Say(QT_TRANSLATE_NOOP("cli", " (nerav bitmap --help lists them)")) << '\n';
    // Status 2 is the malformed-command-line status declared in the header.
    return 2;
  }
  out << DescribeOperation(*operation);
  return 0;
}

}  // namespace

std::string_view KindName(ArgKind kind) {
  switch (kind) {
    case ArgKind::kInt:
      return QT_TRANSLATE_NOOP("cli", "an integer");
    case ArgKind::kReal:
      return QT_TRANSLATE_NOOP("cli", "a real number");
    case ArgKind::kBool:
      return QT_TRANSLATE_NOOP("cli", "0 or 1");
    case ArgKind::kText:
      return QT_TRANSLATE_NOOP("cli", "a word");
    case ArgKind::kEdges:
      return QT_TRANSLATE_NOOP("cli", "four 0/1 separated by commas");
    case ArgKind::kByteList:
      return QT_TRANSLATE_NOOP("cli", "bytes 0..255 separated by commas");
    case ArgKind::kColour:
      return QT_TRANSLATE_NOOP("cli", "a colour, 0xBBGGRR as a pixel holds it or #RRGGBB");
    case ArgKind::kColourRgb:
      return QT_TRANSLATE_NOOP("cli", "a colour, 0xRRGGBB or #RRGGBB");
  }
  // This is reached only for an enumerator outside the cases listed above.
  return "a value";
}

// Steps are appended, never cleared. When this returns false, the steps parsed before the bad word
// stay in `steps`.
bool ParseSteps(std::span<const std::string> words, const OperationTable& table,
                std::vector<Step>& steps, std::string& error) {
  std::size_t at = 0;
  while (at < words.size()) {
    const Operation* operation = FindOperation(table, words[at]);
    if (operation == nullptr) {
      error = UnknownOperation(table, words[at]);
      return false;
    }
    ++at;
    std::vector<ArgValue> values;
    // Arguments are consumed in the order of the operation's shapes. One ArgValue is pushed for
    // each shape, given or not.
    for (const ArgShape& spec : operation->args) {
      ArgValue value;
      const bool present = at < words.size();
      if (spec.optional) {
        // An optional argument takes the next word only when it is "-" or a value of its kind
        // that is not the name of an operation; otherwise the next operation starts there.
        if (present && words[at] == "-") {
          // "-" uses up the word but leaves the value not given.
          ++at;
        } else if (present && FindOperation(table, words[at]) == nullptr) {
          // Not an operation, so no later one can start here: it must be this argument, or a
          // misspelt operation.
          ArgValue parsed;
          // Take a word that fails to parse as this argument's kind but lies near an operation
          // name. It is reported as an unknown operation instead of a bad argument. A word that
          // parses, or lies near no name, goes on to ReadArgument.
          if (!ParseValue(words[at], spec.kind, parsed) &&
              NearestWord(words[at], OperationNames(table))) {
            error = UnknownOperation(table, words[at]);
            return false;
          }
          if (!ReadArgument(*operation, spec, words[at], value, error)) return false;
          ++at;
        }
      } else {
        // A required argument never gives way to an operation name. It takes the next word
        // whatever it is, and ReadArgument judges it.
        if (!present) {
          error = Say(QT_TRANSLATE_NOOP("cli", "%1: missing argument %2"),
                      {operation->name, spec.name});
          return false;
        }
        if (!ReadArgument(*operation, spec, words[at], value, error)) return false;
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
  constexpr std::string_view kHelpIs = "--help=";
  if (!words.empty() && words[0].starts_with(kHelpIs)) {
    // The text after "=" is copied into a local string, so the span can point at one std::string
    // that lives until ShowHelp returns. For example, "--help=X" shows the help of X, and a bare
    // "--help=" looks up an empty name.
    const std::string operation = words[0].substr(kHelpIs.size());
    return ShowHelp(std::span(&operation, 1), out, err);
  }
  // -h or --help further on: the help of the operation just before it, or the whole list.
  for (std::size_t at = 1; at < words.size(); ++at) {
    if (!IsHelpWord(words[at])) continue;
    // A help word anywhere from the second word on wins before any file is read. For example,
    // "in.png --help" looks up "in.png" as an operation, finds none, and shows the whole list.
    const bool afterOperation = FindOperation(AllOperations(), words[at - 1]) != nullptr;
    return ShowHelp(afterOperation ? words.subspan(at - 1, 1) : words.subspan(0, 0), out, err);
  }
  if (words.size() < 2) {
    err << kCommand
        << Say(QT_TRANSLATE_NOOP("cli", "usage: nerav bitmap INPUT OUTPUT [OP ARG...]...")) << '\n';
    return 2;
  }
  const std::string& input = words[0];
  const std::string& output = words[1];
  // The writer is picked from the output name before parsing or reading, so a bad extension fails
  // at once with status 2.
  const auto writer = FindOutputWriter(output);
  if (!writer) {
    err << kCommand
        << Say(QT_TRANSLATE_NOOP("cli",
                                 "cannot write '%1': the output name must end in .bmp, .png, .jpg "
                                 "or .jpeg, or be -"),
               {platform::Printable(output)})
        << '\n';
    return 2;
  }
  std::vector<Step> steps;
  std::string error;
  // Every step is parsed before the picture is read, so a malformed line costs no reading and
  // writes nothing.
  if (!ParseSteps(words.subspan(2), AllOperations(), steps, error)) {
    err << kCommand << error << '\n';
    return 2;
  }

  // The signal handler is installed only once the line is known to be well formed, just before the
  // work starts.
  CatchInterrupt();
  try {
    Bitmap picture;
    const platform::PictureReadStatus read = picture.ReadImage(input);
    if (read != platform::PictureReadStatus::kOk) {
      // When a read fails because of a Ctrl+C, it is reported as an interruption, not as an
      // unreadable picture.
      if (InterruptRequested()) return Interrupted(err);
      err << kCommand
          << Say(QT_TRANSLATE_NOOP("cli", "cannot read picture '%1': %2"),
                 {platform::Printable(input), platform::DescribePictureRead(read)})
          << '\n';
      return 1;
    }
    for (const Step& step : steps) {
      if (InterruptRequested()) return Interrupted(err);
      OpContext context(step.operation->name, out, err);
      const OpResult result = step.operation->run(picture, step.args, context);
      // This is checked after the step as well. An operation that stops early on request therefore
      // ends the run as interrupted, whatever result it returned.
      if (InterruptRequested()) return Interrupted(err);
      // No message is printed here. A failing operation says why through its context, as
      // OpContext::Error does.
      if (result != OpResult::kOk) return 1;
    }
    if (InterruptRequested()) return Interrupted(err);
    // The writer runs only after every step has succeeded, so the output is written once, from the
    // final picture.
    const WriteResult written = (*writer)(picture, output);
    if (written.status == WriteStatus::kInterrupted) return Interrupted(err);
    if (written.status != WriteStatus::kWritten) {
      err << kCommand << DescribeWriteFailure(written, output) << '\n';
      return 1;
    }
  } catch (const std::bad_alloc&) {
    err << kCommand << Say(QT_TRANSLATE_NOOP("cli", "not enough memory")) << '\n';
    return 1;
  }
  return 0;
}

}  // namespace nerav::cli
