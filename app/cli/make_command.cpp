// `nerav make PICTURE [OPTIONS]`: parse, read the picture into memory, build, clean up.
#include "app/cli/make_command.h"

#include <new>
#include <ostream>

#include "app/usage.h"
#include "designer/theme_draft.h"
#include "designer/theme_name.h"
#include "designer/working_picture.h"
#include "platform/printable.h"
#include "platform/text.h"

namespace nerav::cli {
namespace {

constexpr std::string_view kCommand = "nerav make: ";

using designer::Alignment;

// The alignment words and their alignments; "center" is read as "centre".
constexpr std::string_view kAlignWords[] = {"left", "right", "centre", "center"};
constexpr Alignment kAlignments[] = {Alignment::kLeft, Alignment::kRight, Alignment::kCentre,
                                     Alignment::kCentre};
constexpr std::string_view kToneWords[] = {"light", "dark", "auto"};
constexpr std::string_view kScreenWord[] = {"screen"};

std::string_view AlignmentWord(Alignment alignment) {
  for (std::size_t i = 0; i < std::size(kAlignments); ++i) {
    if (kAlignments[i] == alignment) return kAlignWords[i];
  }
  return {};
}

// An option whose value is a row or column number from 0 to kMaxStretch, kept in `target`.
OptionRow PlaceOption(std::string_view name, std::string_view what, std::string help,
                      std::int32_t& target) {
  return {name,
          "N",
          {},
          std::move(help),
          [name, what, &target](std::string_view value, std::string& error) {
            const auto number = platform::ReadWholeNumber(value, designer::kMaxStretch);
            if (number) {
              target = *number;
            } else {
              error = std::string(name) + " takes a " + std::string(what) + " number from 0 to " +
                      std::to_string(designer::kMaxStretch) + ", not '" +
                      platform::Printable(value) + "'";
            }
            return number.has_value();
          }};
}

// An option whose value is any text, kept in `target` (set only when given).
OptionRow GivenTextOption(std::string_view name, std::string valueName, std::string help,
                          std::optional<std::string>& target) {
  return {name,
          std::move(valueName),
          {},
          std::move(help),
          [&target](std::string_view value, std::string&) {
            target = std::string(value);
            return true;
          }};
}

}  // namespace

OptionTable MakeOptions(MakeRequest& request) {
  const std::string defaultStretch = ", a whole number from 0 to " +
                                     std::to_string(designer::kMaxStretch) + "; default " +
                                     std::to_string(designer::kDefaultStretch);
  return {
      WordOption("--align", {std::begin(kAlignWords), std::end(kAlignWords)}, 3,
                 "where the picture is anchored in the browser's frame (center accepted too); "
                 "default " +
                     std::string(AlignmentWord(designer::kDefaultAlignment)),
                 [&request](std::size_t at) { request.alignment = kAlignments[at]; }),
      GivenTextOption(
          "--stretch-left", "N",
          "pixels at the left edge kept out of the stretched middle strip" + defaultStretch,
          request.stretchLeft),
      GivenTextOption(
          "--stretch-right", "N",
          "pixels at the right edge kept out of the stretched middle strip" + defaultStretch,
          request.stretchRight),
      WordOption("--tone", {std::begin(kToneWords), std::end(kToneWords)}, 3,
                 std::string("light: black frame texts, for a light picture; dark: white frame "
                             "texts, for a dark picture; auto: the tone whose texts contrast "
                             "better with the picture, told on stderr with the ratio; default ") +
                     std::string(kToneWords[designer::kDefaultTone == designer::Tone::kDark]),
                 [&request](std::size_t at) {
                   request.autoTone = at == 2;
                   if (at < 2)
                     request.tone = at == 1 ? designer::Tone::kDark : designer::Tone::kLight;
                 }),
      {"--width",
       "N|screen",
       {std::begin(kScreenWord), std::end(kScreenWord)},
       "scale the picture to N pixels wide (or this screen's width) before packaging, with a "
       "smooth filter; default: its own width",
       [&request](std::string_view value, std::string& error) {
         request.screenWidth = MatchWord(value, kScreenWord).has_value();
         if (request.screenWidth) return true;
         const auto width = platform::ReadWholeNumber(value, designer::kMaxChosenWidth);
         if (width && *width > 0) {
           request.choice.width = *width;
           return true;
         }
         error = "--width takes a number of pixels from 1 to " +
                 std::to_string(designer::kMaxChosenWidth) + " or screen, not '" +
                 platform::Printable(value) + "'";
         return false;
       }},
      PlaceOption("--top", "row",
                  "the package picture starts at row N (0-based) of the (scaled) picture; "
                  "default 0",
                  request.choice.top),
      PlaceOption("--left", "column",
                  "the package picture starts at column N (0-based) of the (scaled) picture; "
                  "default 0",
                  request.choice.left),
      GivenTextOption("--name", "NAME",
                      std::string("theme name: release/NAME.vxtheme and release/NAME.jpg; "
                                  "default ") +
                          designer::kDefaultThemeName + " (a package's own name for a package)",
                      request.name),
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

// The draft: the picture or package opened, the options given laid over its own.
std::optional<designer::DraftFailure> MakeDraft(const MakeRequest& request,
                                                designer::ThemeDraft& draft) {
  if (auto failure = draft.Open(request.picture)) return failure;
  designer::DesignerOptions options = draft.Options();
  if (request.alignment) options.alignment = *request.alignment;
  if (request.tone) options.texts.tone = *request.tone;
  if (request.name) options.name = *request.name;
  options.choice = request.choice;
  if (auto failure = draft.SetOptions(options)) return failure;
  for (const auto& [text, side] : {std::pair{&request.stretchLeft, designer::Side::kLeft},
                                   {&request.stretchRight, designer::Side::kRight}}) {
    if (!*text) continue;
    if (auto failure = draft.SetStretchText(side, **text)) return failure;
  }
  return std::nullopt;
}

// Makes the draft, writes the working BMP, picks the tone when asked to (saying which on `err`)
// and builds; the build, or what failed.
designer::DraftBuild Build(const MakeRequest& request, const designer::WorkPaths& paths,
                           std::ostream& err) {
  designer::ThemeDraft draft;
  if (auto failure = MakeDraft(request, draft)) return {.failure = failure};
  if (auto why = designer::WriteWorkingBmp(*draft.Chosen(), paths)) {
    return {.failure = designer::DraftFailure{.problem = designer::DraftProblem::kBuildFailed,
                                              .text = *why}};
  }
  if (request.autoTone) {
    if (const std::optional<designer::ToneChoice> tone = draft.ChooseTone()) {
      err << kCommand << "tone " << designer::DescribeToneChoice(*tone) << '\n';
    }
  }
  return draft.Build(paths);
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
  // A name given that cannot be used is refused before the picture is read.
  if (const auto why = request.name ? designer::CheckThemeName(*request.name) : std::nullopt) {
    err << kCommand << designer::DescribeFailure(*why) << '\n';
    return 1;
  }
  if (request.screenWidth) {
    const int width = screenWidth ? screenWidth() : 0;
    if (width <= 0 || width > designer::kMaxChosenWidth) {
      err << kCommand << "--width screen: no screen to measure; give the width in pixels\n";
      return 1;
    }
    request.choice.width = width;
  }
  const designer::WorkPaths paths(request.dir);
  designer::DraftBuild outcome;
  try {
    outcome = Build(request, paths, err);
  } catch (const std::bad_alloc&) {
    outcome = {.failure = designer::DraftFailure{.problem = designer::DraftProblem::kOutOfMemory}};
  }
  if (outcome.failure) {
    err << kCommand << designer::DescribeFailure(*outcome.failure) << '\n';
    return 1;
  }
  if (!request.keepWork) designer::RemoveWorkingFiles(paths);
  out << outcome.package << '\n' << outcome.preview << '\n';
  return 0;
}

}  // namespace nerav::cli
