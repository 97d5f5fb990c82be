// The bash completion of `nerav`, written from the same tables as the parser and the help.
#pragma once

#include <string>

namespace nerav::cli {

// A bash script defining the completion of `nerav`: commands, options, their word values and
// the names of the `nerav bitmap` operations.
std::string BashCompletion();

}  // namespace nerav::cli
