// Writing a ZIP archive from entries held in memory.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace platform {

// One file of an archive: its name at the archive's root and its bytes (which must outlive
// the call that packs them).
struct ZipEntry {
  std::string name;
  std::span<const std::uint8_t> bytes;
};

// Why an archive could not be written: libzip's error code (ZIP_ER_…, 0 when libzip said
// nothing) and the system's errno behind it (0 when none).
struct ZipFailure {
  int zipError = 0;
  int systemError = 0;
};

// Writes a ZIP file at `path` holding exactly the entries, in their order, each deflated or
// stored, whichever is smaller (a PNG or JPEG is stored: it is compressed already), marked as
// a Unix file with the mode 0644. Any
// file at `path` is replaced; callers wanting an earlier archive kept write beside it and
// rename (see ReplacingWriter). False with `failure` (when given) set when packing fails.
bool WriteZip(std::span<const ZipEntry> entries, const std::string& path,
              ZipFailure* failure = nullptr);
// The same archive written into `fd`, an open, empty regular file that the caller keeps (to
// close and rename): no temporary file beside it, and the system starts writing the data to
// disk as it arrives, so that a rename replacing an earlier file has little left to flush.
bool WriteZip(std::span<const ZipEntry> entries, int fd, ZipFailure* failure = nullptr);

// The failure in English: the system's words for its errno when there is one, else libzip's.
std::string DescribeZipFailure(const ZipFailure& failure);

}  // namespace platform
