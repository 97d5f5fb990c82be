// `nerav make PICTURE [OPTIONS]`: parse, read the picture into memory, build, clean up.
#include "app/cli/make_command.h"

#include <filesystem>
#include <new>
#include <ostream>

#include "app/cli/catalogue.h"
#include "app/cli/interrupt_signal.h"
#include "app/usage.h"
#include "bitmap/interrupt.h"
#include "designer/generate.h"
#include "designer/paint_preview.h"
#include "designer/size_notes.h"
#include "designer/theme_draft.h"
#include "designer/theme_name.h"
#include "designer/work_lock.h"
#include "designer/working_picture.h"
#include "platform/printable.h"
#include "platform/text.h"

namespace nerav::cli {
namespace {

// Every message line of this command starts with this prefix.
constexpr std::string_view kCommand = "nerav make: ";

using designer::Alignment;

// The alignment words and their alignments; "center" is read as "centre".
constexpr std::string_view kAlignWords[] = {"left", "right", "centre", "center"};
// This table runs index for index with kAlignWords. Both "centre" and "center" map to kCentre, so
// AlignmentWord finds "centre" first and the help names the default with that spelling.
constexpr Alignment kAlignments[] = {Alignment::kLeft, Alignment::kRight, Alignment::kCentre,
                                     Alignment::kCentre};
// The order is relied on in the --tone row: 0 light, 1 dark, 2 auto. The default word is picked by
// indexing with `kDefaultTone == kDark`.
constexpr std::string_view kToneWords[] = {"light", "dark", "auto"};
constexpr std::string_view kScreenWord[] = {"screen"};
// --wait is capped at one day in seconds.
constexpr std::int32_t kMaxWaitSeconds = 86400;
// Index 0 maps to kFast and index 1 to kSmall in the --png row.
constexpr std::string_view kPngWords[] = {"fast", "small"};

// This gives the first word whose alignment matches, or an empty view when none does.
std::string_view AlignmentWord(Alignment alignment) {
  for (std::size_t i = 0; i < std::size(kAlignments); ++i) {
    if (kAlignments[i] == alignment) return kAlignWords[i];
  }
  return {};
}

// An option whose value is any text, kept in `target` (set only when given).
OptionRow GivenTextOption(std::string_view name, std::string valueName, std::string help,
                          std::optional<std::string>& target) {
  // Any text is accepted, an empty one included, and the target is overwritten on each repeat of
  // the option.
  return {name,
          std::move(valueName),
          {},
          std::move(help),
          [&target](std::string_view value, std::string&) {
            target = std::string(value);
            return true;
          }};
}

// The folder that is missing when neither `dir` nor its parent exists (the working folders are
// made inside `dir`, and `dir` itself at most one level deep); none when one of them does.
std::optional<std::string> MissingFolder(const std::string& dir) {
  // Normalising and then dropping an empty filename turns "out/" into "out". Take "a/b": when
  // neither a/b nor a exists, "a" is returned. When a exists, nothing is returned, since b can be
  // made inside it. A single name such as "b" has an empty parent and never counts as missing. A
  // failed check counts as not a directory.
  std::filesystem::path path = std::filesystem::path(dir).lexically_normal();
  if (!path.has_filename()) path = path.parent_path();
  std::error_code ignored;
  if (std::filesystem::is_directory(path, ignored)) return std::nullopt;
  const std::filesystem::path parent = path.parent_path();
  if (parent.empty() || std::filesystem::is_directory(parent, ignored)) return std::nullopt;
  return parent.string();
}

// An option whose value is a whole number from `smallest` to `largest`, in ASCII or full-width
// digits, `fallback` when not given; `store` is given the text and the number. Anything else is a
// malformed line.
OptionRow NumberOption(std::string_view name, std::string help, std::int32_t smallest,
                       std::int32_t largest, std::string_view fallback,
                       std::function<void(std::string_view, std::int32_t)> store) {
  // The range text is translated once, when the table is built. The help line and every error
  // message of this option share it.
  const std::string range = Say(QT_TRANSLATE_NOOP("cli", "a whole number from %1 to %2"),
                                {std::to_string(smallest), std::to_string(largest)});
  return {name,
          "N",
          {},
          std::move(help) + "; " + range + "; default " + std::string(fallback),
          [name, smallest, largest, range, store = std::move(store)](std::string_view value,
                                                                     std::string& error) {
            // ReadWholeNumber enforces the upper bound and the lower bound is checked here, so
            // both ends are refused with the same message.
            const auto number = platform::ReadWholeNumber(value, largest);
            if (number && *number >= smallest) {
              // The store gets both forms of the value. The stretch rows keep the text, which is
              // handed to SetStretchText later; the position rows keep the number.
              store(value, *number);
              return true;
            }
            error = Say(QT_TRANSLATE_NOOP("cli", "%1 takes %2, not '%3'"),
                        {name, range, platform::Printable(value)});
            return false;
          }};
}

}  // namespace

// Every row's lambda holds a reference to `request`, so the request must outlive the table. The
// colour rows are appended last and write into `request.colours`.
OptionTable MakeOptions(MakeRequest& request) {
  OptionTable table{
      WordOption("--align", {std::begin(kAlignWords), std::end(kAlignWords)}, 3,
                 "where the picture is anchored in the browser's frame (center accepted too); "
                 "default " +
                     std::string(AlignmentWord(designer::kDefaultAlignment)),
                 [&request](std::size_t at) { request.alignment = kAlignments[at]; }),
      NumberOption("--stretch-left",
                   "pixels at the left edge kept out of the stretched middle strip", 0,
                   designer::kMaxStretch, std::to_string(designer::kDefaultStretch),
                   [&request](std::string_view text, std::int32_t) {
                     // Only the text is kept here. MakeDraft passes it to the draft, which can
                     // still refuse it.
                     request.stretchLeft = std::string(text);
                   }),
      NumberOption("--stretch-right",
                   "pixels at the right edge kept out of the stretched middle strip", 0,
                   designer::kMaxStretch, std::to_string(designer::kDefaultStretch),
                   [&request](std::string_view text, std::int32_t) {
                     request.stretchRight = std::string(text);
                   }),
      WordOption("--tone", {std::begin(kToneWords), std::end(kToneWords)}, 3,
                 std::string("light: black frame texts, for a light picture; dark: white frame "
                             "texts, for a dark picture; auto: the tone whose texts contrast "
                             "better with the picture, told on stderr with the ratio; default ") +
                     std::string(kToneWords[designer::kDefaultTone == designer::Tone::kDark]),
                 [&request](std::size_t at) {
                   // "auto" leaves `request.tone` unset, so the draft keeps its own tone until
                   // ChooseTone runs in Build.
                   request.autoTone = at == 2;
                   if (at < 2)
                     request.tone = at == 1 ? designer::Tone::kDark : designer::Tone::kLight;
                 }),
      {"--width",
       "N|screen",
       {std::begin(kScreenWord), std::end(kScreenWord)},
       "scale the picture to N pixels wide, N from 1 to " +
           std::to_string(designer::kMaxChosenWidth) +
           " (or this screen's width), before packaging, with a smooth filter; default: its own "
           "width",
       [&request](std::string_view value, std::string& error) {
         // Each --width resets screenWidth, so the last one given wins. "--width screen --width
         // 800" gives 800. "--width 800 --width screen" measures the screen, which then overwrites
         // the 800 in RunMakeCommand.
         request.screenWidth = MatchWord(value, kScreenWord).has_value();
         if (request.screenWidth) return true;
         const auto width = platform::ReadWholeNumber(value, designer::kMaxChosenWidth);
         // ReadWholeNumber is asked for at most kMaxChosenWidth, and zero is refused here, giving
         // the 1-to-maximum range the message states.
         if (width && *width > 0) {
           request.choice.width = *width;
           return true;
         }
         error = Say(QT_TRANSLATE_NOOP("cli", "%1 takes %2, not '%3'"),
                     {"--width",
                      Say(QT_TRANSLATE_NOOP("cli", "a whole number from %1 to %2 or screen"),
                          {"1", std::to_string(designer::kMaxChosenWidth)}),
                      platform::Printable(value)});
         return false;
       }},
      NumberOption("--top", "the package picture starts at row N (0-based) of the (scaled) picture",
                   0, designer::kMaxStretch, "0",
                   [&request](std::string_view, std::int32_t top) { request.choice.top = top; }),
      NumberOption("--left",
                   "the package picture starts at column N (0-based) of the (scaled) picture", 0,
                   designer::kMaxStretch, "0",
                   [&request](std::string_view, std::int32_t left) { request.choice.left = left; }),
      WordOption("--png", {std::begin(kPngWords), std::end(kPngWords)}, 2,
                 "how overlay.png is compressed: fast, or small (libdeflate: slower, smaller on "
                 "screenshots and drawings); default fast",
                 [&request](std::size_t at) {
                   // Index 0 is "fast" and index 1 is "small".
                   request.png =
                       at == 0 ? designer::PngCompression::kFast : designer::PngCompression::kSmall;
                 }),
      GivenTextOption("--name", "NAME",
                      std::string("theme name: release/NAME.vxtheme and release/NAME.jpg; "
                                  "default ") +
                          designer::kDefaultThemeName + " (a package's own name for a package)",
                      request.name),
      {"--dir",
       "DIR",
       {},
       "run in DIR instead of the current directory; DIR must exist, or its parent must; "
       "default: the current directory",
       [&request](std::string_view value, std::string& error) {
         // Only an empty name is refused here. Whether the folder exists is checked later by
         // MissingFolder.
         if (value.empty())
           error = Say(QT_TRANSLATE_NOOP("cli", "--dir needs a folder name"));
         else
           request.dir = value;
         return !value.empty();
       }},
      {"--wait",
       "N",
       {},
       "wait at most N seconds for another run using the same folders (it is named after 1 s), "
       "then fail; default: wait",
       [&request](std::string_view value, std::string& error) {
         // Zero is accepted, which means waiting no time for the lock.
         const auto seconds = platform::ReadWholeNumber(value, kMaxWaitSeconds);
         if (seconds) {
           request.waitSeconds = *seconds;
         } else {
           error = "--wait takes a number of seconds from 0 to " + std::to_string(kMaxWaitSeconds) +
                   ", not '" + platform::Printable(value) + "'";
         }
         return seconds.has_value();
       }},
      {"--keep-work",
       "",
       {},
       "keep the working files (temp/temp.bmp, temp/prepare/) after success; default: removed",
       [&request](std::string_view, std::string&) {
         // The flag takes no value.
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
  // The table is a temporary that lives through ParseOptions. Its lambdas write straight into
  // `request` while the options are read.
  const ParseOutcome outcome = ParseOptions(words, MakeOptions(request), operands, error);
  if (outcome != ParseOutcome::kDone) return outcome;
  // Only one operand is allowed, and the message names the second one found.
  if (operands.size() > 1) {
    error = Say(QT_TRANSLATE_NOOP("cli", "one picture only: unexpected '%1'"),
                {platform::Printable(operands[1])});
    return ParseOutcome::kError;
  }
  // An empty operand is treated the same as no operand.
  if (operands.empty() || operands.front().empty()) {
    error = Say(QT_TRANSLATE_NOOP("cli", "missing PICTURE (usage: nerav make PICTURE [OPTIONS])"));
    return ParseOutcome::kError;
  }
  request.picture = operands.front();
  return ParseOutcome::kDone;
}

namespace {

// The draft: the picture or package opened, the options given laid over its own; a package's
// colours that could not be read are told on `err`.
std::optional<designer::DraftFailure> MakeDraft(const MakeRequest& request,
                                                designer::ThemeDraft& draft, std::ostream& err) {
  // Opening comes first, because the picture's or package's own options are the base that the
  // given ones are laid over.
  if (auto failure = draft.Open(request.picture)) return failure;
  if (!draft.KeptColours().empty()) {
    err << kCommand << Say(designer::DescribeKeptColours(draft.KeptColours())) << '\n';
  }
  // Alignment, tone and name replace the draft's only when given. Choice and png always take the
  // request's values, defaults included.
  designer::DesignerOptions options = draft.Options();
  if (request.alignment) options.alignment = *request.alignment;
  if (request.tone) options.texts.tone = *request.tone;
  if (request.name) options.name = *request.name;
  options.choice = request.choice;
  options.png = request.png;
  if (auto failure = draft.SetOptions(options)) return failure;
  // Each pair links a stretch option's text to its side. A side not given is skipped, and the
  // first refusal ends the draft with that failure.
  for (const auto& [text, side] : {std::pair{&request.stretchLeft, designer::Side::kLeft},
                                   {&request.stretchRight, designer::Side::kRight}}) {
    if (!*text) continue;
    if (auto failure = draft.SetStretchText(side, **text)) return failure;
  }
  return std::nullopt;
}

// Sets the colours and the scrim asked for: the colours given over the template's (or over a
// package's own colours, unless --colours template), all others chosen from the picture with
// --colours auto, the least scrim with --scrim auto. With --verbose tells every text's contrast
// on `err`.
void SettleColours(const ColourRequest& asked, designer::ThemeDraft& draft, std::ostream& err) {
  designer::FrameTextColours texts = draft.Options().texts;
  // Comparing the optional to false holds only for an explicit --colours template. Without
  // --colours, a package's own changes are kept, and the given colours are laid over them either
  // way.
  if (asked.fromPicture == false) texts.changes = {};
  for (std::size_t key = 0; key < designer::kColourKeyCount; ++key) {
    if (asked.given[key]) texts.changes[key] = asked.given[key];
  }
  // Here --scrim auto (nullopt) counts as 0. The auto case is settled below, by SuggestColours or
  // by SetScrim(nullopt).
  texts.scrim = designer::ScrimFor(texts.Colours(), asked.scrimPercent.value_or(0));
  draft.SetTextColours(texts);
  if (asked.fromPicture == true) {
    // With --colours auto, the colours given are passed on with the scrim request, and every other
    // key is chosen from the picture.
    draft.SuggestColours(asked.given, asked.scrimPercent);
  } else if (!asked.scrimPercent) {
    draft.SetScrim(std::nullopt);
  }
  if (!asked.verbose) return;
  // When MeasureTexts gives nothing, the verbose report is left out.
  if (const std::optional<designer::ToneContrast> contrast = draft.MeasureTexts()) {
    const designer::FrameTextColours& chosen = draft.Options().texts;
    // The texts are read again from the draft, because SuggestColours or SetScrim may have changed
    // them since the copy above.
    err << kCommand << (chosen.Dark() ? "dark" : "light") << " tone, scrim " << chosen.scrim.percent
        << " %, " << designer::DescribeWorst(*contrast) << ":\n"
        << designer::DescribeEveryText(*contrast, chosen.Colours());
  }
}

// Opens the draft, then, holding the working folders' lock from the first working file to the
// last: writes the working BMP, picks the tone when asked to (saying which on `err`), sets the
// colours and the scrim asked for, builds, and removes the working files it wrote unless they are
// to be kept (asked for, or the picture is one of them); the build, or what failed.
designer::DraftBuild Build(const MakeRequest& request, const designer::WorkPaths& paths,
                           std::ostream& err) {
  designer::ThemeDraft draft;
  // The draft is opened before the lock is taken, so reading the picture does not hold the working
  // folders.
  if (auto failure = MakeDraft(request, draft, err)) return {.failure = failure};
  // The lock lasts until Build returns, so the cleanup below still runs under it. The waiting
  // notice ends with endl, so it shows while the wait goes on.
  const designer::WorkLock lock(
      paths,
      {.seconds = request.waitSeconds, .onWaiting = [&err](const designer::LockHolder& holder) {
         err << kCommand << Say(designer::DescribeWaiting(holder)) << std::endl;
       }});
  if (!lock.Held()) return {.failure = lock.Failure()};
  // The working files are seen before any is written, and this snapshot is what RemoveWorkingFiles
  // is given at the end.
  const designer::WorkingFiles before = designer::SeeWorkingFiles(paths);
  // When the picture is itself one of the working files, nothing is removed, so the cleanup never
  // deletes the input.
  const bool keep = request.keepWork || designer::IsWorkingFile(before, request.picture);
  designer::DraftBuild outcome;
  if (auto why = designer::WriteWorkingBmp(*draft.Chosen(), paths)) {
    outcome.failure = why;
  } else {
    // The tone is chosen after the working BMP is written and before the colours are settled, so
    // SettleColours starts from the chosen tone.
    if (request.autoTone) {
      if (const std::optional<designer::ToneChoice> tone = draft.ChooseTone()) {
        err << kCommand << Say(designer::DescribeToneChoice(*tone)) << '\n';
      }
    }
    SettleColours(request.colours, draft, err);
    outcome = draft.Build(paths);
  }
  // Notes on odd sizes are printed only after a successful build, using the sizes of the source
  // and of the chosen picture.
  if (!outcome.failure) {
    const designer::SizeFacts facts{.ownWidth = draft.Source()->Width(),
                                    .width = draft.Chosen()->Width(),
                                    .height = draft.Chosen()->Height(),
                                    .stretchLeft = draft.Options().stretchLeft,
                                    .stretchRight = draft.Options().stretchRight,
                                    .pngBytes = outcome.pngBytes,
                                    .flattened = draft.Source()->Flattened()};
    for (const designer::Sentence& note : designer::NoteOddSizes(facts)) {
      err << kCommand << Say(note) << '\n';
    }
  }
  // This runs after a failed build as well as a successful one, but only once the lock was held.
  if (!keep) designer::RemoveWorkingFiles(paths, before);
  return outcome;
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
    err << kCommand << SayFailure(*why) << '\n';
    return 1;
  }
  if (request.screenWidth) {
    // A missing callback, or a width outside 1 to kMaxChosenWidth, leaves --width screen without a
    // width, and the run stops with status 1.
    const int width = screenWidth ? screenWidth() : 0;
    if (width <= 0 || width > designer::kMaxChosenWidth) {
      err << kCommand
          << Say(QT_TRANSLATE_NOOP(
                 "cli", "--width screen: no screen to measure; give the width in pixels"))
          << '\n';
      return 1;
    }
    request.choice.width = width;
  }
  if (const auto missing = MissingFolder(request.dir)) {
    err << kCommand
        << Say(QT_TRANSLATE_NOOP("cli", "--dir: there is no folder '%1' to make '%2' in"),
               {platform::Printable(*missing), platform::Printable(request.dir)})
        << '\n';
    return 1;
  }
  const designer::WorkPaths paths(request.dir);
  // The interrupt handler is installed only after every check of the command line and of the
  // folder has passed.
  CatchInterrupt();
  designer::DraftBuild outcome;
  try {
    outcome = Build(request, paths, err);
  } catch (const std::bad_alloc&) {
    outcome = {.failure = designer::DraftFailure{.problem = designer::DraftProblem::kOutOfMemory}};
  }
  // Any failure while a Ctrl+C is pending is reported as an interruption with status 130, whatever
  // the failure was.
  if (outcome.failure && InterruptRequested()) {
    err << kCommand << SayFailure({.problem = designer::DraftProblem::kInterrupted}) << '\n';
    return kInterruptedStatus;
  }
  if (outcome.failure) {
    err << kCommand << SayFailure(*outcome.failure) << '\n';
    return 1;
  }
  // Success prints two lines on stdout: the package, then the preview.
  out << platform::Printable(outcome.package) << '\n'
      << platform::Printable(outcome.preview) << '\n';
  return 0;
}

}  // namespace nerav::cli
