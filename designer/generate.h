// Theme package generation: the package release/NAME.vxtheme (overlay.png and overlay.ini)
// and its 208 x 67 preview JPEG, made from the working BMP and the options.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "designer/desktop.h"
#include "designer/options.h"
#include "designer/preview_jpeg.h"

namespace nerav::designer {

// What a generation did: ok with the two paths, or a message naming the step that failed;
// `notice` says what else the user should know (a folder or file the system could not open).
struct GenerateOutcome {
  bool ok = false;
  std::string failure;
  std::string notice;
  std::string package;  // release/NAME.vxtheme
  std::string preview;  // release/NAME.jpg
};

// Why the options cannot make a package (an empty theme name, one holding a path separator,
// "..", or a character a file name cannot hold; a stretch text that is not a whole number from
// 0 to 100000), or nullopt when they can.
std::optional<std::string> RefuseOptions(const DesignerOptions& options);

// Checks the options, then writes the package and the preview JPEG, checking every step: the
// working folders are created when missing, nothing is packed from an earlier generation's
// files, and a package that existed before is replaced only by a complete new one.
GenerateOutcome BuildPackage(const DesignerOptions& options, const WorkPaths& paths);

// The generate button: BuildPackage, then opens the release folder, asks whether to install the
// theme and, on Yes, opens the package. An outcome that is not ok was never asked about.
GenerateOutcome GeneratePackage(const DesignerOptions& options, const WorkPaths& paths,
                                Desktop& desktop);

// The question after a successful generation, and its title.
std::string InstallQuestion(std::string_view name);
inline constexpr std::string_view kInstallTitle = "生成完毕！";

}  // namespace nerav::designer
