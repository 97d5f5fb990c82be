// `nerav make PICTURE [OPTIONS]`: parse, read the picture into memory, build, clean up.
#include "app/cli/make_command.h"

#include <new>
#include <ostream>

#include "designer/failures.h"
#include "designer/generate.h"
#include "designer/working_picture.h"
#include "platform/printable.h"

namespace nerav::cli {
namespace {

constexpr std::string_view kCommand = "nerav make: ";

bool ParseAlignment(std::string_view word, int& alignment) {
  if (word == "left") {
    alignment = designer::kAlignLeft;
  } else if (word == "right") {
    alignment = designer::kAlignRight;
  } else if (word == "centre" || word == "center") {
    alignment = designer::kAlignCentre;
  } else {
    return false;
  }
  return true;
}

bool ParseTone(std::string_view word, bool& dark) {
  if (word != "light" && word != "dark") return false;
  dark = word == "dark";
  return true;
}

// Takes the value of the option at words[at]; false with `error` set when it is missing or
// malformed.
bool ParseOption(std::span<const std::string> words, std::size_t& at, MakeRequest& request,
                 std::string& error) {
  const std::string& option = words[at];
  if (at + 1 >= words.size()) {
    error = "option " + platform::Printable(option) + " needs a value";
    return false;
  }
  const std::string& value = words[++at];
  designer::DesignerOptions& options = request.options;
  if (option == "--align") {
    if (ParseAlignment(value, options.alignment)) return true;
    error = "--align takes left, right or centre, not '" + platform::Printable(value) + "'";
  } else if (option == "--tone") {
    if (ParseTone(value, options.dark)) return true;
    error = "--tone takes light or dark, not '" + platform::Printable(value) + "'";
  } else if (option == "--stretch-left") {
    options.stretchLeft = value;
    return true;
  } else if (option == "--stretch-right") {
    options.stretchRight = value;
    return true;
  } else if (option == "--name") {
    options.name = value;
    return true;
  } else if (option == "--dir") {
    if (!value.empty()) {
      request.dir = value;
      return true;
    }
    error = "--dir needs a folder name";
  } else {
    error = "unknown option '" + platform::Printable(option) + "'";
  }
  return false;
}

}  // namespace

bool ParseMakeArguments(std::span<const std::string> words, MakeRequest& request,
                        std::string& error) {
  bool havePicture = false;
  for (std::size_t at = 0; at < words.size(); ++at) {
    if (words[at] == "--keep-work") {
      request.keepWork = true;
    } else if (words[at].starts_with("--")) {
      if (!ParseOption(words, at, request, error)) return false;
    } else if (havePicture) {
      error = "one picture only: unexpected '" + platform::Printable(words[at]) + "'";
      return false;
    } else {
      request.picture = words[at];
      havePicture = true;
    }
  }
  if (!havePicture || request.picture.empty()) {
    error = "missing PICTURE (usage: nerav make PICTURE [OPTIONS])";
    return false;
  }
  return true;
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
  if (!ParseMakeArguments(words, request, error)) {
    err << kCommand << error << '\n';
    return 2;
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
