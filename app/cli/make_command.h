// `nerav make PICTURE [OPTIONS]`: a theme package from a picture, without a window.
#pragma once

#include <functional>
#include <iosfwd>
#include <span>
#include <string>

#include "app/cli/make_colour_options.h"
#include "app/cli/options.h"
#include "designer/options.h"
#include "designer/picture_fit.h"

namespace nerav::cli {

struct MakeRequest {
  std::string picture;  // relative to the directory nerav was started in
  designer::DesignerOptions options;
  std::string dir = ".";     // the folder the working folders live in
  bool autoTone = false;     // --tone auto: the tone whose texts contrast better
  bool screenWidth = false;  // --width screen
  bool keepWork = false;     // keep temp/temp.bmp and the prepare files after success
  ColourRequest colours;     // --colour, --colours, --scrim, --verbose
};

// The options of `nerav make`, each writing into `request` (which must outlive the table).
OptionTable MakeOptions(MakeRequest& request);

// Parses the words after "make"; kError with one line in `error` on a malformed line, kHelp
// when help was asked for.
ParseOutcome ParseMakeArguments(std::span<const std::string> words, MakeRequest& request,
                                std::string& error);

// Runs the whole command and prints the package's and the preview's paths. Returns the exit
// status: 0, 1 (a refused name, an unreadable picture, a failed step) or 2 (a malformed line); help
// goes to `out` with status 0. `screenWidth` answers --width screen (0: no screen).
int RunMakeCommand(std::span<const std::string> words, std::ostream& out, std::ostream& err,
                   const std::function<int()>& screenWidth = {});

}  // namespace nerav::cli
