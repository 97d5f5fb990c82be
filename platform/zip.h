// Packing every file of a folder into a new ZIP archive.
#pragma once

#include <string>

namespace platform {

// Packs the files of `folder` into a new ZIP file at `destination`: entries at the root under
// their names, Deflate, a subfolder as a folder entry with its files. The archive is written
// beside the destination and renamed into place only when complete; on failure an earlier file
// at `destination` is left as it was and `error` (when given) says what failed.
bool ZipFolder(const std::string& folder, const std::string& destination,
               std::string* error = nullptr);

}  // namespace platform
