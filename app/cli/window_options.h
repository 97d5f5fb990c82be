// `nerav [PICTURE] [--lang LANG]`: the words that start the window.
#pragma once

#include <span>
#include <string>

#include "app/cli/options.h"
#include "designer/start.h"

namespace nerav::cli {

// The window's options, each writing into `request` (which must outlive the table).
OptionTable WindowOptions(designer::StartRequest& request);

// Parses the words that start the window; kError with one line in `error`, kHelp for help.
ParseOutcome ParseWindowArguments(std::span<const std::string> words,
                                  designer::StartRequest& request, std::string& error);

}  // namespace nerav::cli
