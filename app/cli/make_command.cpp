// `nerav make PICTURE [OPTIONS]`: parse, convert the picture to the working BMP, build.
#include "app/cli/make_command.h"

#include <ostream>

#include "designer/generate.h"
#include "designer/paint_preview.h"
#include "designer/stretch_text.h"
#include "designer/working_picture.h"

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

// A whole number from 0 to `largest` in ASCII or full-width digits, as the stretch texts are read.
std::optional<std::int32_t> ReadWholeNumber(std::string_view text, std::int32_t largest) {
  const auto read = designer::ReadStretchText(text);
  const auto* number = std::get_if<designer::StretchNumber>(&read);
  if (number == nullptr || number->value > largest) return std::nullopt;
  return number->value;
}

// Takes the value of the option at words[at]; false with `error` set when it is missing or
// malformed.
bool ParseOption(std::span<const std::string> words, std::size_t& at, MakeRequest& request,
                 std::string& error) {
  const std::string& option = words[at];
  if (at + 1 >= words.size()) {
    error = "option " + option + " needs a value";
    return false;
  }
  const std::string& value = words[++at];
  designer::DesignerOptions& options = request.options;
  if (option == "--align") {
    if (ParseAlignment(value, options.alignment)) return true;
    error = "--align takes left, right or centre, not '" + value + "'";
  } else if (option == "--tone") {
    request.autoTone = value == "auto";
    if (request.autoTone || ParseTone(value, options.dark)) return true;
    error = "--tone takes light, dark or auto, not '" + value + "'";
  } else if (option == "--stretch-left") {
    options.stretchLeft = value;
    return true;
  } else if (option == "--stretch-right") {
    options.stretchRight = value;
    return true;
  } else if (option == "--width") {
    request.screenWidth = value == "screen";
    if (request.screenWidth) return true;
    if (auto width = ReadWholeNumber(value, designer::kMaxChosenWidth); width && *width > 0) {
      request.options.choice.width = *width;
      return true;
    }
    error = "--width takes a number of pixels from 1 to " +
            std::to_string(designer::kMaxChosenWidth) + " or screen, not '" + value + "'";
  } else if (option == "--top") {
    if (auto top = ReadWholeNumber(value, designer::kMaxStretch)) {
      request.options.choice.top = *top;
      return true;
    }
    error = "--top takes a row number from 0 to " + std::to_string(designer::kMaxStretch) +
            ", not '" + value + "'";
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
    error = "unknown option '" + option + "'";
  }
  return false;
}

}  // namespace

bool ParseMakeArguments(std::span<const std::string> words, MakeRequest& request,
                        std::string& error) {
  bool havePicture = false;
  for (std::size_t at = 0; at < words.size(); ++at) {
    if (words[at].starts_with("--")) {
      if (!ParseOption(words, at, request, error)) return false;
    } else if (havePicture) {
      error = "one picture only: unexpected '" + words[at] + "'";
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

int RunMakeCommand(std::span<const std::string> words, std::ostream& out, std::ostream& err,
                   const std::function<int()>& screenWidth) {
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
  if (request.screenWidth) {
    const int width = screenWidth ? screenWidth() : 0;
    if (width <= 0 || width > designer::kMaxChosenWidth) {
      err << kCommand << "--width screen: no screen to measure; give the width in pixels\n";
      return 1;
    }
    request.options.choice.width = width;
  }
  const designer::WorkPaths paths(request.dir);
  if (auto why = designer::MakeWorkingBmp(request.picture, paths)) {
    err << kCommand << *why << '\n';
    return 1;
  }
  if (auto why = designer::ApplyPictureChoice(request.options.choice, paths)) {
    err << kCommand << *why << '\n';
    return 1;
  }
  if (request.autoTone) {
    const auto choice = designer::ChooseToneForWorkingPicture(request.options, paths);
    if (!choice) {
      err << kCommand << "cannot read " << paths.WorkingBmp() << " to choose the tone\n";
      return 1;
    }
    request.options.dark = choice->dark;
    err << kCommand << "tone " << designer::DescribeToneChoice(*choice) << '\n';
  }
  const designer::GenerateOutcome outcome = designer::BuildPackage(request.options, paths);
  if (!outcome.ok) {
    err << kCommand << outcome.failure << '\n';
    return 1;
  }
  out << outcome.package << '\n' << outcome.preview << '\n';
  return 0;
}

}  // namespace nerav::cli
