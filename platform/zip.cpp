// Packing a folder into a ZIP file with libzip, written beside the destination and renamed in.
#include "platform/zip.h"

#include <zip.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <vector>

#include "platform/file.h"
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

bool AlreadyCompressed(const fs::path& path) {
  std::string extension = path.extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return std::find(kCompressedExtensions.begin(), kCompressedExtensions.end(), extension) !=
         kCompressedExtensions.end();
}

bool Fail(std::string* error, std::string message) {
  if (error != nullptr) *error = std::move(message);
  return false;
}

struct Entry {
  std::string name;  // relative, '/'-separated
  fs::path path;
  bool folder = false;
};

// Every file and subfolder under the folder, sorted by name so that archives are repeatable.
std::optional<std::vector<Entry>> ListEntries(const fs::path& folder) {
  std::error_code code;
  std::vector<Entry> entries;
  for (fs::recursive_directory_iterator it(folder, code), end; !code && it != end;
       it.increment(code)) {
    const fs::file_status status = it->status(code);
    if (code) break;
    const std::string name = it->path().lexically_relative(folder).generic_string();
    if (fs::is_directory(status))
      entries.push_back({name, it->path(), true});
    else if (fs::is_regular_file(status))
      entries.push_back({name, it->path(), false});
  }
  if (code) return std::nullopt;
  std::sort(entries.begin(), entries.end(),
            [](const Entry& a, const Entry& b) { return a.name < b.name; });
  return entries;
}

bool AddEntry(zip_t* archive, const Entry& entry) {
  if (entry.folder) return zip_dir_add(archive, entry.name.c_str(), ZIP_FL_ENC_GUESS) >= 0;
  const bool stored = AlreadyCompressed(entry.path);
  zip_source_t* source = stored ? StoredDeflateSource(archive, entry.path.string())
                                : zip_source_file(archive, entry.path.c_str(), 0, -1);
  if (source == nullptr) return false;
  const zip_int64_t index = zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_GUESS);
  if (index < 0) {
    zip_source_free(source);
    return false;
  }
  return stored || zip_set_file_compression(archive, static_cast<zip_uint64_t>(index),
                                            ZIP_CM_DEFLATE, 0) == 0;
}

}  // namespace

bool ZipFolder(const std::string& folder, const std::string& destination, std::string* error) {
  std::error_code code;
  if (!fs::is_directory(folder, code)) return Fail(error, "no folder " + folder);
  const std::optional<std::vector<Entry>> entries = ListEntries(folder);
  if (!entries) return Fail(error, "cannot list the folder " + folder);

  ReplacingWriter writer(destination);
  if (!writer.IsOpen()) return Fail(error, "cannot write beside " + destination);
  if (entries->empty()) {
    if (writer.Write(kEmptyArchive) && writer.Commit()) return true;
    return Fail(error, "cannot write " + destination);
  }
  int openError = 0;
  zip_t* archive = zip_open(writer.TemporaryPath().c_str(), ZIP_CREATE | ZIP_TRUNCATE, &openError);
  if (archive == nullptr) return Fail(error, "cannot create the archive " + destination);
  for (const Entry& entry : *entries) {
    if (!AddEntry(archive, entry)) {
      std::string message = "cannot add " + entry.name + ": " + zip_strerror(archive);
      zip_discard(archive);
      return Fail(error, std::move(message));
    }
  }
  if (zip_close(archive) != 0) {
    std::string message = "cannot write " + destination + ": " + zip_strerror(archive);
    zip_discard(archive);
    return Fail(error, std::move(message));
  }
  if (!writer.Commit()) return Fail(error, "cannot replace " + destination);
  return true;
}

}  // namespace platform
