// The help of `nerav bitmap`, written from the table of operations.
#pragma once

#include <string>

#include "app/cli/operation.h"

namespace nerav::cli {

// "NAME ARG [OPTIONAL [OPTIONAL]]", as the operation is written on the command line.
std::string OperationSignature(const Operation& operation);

// Every operation of the table: its signature and its one line.
std::string DescribeOperations(const OperationTable& table);

// One operation: its signature, its line, and what each argument must be.
std::string DescribeOperation(const Operation& operation);

}  // namespace nerav::cli
