// Theme package generation: package, INI, preview JPEG, and the desktop steps after them.
#include "designer/generate.h"

#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <future>
#include <new>

#include "bitmap/bitmap.h"
#include "bitmap/interrupt.h"
#include "designer/frame_colours.h"
#include "designer/ini_templates.h"
#include "designer/preview_jpeg.h"
#include "designer/scrim.h"
#include "designer/theme_name.h"
#include "designer/work_lock.h"
#include "platform/convert/decoders.h"
#include "platform/convert/encoders.h"
#include "platform/file.h"
#include "platform/ini.h"
#include "platform/printable.h"
#include "platform/staging.h"
#include "platform/threads.h"
#include "platform/zip.h"

namespace nerav::designer {
namespace {

// Quality, optimised coding and smoothing of the preview JPEG.
constexpr int kJpegQuality = 100;
constexpr bool kJpegOptimise = true;
constexpr int kJpegSmoothing = 5;

GenerateOutcome Failed(DraftFailure why) {
  return {.failure = std::move(why)};
}

GenerateOutcome Failed(DraftProblem problem) {
  return Failed(DraftFailure{.problem = problem});
}

// A step on a file or folder that failed with the errno `error`.
DraftFailure FailedOn(DraftProblem problem, std::string path, int error) {
  return {.problem = problem, .path = std::move(path), .error = error};
}

std::optional<DraftFailure> MakeWorkingFolders(const WorkPaths& paths) {
  for (const std::string& folder :
       {paths.TempFolder(), paths.PrepareFolder(), paths.ReleaseFolder()}) {
    int error = 0;
    if (!platform::MakeFolders(folder, &error)) {
      return FailedOn(DraftProblem::kCannotCreateFolder, folder, error);
    }
  }
  return std::nullopt;
}

// The bytes of the preview JPEG: the picture scaled to the preview's height and cut for the
// alignment, or what failed.
struct PreviewJpeg {
  std::optional<Bytes> bytes;
  DraftFailure failure;
};

PreviewJpeg MakePreviewJpeg(const Picture& source, Alignment alignment) {
  Bitmap picture;
  if (auto why = MakePreviewStrip(source, alignment, picture)) return {.failure = *why};
  const std::optional<Picture> strip = platform::convert::DecodeBmp(picture.ToBmpBytes());
  std::optional<Bytes> jpeg;
  if (strip) {
    jpeg = platform::convert::EncodeJpeg(
        *strip, {.quality = kJpegQuality, .optimise = kJpegOptimise, .smoothing = kJpegSmoothing});
  }
  if (!jpeg) return {.failure = {.problem = DraftProblem::kCannotEncodeJpeg}};
  return {.bytes = std::move(jpeg)};
}

std::span<const std::uint8_t> AsBytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Writes the package's two files into the prepare folder, where the user may look at them.
// They are working copies (`nerav make` removes them after success): an earlier copy is
// removed before the new one takes its name, so that the system need not put the new data on
// disk before the rename returns, as ext4 does when a rename replaces a file.
std::optional<DraftFailure> WritePrepareFiles(const WorkPaths& paths,
                                              std::span<const std::uint8_t> png,
                                              std::string_view ini) {
  for (const auto& [path, bytes] :
       {std::pair{paths.PreparedPng(), png}, std::pair{paths.PreparedIni(), AsBytes(ini)}}) {
    platform::ReplacingWriter writer(path);
    if (writer.Write(bytes) && writer.Close()) {
      platform::DeleteFile(path);
      if (writer.Commit()) continue;
    }
    return FailedOn(DraftProblem::kCannotWrite, path, writer.Error());
  }
  return std::nullopt;
}

// The package from memory, written into the staging folder under the name of `package`, which
// failures name.
std::optional<DraftFailure> WritePackage(platform::Staging& staging, const std::string& package,
                                         std::span<const std::uint8_t> png, std::string_view ini) {
  const std::string name = std::filesystem::path(package).filename().string();
  const int fd = staging.Create(name);
  if (fd < 0) return FailedOn(DraftProblem::kCannotWrite, package, staging.Error());
  const platform::ZipEntry entries[] = {{"overlay.ini", AsBytes(ini)}, {"overlay.png", png}};
  platform::ZipFailure zipFailure;
  const bool packed = platform::WriteZip(entries, fd, &zipFailure);
  const int closeError = close(fd) == 0 ? 0 : errno;
  if (!packed) {
    return DraftFailure{.problem = DraftProblem::kCannotPack,
                        .path = package,
                        .value = zipFailure.zipError,
                        .error = zipFailure.systemError};
  }
  if (closeError != 0) return FailedOn(DraftProblem::kCannotWrite, package, closeError);
  return std::nullopt;
}

// The steps of BuildPackage once the options passed and the lock is held.
GenerateOutcome BuildLocked(const DesignerOptions& options, const WorkPaths& paths,
                            const Picture& unshaded) {
  const Picture picture = WithScrim(unshaded, options.texts.scrim);
  GenerateOutcome outcome{.package = paths.Package(options.name),
                          .preview = paths.PreviewJpeg(options.name)};
  // The preview JPEG is made on a second thread while the PNG's rows are compressed, which
  // leaves the other core idle.
  std::packaged_task<PreviewJpeg()> previewTask(
      [&picture, alignment = options.alignment] { return MakePreviewJpeg(picture, alignment); });
  std::future<PreviewJpeg> preview = previewTask.get_future();
  const auto besidePng = [&previewTask] { previewTask(); };
  const std::optional<Bytes> png =
      options.png == PngCompression::kFast
          ? platform::convert::EncodePngFast(picture, besidePng)
          : platform::convert::EncodePng(picture, platform::convert::kDefaultPngLevel, besidePng);
  if (!png) return Failed(DraftProblem::kCannotEncodePng);
  if (InterruptRequested()) return Failed(DraftProblem::kInterrupted);
  outcome.pngBytes = png->size();
  const std::string ini = OverlayIniText(options);
  // Both files are written under their final names in a private folder of release/, and take
  // their places together at the end.
  platform::Staging staging(paths.ReleaseFolder());
  if (!staging.IsReady()) {
    return Failed(FailedOn(DraftProblem::kCannotWrite, staging.FailedPath(), staging.Error()));
  }
  const std::string packageName = options.name + ".vxtheme";
  const std::string previewName = options.name + ".jpg";
  // The prepare files are written on the second thread while this one packs.
  std::future<std::optional<DraftFailure>> prepared = platform::StartBeside(
      [&paths, png = std::span<const std::uint8_t>(*png), ini = std::string_view(ini)] {
        return WritePrepareFiles(paths, png, ini);
      });
  const std::optional<DraftFailure> packed = WritePackage(staging, outcome.package, *png, ini);
  std::optional<DraftFailure> failure = prepared.get();
  if (!failure) failure = packed;
  PreviewJpeg jpeg = preview.get();
  if (failure) return Failed(*failure);
  if (!jpeg.bytes) return Failed(jpeg.failure);
  if (!staging.Write(previewName, *jpeg.bytes)) {
    return Failed(FailedOn(DraftProblem::kCannotWrite, outcome.preview, staging.Error()));
  }
  if (InterruptRequested()) return Failed(DraftProblem::kInterrupted);
  const std::string names[] = {packageName, previewName};
  if (!staging.Commit(names)) {
    return Failed(FailedOn(DraftProblem::kCannotReplace, staging.FailedPath(), staging.Error()));
  }
  return outcome;
}

std::string Absolute(const std::string& path) {
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(path, error);
  return error ? path : absolute.lexically_normal().string();
}

}  // namespace

std::string OverlayIniText(const DesignerOptions& options) {
  const std::span<const std::uint8_t> form = IniTemplate(options.texts.Dark());
  std::string text(form.begin(), form.end());
  const std::string code = std::to_string(AlignmentCode(options.alignment));
  const std::string left = std::to_string(options.stretchLeft);
  const std::string right = std::to_string(options.stretchRight);
  for (const auto& [key, value] : {std::pair<std::string_view, std::string_view>{"overlay", code},
                                   {"overlay_stretch_left", left},
                                   {"overlay_stretch_right", right}}) {
    text = platform::SetIniValueInText(text, "theme", key, value);
  }
  return SetColoursInIni(std::move(text), options.texts.Colours());
}

std::optional<DraftFailure> RefuseOptions(const DesignerOptions& options) {
  if (auto why = CheckThemeName(options.name)) return why;
  for (const auto& [width, side] :
       {std::pair{options.stretchLeft, Side::kLeft}, {options.stretchRight, Side::kRight}}) {
    if (width < 0 || width > kMaxStretch) {
      return DraftFailure{.problem = DraftProblem::kStretchNotWhole,
                          .text = std::to_string(width),
                          .side = side,
                          .limit = kMaxStretch};
    }
  }
  return std::nullopt;
}

GenerateOutcome BuildPackage(const DesignerOptions& options, const WorkPaths& paths,
                             const Picture& picture, const LockWait& wait) {
  if (auto why = RefuseOptions(options)) return Failed(*why);
  try {
    const WorkLock lock(paths, wait);
    if (!lock.Held()) return Failed(*lock.Failure());
    if (auto why = MakeWorkingFolders(paths)) return Failed(*why);
    RemoveLeftovers(paths);
    return BuildLocked(options, paths, picture);
  } catch (const std::bad_alloc&) {
    return Failed(DraftProblem::kOutOfMemory);
  }
}

GenerateOutcome GeneratePackage(const DesignerOptions& options, const WorkPaths& paths,
                                const Picture& picture, Desktop& desktop, const LockWait& wait) {
  GenerateOutcome outcome = BuildPackage(options, paths, picture, wait);
  if (outcome.failure) return outcome;
  const std::string package = Absolute(outcome.package);
  for (;;) {
    switch (desktop.AskAfterGeneration(InstallQuestion(package), std::string(kInstallTitle))) {
      case AfterGeneration::kInstall:
        if (!desktop.Open(package)) {
          outcome.notice = CouldNotOpen("The package", package, desktop.OpenFailure());
        }
        return outcome;
      case AfterGeneration::kOpenFolder: {
        const std::string folder = Absolute(paths.ReleaseFolder());
        if (desktop.Open(folder)) continue;  // the question stays
        outcome.notice = CouldNotOpen("The folder", folder, desktop.OpenFailure());
        return outcome;
      }
      case AfterGeneration::kClose:
        return outcome;
    }
  }
}

std::string CouldNotOpen(std::string_view what, const std::string& path, const std::string& cause) {
  return std::string(what) + " " + platform::Printable(path) + " could not be opened" +
         (cause.empty() ? std::string() : ": " + cause) + ".";
}

std::string InstallQuestion(std::string_view package) {
  return "生成成功！主题包已保存为：\n" + platform::Printable(package) + "\n现在安装这个主题吗？";
}

}  // namespace nerav::designer
