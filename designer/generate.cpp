// Theme package generation: package, INI, preview JPEG, and the desktop steps after them.
#include "designer/generate.h"

#include <filesystem>
#include <future>
#include <new>
#include <system_error>

#include "bitmap/bitmap.h"
#include "designer/failures.h"
#include "designer/frame_colours.h"
#include "designer/ini_templates.h"
#include "designer/preview_jpeg.h"
#include "designer/scrim.h"
#include "designer/stretch_text.h"
#include "designer/work_lock.h"
#include "platform/convert/decoders.h"
#include "platform/convert/encoders.h"
#include "platform/file.h"
#include "platform/ini.h"
#include "platform/printable.h"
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
    return "the theme name \"" + platform::Printable(name) + "\" holds \"..\"";
  }
  for (const char c : name) {
    if (IsForbiddenInFileName(static_cast<unsigned char>(c))) {
      return "the theme name \"" + platform::Printable(name) +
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
    if (!platform::MakeFolders(folder)) {
      return "cannot create the folder " + platform::Printable(folder);
    }
  }
  return std::nullopt;
}

// The text of overlay.ini: the template of the tone with the alignment, the two stretch texts
// and the frame colours that differ from the template's set.
std::string IniText(const DesignerOptions& options) {
  const std::span<const std::uint8_t> form = IniTemplate(options.dark);
  std::string text(form.begin(), form.end());
  const std::string code = std::to_string(AlignmentCode(options.alignment));
  const std::string left = StretchForIni(options.stretchLeft);
  const std::string right = StretchForIni(options.stretchRight);
  for (const auto& [key, value] : {std::pair<std::string_view, std::string_view>{"overlay", code},
                                   {"overlay_stretch_left", left},
                                   {"overlay_stretch_right", right}}) {
    text = platform::SetIniValueInText(text, "theme", key, value);
  }
  return SetColoursInIni(std::move(text), options.FrameColours());
}

// The bytes of the preview JPEG: the picture scaled to the preview's height and cut for the
// alignment, or what failed.
struct PreviewJpeg {
  std::optional<Bytes> bytes;
  std::string failure;
};

PreviewJpeg MakePreviewJpeg(const Picture& source, int alignment) {
  Bitmap picture;
  if (auto why = ScaleToPreviewHeight(source, picture)) return {.failure = *why};
  if (!CutPreviewStrip(picture, alignment)) return {.failure = "cannot cut the preview strip"};
  const std::optional<Picture> strip = platform::convert::DecodeBmp(picture.ToBmpBytes());
  std::optional<Bytes> jpeg;
  if (strip) {
    jpeg = platform::convert::EncodeJpeg(
        *strip, {.quality = kJpegQuality, .optimise = kJpegOptimise, .smoothing = kJpegSmoothing});
  }
  if (!jpeg) return {.failure = "cannot encode the preview JPEG"};
  return {.bytes = std::move(jpeg)};
}

std::span<const std::uint8_t> AsBytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Writes the package's two files into the prepare folder, where the user may look at them.
// They are working copies (`nerav make` removes them after success): an earlier copy is
// removed before the new one takes its name, so that the system need not put the new data on
// disk before the rename returns, as ext4 does when a rename replaces a file.
std::optional<std::string> WritePrepareFiles(const WorkPaths& paths,
                                             std::span<const std::uint8_t> png,
                                             std::string_view ini) {
  for (const auto& [path, bytes] :
       {std::pair{paths.PreparedPng(), png}, std::pair{paths.PreparedIni(), AsBytes(ini)}}) {
    platform::ReplacingWriter writer(path);
    if (writer.Write(bytes) && writer.Close()) {
      platform::DeleteFile(path);
      if (writer.Commit()) continue;
    }
    return CannotWrite(path, writer.Error());
  }
  return std::nullopt;
}

// The package from memory, written beside its final name by `writer`.
std::optional<std::string> WritePackage(platform::ReplacingWriter& writer,
                                        const std::string& package,
                                        std::span<const std::uint8_t> png, std::string_view ini) {
  if (!writer.IsOpen()) return CannotWrite(package, writer.Error());
  const platform::ZipEntry entries[] = {{"overlay.ini", AsBytes(ini)}, {"overlay.png", png}};
  std::string zipError;
  if (!platform::WriteZip(entries, writer.Descriptor(), &zipError)) {
    return "cannot pack " + platform::Printable(package) + ": " + zipError;
  }
  return std::nullopt;
}

// The steps of BuildPackage once the options passed and the lock is held.
GenerateOutcome BuildLocked(const DesignerOptions& options, const WorkPaths& paths,
                            const Picture& unshaded) {
  const Picture picture = WithScrim(unshaded, options.scrim);
  GenerateOutcome outcome{.ok = true,
                          .package = paths.Package(options.name),
                          .preview = paths.PreviewJpeg(options.name)};
  // The preview JPEG is made on a second thread while the PNG's rows are compressed, which
  // leaves the other core idle.
  std::packaged_task<PreviewJpeg()> previewTask(
      [&picture, alignment = AlignmentCode(options.alignment)] {
        return MakePreviewJpeg(picture, alignment);
      });
  std::future<PreviewJpeg> preview = previewTask.get_future();
  const std::optional<Bytes> png = platform::convert::EncodePng(
      picture, platform::convert::kDefaultPngLevel, [&previewTask] { previewTask(); });
  if (!png) return Failed("cannot encode overlay.png");
  const std::string ini = IniText(options);
  platform::ReplacingWriter packageWriter(outcome.package);
  // The prepare files are written on the second thread while this one packs.
  std::future<std::optional<std::string>> prepared =
      std::async(std::launch::async, WritePrepareFiles, std::cref(paths),
                 std::span<const std::uint8_t>(*png), std::string_view(ini));
  const std::optional<std::string> packed = WritePackage(packageWriter, outcome.package, *png, ini);
  std::optional<std::string> failure = prepared.get();
  if (!failure) failure = packed;
  PreviewJpeg jpeg = preview.get();
  if (failure) return Failed(*failure);
  if (!jpeg.bytes) return Failed(jpeg.failure);
  platform::ReplacingWriter previewWriter(outcome.preview);
  if (!previewWriter.Write(*jpeg.bytes) || !previewWriter.Close()) {
    return Failed(CannotWrite(outcome.preview, previewWriter.Error()));
  }
  // Both files are complete: they take their names one right after the other.
  if (!packageWriter.Commit()) return Failed(CannotWrite(outcome.package, packageWriter.Error()));
  if (!previewWriter.Commit()) return Failed(CannotWrite(outcome.preview, previewWriter.Error()));
  return outcome;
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

GenerateOutcome BuildPackage(const DesignerOptions& options, const WorkPaths& paths,
                             const Picture& picture) {
  if (auto why = RefuseOptions(options)) return Failed(*why);
  try {
    const WorkLock lock(paths);
    if (!lock.Held()) return Failed(lock.Failure());
    if (auto why = MakeWorkingFolders(paths)) return Failed(*why);
    RemoveLeftovers(paths);
    return BuildLocked(options, paths, picture);
  } catch (const std::bad_alloc&) {
    return Failed(kNoMemory);
  } catch (const std::system_error&) {
    // The only system error here is a second thread that could not start: the process has no
    // room for its stack.
    return Failed(kNoMemory);
  }
}

GenerateOutcome GeneratePackage(const DesignerOptions& options, const WorkPaths& paths,
                                const Picture& picture, Desktop& desktop) {
  GenerateOutcome outcome = BuildPackage(options, paths, picture);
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
