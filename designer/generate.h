// Theme package generation: the package release/NAME.vxtheme (overlay.png and overlay.ini)
// and its 208 x 67 preview JPEG, made from the working picture in memory and the options.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "designer/desktop.h"
#include "designer/draft_failure.h"
#include "designer/options.h"
#include "designer/preview_jpeg.h"
#include "designer/work_lock.h"
#include "designer/working_picture.h"

namespace nerav::designer {

// What a generation did: the two paths, or the step that failed; `notice` says what else the
// user should know (a folder or file the system could not open).
struct GenerateOutcome {
  std::optional<DraftFailure> failure;  // nullopt: done
  std::string notice;
  std::string package;         // release/NAME.vxtheme
  std::string preview;         // release/NAME.jpg
  std::uint64_t pngBytes = 0;  // the size of overlay.png
};

// Why the options cannot make a package (a theme name CheckThemeName refuses, a stretch width
// outside 0..kMaxStretch), or nullopt when they can. ThemeDraft never hands such options on;
// this keeps BuildPackage safe for any caller.
std::optional<DraftFailure> RefuseOptions(const DesignerOptions& options);

// The text of overlay.ini: the template of the tone with the alignment, the two stretch widths
// and the frame colours that differ from the template's set in place.
std::string OverlayIniText(const DesignerOptions& options);

// Checks the options, then writes the package and the preview JPEG from the picture, checking
// every step: the working folders are created when missing; the package holds exactly
// overlay.png and overlay.ini made in memory (copies of both are left in temp/prepare/);
// runs sharing the folders take turns (WorkLock) and partial files of killed runs are
// removed; the package and the JPEG take their names together at the end, so a run that
// fails, runs out of memory or is killed leaves an earlier package and JPEG as they were.
// `wait` says how the run waits for another one holding the folders.
GenerateOutcome BuildPackage(const DesignerOptions& options, const WorkPaths& paths,
                             const Picture& picture, const LockWait& wait = {});

// The generate button: BuildPackage, then tells where the package is and asks whether to
// install the theme (opens the package) or to open its folder (then asks again). A package or
// folder that could not be opened is told in the outcome's notice, with the cause. An outcome
// that failed was never asked about.
GenerateOutcome GeneratePackage(const DesignerOptions& options, const WorkPaths& paths,
                                const Picture& picture, Desktop& desktop,
                                const LockWait& wait = {});

// The question after a successful generation, naming the package by its full path, and its
// title.
std::string InstallQuestion(std::string_view package);
inline constexpr std::string_view kInstallTitle = "生成完毕！";
// "The package PATH could not be opened: CAUSE." (`what` names the thing; no cause: none known).
std::string CouldNotOpen(std::string_view what, const std::string& path, const std::string& cause);

}  // namespace nerav::designer
