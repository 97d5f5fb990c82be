// Reading a ZIP archive through libzip, from a copy of the file in memory.
#include "platform/zip_read.h"

#include <zip.h>

#include <memory>

#include "platform/file.h"

namespace platform {
namespace {

// Deleter for the archive handle: zip_discard closes it without writing anything back, which suits
// an archive opened read-only.
struct CloseArchive {
  void operator()(zip_t* archive) const { zip_discard(archive); }
};
// Deleter that closes the opened entry on every return path of ReadEntry, including the early
// failures.
struct CloseEntry {
  void operator()(zip_file_t* file) const { zip_fclose(file); }
};

// Reads entry `index` whole into `entry`; false when it does not unpack to its stated size.
bool ReadEntry(zip_t* archive, zip_uint64_t index, std::uint64_t size, ZipFileEntry& entry) {
  const std::unique_ptr<zip_file_t, CloseEntry> file(zip_fopen_index(archive, index, 0));
  if (!file) return false;
  // The buffer is sized from the size the archive states. The loop then stops early on a read of
  // zero or less, so an entry that unpacks to fewer bytes, or fails part way, is refused.
  entry.bytes.resize(static_cast<std::size_t>(size));
  std::uint64_t at = 0;
  while (at < size) {
    const zip_int64_t got = zip_fread(file.get(), entry.bytes.data() + at, size - at);
    if (got <= 0) return false;
    at += static_cast<std::uint64_t>(got);
  }
  // One more read must return 0. Any extra byte means the entry unpacks to more than its stated
  // size.
  std::uint8_t more = 0;
  return zip_fread(file.get(), &more, 1) == 0;  // also where libzip checks the CRC
}

}  // namespace

ZipRead ReadZipFile(const std::string& path, std::uint64_t maxEntryBytes, std::size_t maxEntries) {
  ZipRead result;
  // On these two early returns the status stays kUnreadable, the default.
  if (!FileExists(path)) return result;
  const std::optional<Bytes> data = ReadWholeFile(path);
  if (!data) return result;
  // From here on, every early return reports kDamaged unless it sets another status.
  result.status = ZipReadStatus::kDamaged;
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* source = zip_source_buffer_create(data->data(), data->size(), 0, &error);
  if (source == nullptr) return result;
  // `archive` is declared after `data`, so it is destroyed first and the buffer source never
  // outlives the bytes it reads.
  const std::unique_ptr<zip_t, CloseArchive> archive(
      zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error));
  zip_error_fini(&error);
  if (!archive) {
    // A failed zip_open_from_source leaves the source with the caller, so it is freed here. On
    // success the archive owns it.
    zip_source_free(source);
    return result;
  }
  const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
  if (count < 0) return result;
  // The count is checked before any entry is unpacked, so too many entries are refused without
  // reading any of them.
  if (static_cast<std::uint64_t>(count) > maxEntries) {
    result.status = ZipReadStatus::kTooLarge;
    return result;
  }
  for (zip_uint64_t i = 0; i < static_cast<zip_uint64_t>(count); ++i) {
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive.get(), i, 0, &stat) != 0 || (stat.valid & ZIP_STAT_NAME) == 0 ||
        (stat.valid & ZIP_STAT_SIZE) == 0) {
      // Returns a fresh ZipRead, so entries read before this one are not handed back.
      return {.status = ZipReadStatus::kDamaged};
    }
    ZipFileEntry entry{.name = stat.name};
    // The stated size is checked before unpacking. With maxEntryBytes 1000, an entry of 1001 bytes
    // gives kTooLarge with its name in tooLarge.
    if (stat.size > maxEntryBytes) {
      return {.status = ZipReadStatus::kTooLarge, .tooLarge = entry.name};
    }
    if (!ReadEntry(archive.get(), i, stat.size, entry)) return {.status = ZipReadStatus::kDamaged};
    result.entries.push_back(std::move(entry));
  }
  result.status = ZipReadStatus::kOk;
  return result;
}

}  // namespace platform
