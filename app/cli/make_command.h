// `nerav make PICTURE [OPTIONS]`: a theme package from a picture, without a window.
#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>

#include "app/cli/make_colour_options.h"
#include "app/cli/options.h"
#include "designer/options.h"
#include "designer/picture_fit.h"

namespace nerav::cli {

// The command line as given: options left out are nullopt, so that a package's own options
// (PICTURE may be a .vxtheme) stay where none is given.
struct MakeRequest {
  std::string picture;  // relative to the directory nerav was started in
  std::optional<designer::Alignment> alignment;
  std::optional<std::string> stretchLeft, stretchRight;  // as typed; the draft reads them
  std::optional<designer::Tone> tone;
  std::optional<std::string> name;
  designer::PictureChoice choice;  // width, top row and first column
  designer::PngCompression png = designer::PngCompression::kFast;  // --png
  std::string dir = ".";           // the folder the working folders live in
  bool autoTone = false;           // --tone auto: the tone whose texts contrast better
  bool screenWidth = false;        // --width screen
  bool keepWork = false;           // keep temp/temp.bmp and the prepare files after success
  std::optional<int> waitSeconds;  // --wait: how long to wait for another run; nullopt: on
  ColourRequest colours;           // --colour, --colours, --scrim, --verbose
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
