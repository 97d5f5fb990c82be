// `nerav bitmap INPUT OUTPUT [OP ARG...]...`: operations on a picture file from the shell.
#pragma once

#include <iosfwd>
#include <span>
#include <string>
#include <vector>

#include "app/cli/operation.h"

namespace nerav::cli {

struct Step {
  const Operation* operation;
  Args args;
};

// Parses the operation words against the table; on a malformed line returns false and puts
// one line naming the problem in `error`.
bool ParseSteps(std::span<const std::string> words, const OperationTable& table,
                std::vector<Step>& steps, std::string& error);

// Runs the whole command; `words` are the arguments after "bitmap". Returns the exit status:
// 0, 1 (a file or a value the operation cannot take) or 2 (a malformed command line).
int RunBitmapCommand(std::span<const std::string> words, std::ostream& out, std::ostream& err);

}  // namespace nerav::cli
