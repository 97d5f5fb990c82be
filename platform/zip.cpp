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

bool Fail(ZipFailure* failure, ZipFailure what) {
  if (failure != nullptr) *failure = what;
  return false;
}

// libzip's error as a ZipFailure.
ZipFailure FailureOf(const zip_error_t* error) {
  return {
      .zipError = zip_error_code_zip(error),
      .systemError = zip_error_system_type(error) == ZIP_ET_SYS ? zip_error_code_system(error) : 0};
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

// Adds the entries to the opened archive and writes it; false with `failure` set when that fails.
bool Pack(zip_t* archive, std::span<const ZipEntry> entries, ZipFailure* failure) {
  const time_t modified = time(nullptr);
  bool added = true;
  for (const ZipEntry& entry : entries) {
    added = added && AddEntry(archive, entry, modified);
  }
  if (added && zip_close(archive) == 0) return true;
  const ZipFailure what = FailureOf(zip_get_error(archive));
  zip_discard(archive);
  return Fail(failure, what);
}

}  // namespace

bool WriteZip(std::span<const ZipEntry> entries, const std::string& path, ZipFailure* failure) {
  if (entries.empty()) {
    int error = 0;
    if (WriteWholeFile(path, kEmptyArchive, &error)) return true;
    return Fail(failure, {.systemError = error});
  }
  int openError = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &openError);
  if (archive == nullptr) {
    zip_error_t error;
    zip_error_init_with_code(&error, openError);
    const ZipFailure what = FailureOf(&error);
    zip_error_fini(&error);
    return Fail(failure, what);
  }
  return Pack(archive, entries, failure);
}

bool WriteZip(std::span<const ZipEntry> entries, int fd, ZipFailure* failure) {
  if (entries.empty()) {
    if (pwrite(fd, kEmptyArchive, sizeof kEmptyArchive, 0) == sizeof kEmptyArchive) return true;
    return Fail(failure, {.systemError = errno});
  }
  zip_error_t openError;
  zip_error_init(&openError);
  zip_source_t* target = FileTargetSource(fd, &openError);
  zip_t* archive =
      target != nullptr ? zip_open_from_source(target, ZIP_TRUNCATE, &openError) : nullptr;
  const ZipFailure what = FailureOf(&openError);
  zip_error_fini(&openError);
  if (archive == nullptr) {
    if (target != nullptr) zip_source_free(target);
    return Fail(failure, what);
  }
  return Pack(archive, entries, failure);
}

std::string DescribeZipFailure(const ZipFailure& failure) {
  if (failure.systemError != 0) return ErrorText(failure.systemError);
  zip_error_t error;
  zip_error_init_with_code(&error, failure.zipError);
  std::string text = zip_error_strerror(&error);
  zip_error_fini(&error);
  return text;
}

}  // namespace platform
