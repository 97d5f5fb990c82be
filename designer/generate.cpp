// Theme package generation: package, INI, preview JPEG, and the desktop steps after them.
#include "designer/generate.h"

#include <filesystem>
#include <future>

#include "bitmap/bitmap.h"
#include "designer/failures.h"
#include "designer/ini_templates.h"
#include "designer/preview_jpeg.h"
#include "designer/stretch_text.h"
#include "platform/convert.h"
#include "platform/file.h"
#include "platform/ini.h"
#include "platform/zip.h"

namespace nerav::designer {
namespace {

// Longest theme name accepted, in bytes: the package's file name must stay within the 255
// bytes a file name may have, with room for the extension and a temporary suffix.
constexpr std::size_t kMaxNameBytes = 200;
// Quality, optimised coding and smoothing of the preview JPEG.
constexpr int kJpegQuality = 100;
constexpr bool kJpegOptimise = true;
constexpr int kJpegSmoothing = 5;

GenerateOutcome Failed(std::string why) {
  return {.failure = std::move(why)};
}

// Characters no file name may hold on the systems a theme travels to.
bool IsForbiddenInFileName(unsigned char c) {
  return c < 0x20 || c == 0x7F ||
         std::string_view("/\\:*?\"<>|").find(static_cast<char>(c)) != std::string_view::npos;
}

std::optional<std::string> RefuseName(std::string_view name) {
  if (name.empty()) return "the theme name is empty";
  if (name.size() > kMaxNameBytes) {
    return "the theme name is longer than " + std::to_string(kMaxNameBytes) + " bytes";
  }
  if (name.find("..") != std::string_view::npos) {
    return "the theme name \"" + std::string(name) + "\" holds \"..\"";
  }
  for (const char c : name) {
    if (IsForbiddenInFileName(static_cast<unsigned char>(c))) {
      return "the theme name \"" + std::string(name) +
             "\" holds a character a file name cannot hold (one of / \\ : * ? \" < > | or a "
             "control character)";
    }
  }
  return std::nullopt;
}

std::optional<std::string> RefuseStretchText(std::string_view text, std::string_view which) {
  if (std::holds_alternative<StretchRefusal>(ReadStretchText(text))) {
    return DescribeStretchRefusal(which, text);
  }
  return std::nullopt;
}

// The stretch text as overlay.ini stores it: ASCII digits (the options were checked before).
std::string StretchForIni(std::string_view text) {
  const auto read = ReadStretchText(text);
  const auto* number = std::get_if<StretchNumber>(&read);
  return number != nullptr ? number->ascii : std::string();
}

// The alignment code as ReadAlignment answers it: anything but left or centre is right.
int AlignmentCode(int alignment) {
  return alignment == kAlignLeft || alignment == kAlignCentre ? alignment : kAlignRight;
}

std::optional<std::string> MakeWorkingFolders(const WorkPaths& paths) {
  for (const std::string& folder :
       {paths.TempFolder(), paths.PrepareFolder(), paths.ReleaseFolder()}) {
    if (!platform::MakeFolders(folder)) return "cannot create the folder " + folder;
  }
  return std::nullopt;
}

std::optional<std::string> WriteIni(const DesignerOptions& options, const std::string& ini) {
  if (!platform::WriteWholeFile(ini, IniTemplate(options.dark))) return "cannot write " + ini;
  const std::string code = std::to_string(AlignmentCode(options.alignment));
  const std::string left = StretchForIni(options.stretchLeft);
  const std::string right = StretchForIni(options.stretchRight);
  for (const auto& [key, value] : {std::pair<std::string_view, std::string_view>{"overlay", code},
                                   {"overlay_stretch_left", left},
                                   {"overlay_stretch_right", right}}) {
    if (!platform::SetIniValue(ini, "theme", key, value)) {
      return "cannot set " + std::string(key) + " in " + ini;
    }
  }
  return std::nullopt;
}

// The preview strip as a BMP beside the JPEG, converted, then deleted.
std::optional<std::string> WritePreviewJpeg(Bitmap& picture, int alignment, const std::string& bmp,
                                            const std::string& jpeg) {
  if (!CutPreviewStrip(picture, alignment)) return "cannot cut the preview strip";
  if (!platform::WriteWholeFile(bmp, picture.ToBmpBytes())) return "cannot write " + bmp;
  const int code =
      platform::ConvertToJpeg(bmp, jpeg, false, kJpegQuality, kJpegOptimise, kJpegSmoothing);
  platform::DeleteFile(bmp);
  if (code != platform::kConvertOk) return DescribeConvertFailure(code, bmp, jpeg);
  return std::nullopt;
}

// The preview JPEG from the working BMP: loaded, scaled to the preview's height, cut for the
// alignment and written to `jpeg`.
std::optional<std::string> MakePreviewJpeg(const std::string& workingBmp, int alignment,
                                           const std::string& bmp, const std::string& jpeg) {
  Bitmap picture;
  if (!picture.LoadBmp(workingBmp) || picture.IsEmpty()) {
    return "no picture to build from: cannot read " + workingBmp + " (drop a picture first)";
  }
  if (auto why = ScaleToPreviewHeight(picture)) return why;
  return WritePreviewJpeg(picture, alignment, bmp, jpeg);
}

// The package's two files in the prepare folder: overlay.png and overlay.ini.
std::optional<std::string> PreparePackageFiles(const DesignerOptions& options,
                                               const WorkPaths& paths) {
  const int code = platform::ConvertToPng(paths.WorkingBmp(), paths.PreparedPng(), 24);
  if (code != platform::kConvertOk) {
    return DescribeConvertFailure(code, paths.WorkingBmp(), paths.PreparedPng());
  }
  return WriteIni(options, paths.PreparedIni());
}

std::string Absolute(const std::string& path) {
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(path, error);
  return error ? path : absolute.lexically_normal().string();
}

}  // namespace

std::optional<std::string> RefuseOptions(const DesignerOptions& options) {
  if (auto why = RefuseName(options.name)) return why;
  if (auto why = RefuseStretchText(options.stretchLeft, "left")) return why;
  return RefuseStretchText(options.stretchRight, "right");
}

GenerateOutcome BuildPackage(const DesignerOptions& options, const WorkPaths& paths) {
  if (auto why = RefuseOptions(options)) return Failed(*why);
  if (auto why = MakeWorkingFolders(paths)) return Failed(*why);
  GenerateOutcome outcome{.ok = true,
                          .package = paths.Package(options.name),
                          .preview = paths.PreviewJpeg(options.name)};

  // The preview JPEG is made on a second thread under a temporary name while this one writes
  // the PNG, whose compression leaves the other core idle; it takes its name only once the
  // package is in place, and the package is packed only once the preview is made.
  const std::string pendingPreview = outcome.preview + ".part";
  std::future<std::optional<std::string>> preview =
      std::async(std::launch::async, MakePreviewJpeg, paths.WorkingBmp(),
                 AlignmentCode(options.alignment), paths.PreviewBmp(options.name), pendingPreview);
  const std::optional<std::string> prepareFailure = PreparePackageFiles(options, paths);
  const std::optional<std::string> previewFailure = preview.get();
  std::optional<std::string> failure = previewFailure ? previewFailure : prepareFailure;
  std::string zipError;
  if (!failure && !platform::ZipFolder(paths.PrepareFolder(), outcome.package, &zipError)) {
    failure = "cannot pack " + outcome.package + (zipError.empty() ? "" : ": " + zipError);
  }
  std::error_code renameError;
  if (!failure) std::filesystem::rename(pendingPreview, outcome.preview, renameError);
  if (renameError) failure = "cannot write " + outcome.preview + ": " + renameError.message();
  if (failure) {
    platform::DeleteFile(pendingPreview);
    return Failed(*failure);
  }
  return outcome;
}

GenerateOutcome GeneratePackage(const DesignerOptions& options, const WorkPaths& paths,
                                Desktop& desktop) {
  GenerateOutcome outcome = BuildPackage(options, paths);
  if (!outcome.ok) return outcome;
  if (!desktop.Open(Absolute(paths.ReleaseFolder()))) {
    outcome.notice = "The release folder " + paths.ReleaseFolder() + " could not be opened.";
  }
  if (desktop.AskYesNo(InstallQuestion(options.name), std::string(kInstallTitle)) &&
      !desktop.Open(Absolute(outcome.package))) {
    outcome.notice += (outcome.notice.empty() ? "" : " ") + std::string("The package ") +
                      outcome.package +
                      " could not be opened: no program seems to be registered for it.";
  }
  return outcome;
}

std::string InstallQuestion(std::string_view name) {
  return "生成成功！已经保存到该文件夹的【" + std::string(name) +
         ".vxtheme】文件，是否安装该主题？";
}

}  // namespace nerav::designer
