// Writing a ZIP archive from memory with libzip: each entry stored or deflated, whichever is
// smaller, with the mode 0644.
#include "platform/zip.h"

#include <libdeflate.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <vector>

#include "platform/file.h"
#include "platform/zip_file_target.h"

namespace platform {
namespace {

// Each entry gets the method that makes it smaller: Deflate for text, stored (method 0) for data
// that is compressed already (a PNG, a JPEG), where Deflate would only add its block headers.
// The choice is made on a sample: the first kProbeBytes are deflated quickly, and the entry is
// stored unless that saves at least 1 part in kProbeGainDivisor.
constexpr std::size_t kProbeBytes = 256 * 1024;
constexpr int kProbeLevel = 1;
constexpr std::size_t kProbeGainDivisor = 50;

// Regular files readable by all, writable by their owner, made on a Unix system.
constexpr zip_uint32_t kEntryMode = 0100644;
constexpr int kModeShift = 16;

// An archive without entries: the end-of-central-directory record alone.
constexpr std::uint8_t kEmptyArchive[22] = {'P', 'K', 5, 6};

struct FreeCompressor {
  void operator()(libdeflate_compressor* compressor) const {
    libdeflate_free_compressor(compressor);
  }
};

bool WorthDeflating(std::span<const std::uint8_t> bytes) {
  const std::span<const std::uint8_t> sample = bytes.first(std::min(bytes.size(), kProbeBytes));
  if (sample.empty()) return false;
  const std::unique_ptr<libdeflate_compressor, FreeCompressor> compressor(
      libdeflate_alloc_compressor(kProbeLevel));
  if (!compressor) return true;  // no memory to look: the library's default
  const std::size_t limit = sample.size() - sample.size() / kProbeGainDivisor;
  std::vector<std::uint8_t> out(limit);
  // 0 when the compressed sample does not fit below the limit.
  return libdeflate_deflate_compress(compressor.get(), sample.data(), sample.size(), out.data(),
                                     out.size()) != 0;
}

bool Fail(std::string* error, std::string message) {
  if (error != nullptr) *error = std::move(message);
  return false;
}

bool AddEntry(zip_t* archive, const ZipEntry& entry, time_t modified) {
  zip_source_t* source = zip_source_buffer(archive, entry.bytes.data(), entry.bytes.size(), 0);
  if (source == nullptr) return false;
  const zip_int64_t added = zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_GUESS);
  if (added < 0) {
    zip_source_free(source);
    return false;
  }
  const auto index = static_cast<zip_uint64_t>(added);
  zip_file_set_mtime(archive, index, modified, 0);
  const zip_int32_t method = WorthDeflating(entry.bytes) ? ZIP_CM_DEFLATE : ZIP_CM_STORE;
  return zip_set_file_compression(archive, index, method, 0) == 0 &&
         zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX,
                                          kEntryMode << kModeShift) == 0;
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
