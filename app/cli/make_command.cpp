// `nerav make PICTURE [OPTIONS]`: parse, read the picture into memory, build, clean up.
#include "app/cli/make_command.h"

#include <new>
#include <ostream>

#include "app/usage.h"
#include "designer/colour_suggestion.h"
#include "designer/failures.h"
#include "designer/generate.h"
#include "designer/paint_preview.h"
#include "designer/palette.h"
#include "designer/stretch_text.h"
#include "designer/working_picture.h"
#include "platform/printable.h"

namespace nerav::cli {
namespace {

constexpr std::string_view kCommand = "nerav make: ";

// The alignment words and their codes; "center" is read as "centre".
constexpr std::string_view kAlignWords[] = {"left", "right", "centre", "center"};
constexpr int kAlignCodes[] = {designer::kAlignLeft, designer::kAlignRight, designer::kAlignCentre,
                               designer::kAlignCentre};
constexpr std::string_view kToneWords[] = {"light", "dark", "auto"};
constexpr std::string_view kScreenWord[] = {"screen"};

std::string_view AlignmentWord(int code) {
  for (std::size_t i = 0; i < std::size(kAlignCodes); ++i) {
    if (kAlignCodes[i] == code) return kAlignWords[i];
  }
  return {};
}

// A whole number from 0 to `largest` in ASCII or full-width digits, as the stretch texts are read.
std::optional<std::int32_t> ReadWholeNumber(std::string_view text, std::int32_t largest) {
  const auto read = designer::ReadStretchText(text);
  const auto* number = std::get_if<designer::StretchNumber>(&read);
  if (number == nullptr || number->value > largest) return std::nullopt;
  return number->value;
}

}  // namespace

OptionTable MakeOptions(MakeRequest& request) {
  designer::DesignerOptions& options = request.options;
  const std::string defaultStretch = ", a whole number from 0 to " +
                                     std::to_string(designer::kMaxStretch) + "; default " +
                                     designer::kDefaultStretch;
  OptionTable table{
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
      WordOption("--tone", {std::begin(kToneWords), std::end(kToneWords)}, 3,
                 std::string("light: black frame texts, for a light picture; dark: white frame "
                             "texts, for a dark picture; auto: the tone whose texts contrast "
                             "better with the picture, told on stderr with the ratio; default ") +
                     std::string(kToneWords[designer::kDefaultDark ? 1 : 0]),
                 [&request](std::size_t at) {
                   request.autoTone = at == 2;
                   if (at < 2) request.options.dark = at == 1;
                 }),
      {"--width",
       "N|screen",
       {std::begin(kScreenWord), std::end(kScreenWord)},
       "scale the picture to N pixels wide (or this screen's width) before packaging, with a "
       "smooth filter; default: its own width",
       [&request](std::string_view value, std::string& error) {
         request.screenWidth = MatchWord(value, kScreenWord).has_value();
         if (request.screenWidth) return true;
         const auto width = ReadWholeNumber(value, designer::kMaxChosenWidth);
         if (width && *width > 0) {
           request.options.choice.width = *width;
           return true;
         }
         error = "--width takes a number of pixels from 1 to " +
                 std::to_string(designer::kMaxChosenWidth) + " or screen, not '" +
                 platform::Printable(value) + "'";
         return false;
       }},
      {"--top",
       "N",
       {},
       "the package picture starts at row N (0-based) of the (scaled) picture; default 0",
       [&request](std::string_view value, std::string& error) {
         const auto top = ReadWholeNumber(value, designer::kMaxStretch);
         if (top) {
           request.options.choice.top = *top;
         } else {
           error = "--top takes a row number from 0 to " + std::to_string(designer::kMaxStretch) +
                   ", not '" + platform::Printable(value) + "'";
         }
         return top.has_value();
       }},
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
  AddColourOptions(table, request.colours);
  return table;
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

// Sets the colours and the scrim asked for: the colours given, the others chosen from the
// picture with --colours auto; the least scrim with --scrim auto. With --verbose tells every
// text's contrast on `err`.
void SettleColours(MakeRequest& request, const designer::Picture& picture, std::ostream& err) {
  designer::DesignerOptions& options = request.options;
  const ColourRequest& asked = request.colours;
  options.colours = asked.given;
  options.scrim = designer::ScrimFor(options.FrameColours(), asked.scrimPercent.value_or(0));
  if (!asked.fromPicture && asked.scrimPercent && !asked.verbose) return;
  const designer::TextBackdrops backdrops(designer::PaintPreview(picture.FileBytes(), options));
  designer::Scrim& scrim = options.scrim;
  if (asked.fromPicture) {
    const designer::ColoursAndScrim chosen = designer::SuggestColoursAndScrim(
        designer::FramePalette(picture), backdrops, asked.given, asked.scrimPercent);
    for (const designer::ColourKey key : designer::AllColourKeys()) {
      options.colours[static_cast<std::size_t>(key)] = chosen.colours[key];
    }
    scrim = chosen.scrim;
  } else {
    scrim = designer::ScrimFor(options.FrameColours(),
                               asked.scrimPercent.value_or(
                                   designer::LeastScrimPercent(backdrops, options.FrameColours())));
  }
  if (!asked.verbose) return;
  const designer::ColourSet colours = options.FrameColours();
  const designer::ToneContrast contrast = designer::MeasureColours(backdrops, colours, scrim);
  err << kCommand << (options.dark ? "dark" : "light") << " tone, scrim " << scrim.percent << " %, "
      << designer::DescribeWorst(contrast) << ":\n"
      << designer::DescribeEveryText(contrast, colours);
}

// Reads the picture, scales and cuts it as chosen, writes the working BMP, picks the tone when
// asked to (saying which on `err`) and builds; the outcome, or what failed.
designer::GenerateOutcome Build(MakeRequest& request, const designer::WorkPaths& paths,
                                std::ostream& err) {
  designer::PictureImport import = designer::ReadWorkingPicture(request.picture);
  if (!import.picture) return {.failure = import.failure};
  designer::ChosenPicture chosen =
      designer::ApplyPictureChoice(request.options.choice, *import.picture);
  import.picture.reset();
  if (!chosen.picture) return {.failure = chosen.failure};
  if (auto why = designer::WriteWorkingBmp(*chosen.picture, paths)) return {.failure = *why};
  if (request.autoTone) {
    const designer::ToneChoice tone =
        designer::ChooseToneForPicture(request.options, *chosen.picture);
    request.options.dark = tone.dark;
    err << kCommand << "tone " << designer::DescribeToneChoice(tone) << '\n';
  }
  SettleColours(request, *chosen.picture, err);
  return designer::BuildPackage(request.options, paths, *chosen.picture);
}

}  // namespace

int RunMakeCommand(std::span<const std::string> words, std::ostream& out, std::ostream& err,
                   const std::function<int()>& screenWidth) {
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
  if (request.screenWidth) {
    const int width = screenWidth ? screenWidth() : 0;
    if (width <= 0 || width > designer::kMaxChosenWidth) {
      err << kCommand << "--width screen: no screen to measure; give the width in pixels\n";
      return 1;
    }
    request.options.choice.width = width;
  }
  const designer::WorkPaths paths(request.dir);
  designer::GenerateOutcome outcome;
  try {
    outcome = Build(request, paths, err);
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
