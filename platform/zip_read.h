// Reading the entries of a ZIP archive from outside (a theme package) into memory.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

enum class ZipReadStatus {
  kOk,
  kUnreadable,  // missing, not a regular file, or cannot be read
  kDamaged,     // not a ZIP archive, a damaged one, or an entry that does not unpack
  kTooLarge,    // an entry unpacks to more than the limit, or there are too many entries
};

struct ZipFileEntry {
  std::string name;
  std::vector<std::uint8_t> bytes;
};

struct ZipRead {
  ZipReadStatus status = ZipReadStatus::kUnreadable;
  std::vector<ZipFileEntry> entries;  // in the archive's order, when status is kOk
  std::string tooLarge;               // the entry that is too large
};

// Reads every entry of the archive at `path` (a regular file) whose size, unpacked, is at most
// `maxEntryBytes`; more than `maxEntries` entries count as too large. Every entry is checked
// against its CRC; nothing is written anywhere.
ZipRead ReadZipFile(const std::string& path, std::uint64_t maxEntryBytes, std::size_t maxEntries);

}  // namespace platform
