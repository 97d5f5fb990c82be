// The help of `nerav bitmap`, written from the table of operations.
#pragma once

#include <string>

#include "app/cli/operation.h"

namespace nerav::cli {

// "NAME ARG [OPTIONAL [OPTIONAL]]", as the operation is written on the command line.
std::string OperationSignature(const Operation& operation);

// The values a number argument takes, "from 0 to 256" or "1 or more"; empty when any.
std::string RangeText(const ArgShape& shape);

// Every operation of the table under the heading of its family: its signature and its one line.
std::string DescribeOperations(const OperationTable& table);

// One operation: its signature, its line, and each argument's meaning, values and default.
std::string DescribeOperation(const Operation& operation);

}  // namespace nerav::cli
