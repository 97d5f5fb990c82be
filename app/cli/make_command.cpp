// `nerav make PICTURE [OPTIONS]`: parse, read the picture into memory, build, clean up.
#include "app/cli/make_command.h"

#include <new>
#include <ostream>

#include "app/usage.h"
#include "designer/failures.h"
#include "designer/generate.h"
#include "designer/working_picture.h"
#include "platform/printable.h"

namespace nerav::cli {
namespace {

constexpr std::string_view kCommand = "nerav make: ";

// The alignment words and their codes; "center" is read as "centre".
constexpr std::string_view kAlignWords[] = {"left", "right", "centre", "center"};
constexpr int kAlignCodes[] = {designer::kAlignLeft, designer::kAlignRight, designer::kAlignCentre,
                               designer::kAlignCentre};
constexpr std::string_view kToneWords[] = {"light", "dark"};

std::string_view AlignmentWord(int code) {
  for (std::size_t i = 0; i < std::size(kAlignCodes); ++i) {
    if (kAlignCodes[i] == code) return kAlignWords[i];
  }
  return {};
}

}  // namespace

OptionTable MakeOptions(MakeRequest& request) {
  designer::DesignerOptions& options = request.options;
  const std::string defaultStretch = std::string("; default ") + designer::kDefaultStretch;
  return {
      WordOption("--align", {std::begin(kAlignWords), std::end(kAlignWords)}, 3,
                 "where the picture is anchored in the browser's frame (center accepted too); "
                 "default " +
                     std::string(AlignmentWord(designer::kDefaultAlignment)),
                 [&options](std::size_t at) { options.alignment = kAlignCodes[at]; }),
      TextOption("--stretch-left", "N",
                 "pixels at the left edge kept out of the stretched middle strip" + defaultStretch,
                 options.stretchLeft),
      TextOption("--stretch-right", "N",
                 "pixels at the right edge kept out of the stretched middle strip" + defaultStretch,
                 options.stretchRight),
      WordOption("--tone", {std::begin(kToneWords), std::end(kToneWords)}, 2,
                 std::string("light: black frame texts, for a light picture; dark: white frame "
                             "texts, for a dark picture; default ") +
                     std::string(kToneWords[designer::kDefaultDark ? 1 : 0]),
                 [&options](std::size_t at) { options.dark = at == 1; }),
      TextOption("--name", "NAME",
                 std::string("theme name: release/NAME.vxtheme and release/NAME.jpg; default ") +
                     designer::kDefaultThemeName,
                 options.name),
      {"--dir",
       "DIR",
       {},
       "run in DIR instead of the current directory",
       [&request](std::string_view value, std::string& error) {
         if (value.empty())
           error = "--dir needs a folder name";
         else
           request.dir = value;
         return !value.empty();
       }},
      {"--keep-work",
       "",
       {},
       "keep the working files (temp/temp.bmp, temp/prepare/) after success",
       [&request](std::string_view, std::string&) {
         request.keepWork = true;
         return true;
       }},
  };
}

ParseOutcome ParseMakeArguments(std::span<const std::string> words, MakeRequest& request,
                                std::string& error) {
  std::vector<std::string> operands;
  const ParseOutcome outcome = ParseOptions(words, MakeOptions(request), operands, error);
  if (outcome != ParseOutcome::kDone) return outcome;
  if (operands.size() > 1) {
    error = "one picture only: unexpected '" + platform::Printable(operands[1]) + "'";
    return ParseOutcome::kError;
  }
  if (operands.empty() || operands.front().empty()) {
    error = "missing PICTURE (usage: nerav make PICTURE [OPTIONS])";
    return ParseOutcome::kError;
  }
  request.picture = operands.front();
  return ParseOutcome::kDone;
}

namespace {

// Reads the picture, writes the working BMP and builds; the outcome, or what failed.
designer::GenerateOutcome Build(const MakeRequest& request, const designer::WorkPaths& paths) {
  const designer::PictureImport import = designer::ReadWorkingPicture(request.picture);
  if (!import.picture) return {.failure = import.failure};
  if (auto why = designer::WriteWorkingBmp(*import.picture, paths)) return {.failure = *why};
  return designer::BuildPackage(request.options, paths, *import.picture);
}

}  // namespace

int RunMakeCommand(std::span<const std::string> words, std::ostream& out, std::ostream& err) {
  MakeRequest request;
  std::string error;
  switch (ParseMakeArguments(words, request, error)) {
    case ParseOutcome::kHelp:
      out << app::MakeUsage();
      return 0;
    case ParseOutcome::kError:
      err << kCommand << error << '\n';
      return 2;
    case ParseOutcome::kDone:
      break;
  }
  if (auto why = designer::RefuseOptions(request.options)) {
    err << kCommand << *why << '\n';
    return 1;
  }
  const designer::WorkPaths paths(request.dir);
  designer::GenerateOutcome outcome;
  try {
    outcome = Build(request, paths);
  } catch (const std::bad_alloc&) {
    outcome = {.failure = designer::kNoMemory};
  }
  if (!outcome.ok) {
    err << kCommand << outcome.failure << '\n';
    return 1;
  }
  if (!request.keepWork) designer::RemoveWorkingFiles(paths);
  out << outcome.package << '\n' << outcome.preview << '\n';
  return 0;
}

}  // namespace nerav::cli
