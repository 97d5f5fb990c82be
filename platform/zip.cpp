// Writing a ZIP archive from memory with libzip.
#include "platform/zip.h"

#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <filesystem>

#include "platform/file.h"
#include "platform/zip_file_target.h"
#include "platform/zip_stored_deflate.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Entries that are compressed already (PNG, JPEG …) gain next to nothing from Deflate's search
// for matches (0.06 % of a photo's PNG) at the cost of half a second: they are stored in Deflate
// stored blocks, level 0. Other entries get the library's default level.
constexpr std::array kCompressedExtensions = {".png", ".jpg", ".jpeg", ".gif", ".webp", ".zip"};

// An archive without entries: the end-of-central-directory record alone.
constexpr std::uint8_t kEmptyArchive[22] = {'P', 'K', 5, 6};

bool AlreadyCompressed(const std::string& name) {
  std::string extension = fs::path(name).extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return std::find(kCompressedExtensions.begin(), kCompressedExtensions.end(), extension) !=
         kCompressedExtensions.end();
}

bool Fail(std::string* error, std::string message) {
  if (error != nullptr) *error = std::move(message);
  return false;
}

bool AddEntry(zip_t* archive, const ZipEntry& entry, time_t modified) {
  const bool stored = AlreadyCompressed(entry.name);
  zip_source_t* source =
      stored ? StoredDeflateSource(archive, entry.bytes, modified)
             : zip_source_buffer(archive, entry.bytes.data(), entry.bytes.size(), 0);
  if (source == nullptr) return false;
  const zip_int64_t index = zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_GUESS);
  if (index < 0) {
    zip_source_free(source);
    return false;
  }
  zip_file_set_mtime(archive, static_cast<zip_uint64_t>(index), modified, 0);
  return stored || zip_set_file_compression(archive, static_cast<zip_uint64_t>(index),
                                            ZIP_CM_DEFLATE, 0) == 0;
}

// Adds the entries to the opened archive and writes it; false with `error` set when that fails.
bool Pack(zip_t* archive, std::span<const ZipEntry> entries, std::string* error) {
  const time_t modified = time(nullptr);
  for (const ZipEntry& entry : entries) {
    if (!AddEntry(archive, entry, modified)) {
      std::string message = "cannot add " + entry.name + ": " + zip_strerror(archive);
      zip_discard(archive);
      return Fail(error, std::move(message));
    }
  }
  if (zip_close(archive) != 0) {
    std::string message = zip_strerror(archive);
    zip_discard(archive);
    return Fail(error, std::move(message));
  }
  return true;
}

}  // namespace

bool WriteZip(std::span<const ZipEntry> entries, const std::string& path, std::string* error) {
  if (entries.empty()) {
    if (WriteWholeFile(path, kEmptyArchive)) return true;
    return Fail(error, "cannot write " + path);
  }
  int openError = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &openError);
  if (archive == nullptr) return Fail(error, "cannot create the archive " + path);
  return Pack(archive, entries, error);
}

bool WriteZip(std::span<const ZipEntry> entries, int fd, std::string* error) {
  if (entries.empty()) {
    if (pwrite(fd, kEmptyArchive, sizeof kEmptyArchive, 0) == sizeof kEmptyArchive) return true;
    return Fail(error, ErrorText(errno));
  }
  zip_error_t openError;
  zip_error_init(&openError);
  zip_source_t* target = FileTargetSource(fd, &openError);
  zip_t* archive =
      target != nullptr ? zip_open_from_source(target, ZIP_TRUNCATE, &openError) : nullptr;
  if (archive == nullptr) {
    if (target != nullptr) zip_source_free(target);
    std::string message =
        std::string("cannot create the archive: ") + zip_error_strerror(&openError);
    zip_error_fini(&openError);
    return Fail(error, std::move(message));
  }
  zip_error_fini(&openError);
  return Pack(archive, entries, error);
}

}  // namespace platform
