// Small files the program keeps between runs in the user's cache folder.
#include "platform/cache_file.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <span>

#include "platform/file.h"

namespace platform {
namespace {

// Only an absolute path counts: an unset variable, an empty value or a relative path all give "",
// so the folder is never resolved against the working directory.
std::string AbsoluteVariable(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && value[0] == '/' ? value : "";
}

}  // namespace

std::string CacheFolder() {
  std::string base = AbsoluteVariable("XDG_CACHE_HOME");
  // With XDG_CACHE_HOME unset or relative and HOME=/home/u, the folder is /home/u/.cache/nerav/.
  if (base.empty()) {
    const std::string home = AbsoluteVariable("HOME");
    if (home.empty()) return "";
    base = home + "/.cache";
  }
  return base + "/nerav/";
}

std::optional<std::string> ReadCacheFile(std::string_view name, std::size_t largest) {
  const std::string folder = CacheFolder();
  if (folder.empty()) return std::nullopt;
  const std::string path = folder + std::string(name);
  std::error_code error;
  // The size is checked before reading so an oversized file is never loaded; these error_code
  // overloads do not throw, and any error gives nullopt.
  if (!std::filesystem::is_regular_file(path, error) ||
      std::filesystem::file_size(path, error) > largest || error) {
    return std::nullopt;
  }
  const std::optional<Bytes> bytes = ReadWholeFile(path);
  // Checked again because the file can grow between the size check and the read.
  if (!bytes || bytes->size() > largest) return std::nullopt;
  return std::string(bytes->begin(), bytes->end());
}

bool CacheWritable() {
  const std::string folder = CacheFolder();
  if (folder.empty()) return false;
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  // Creating files in the folder needs both write and search permission on it.
  return !error && access(folder.c_str(), W_OK | X_OK) == 0;
}

bool WriteCacheFile(std::string_view name, std::string_view text) {
  const std::string folder = CacheFolder();
  // CacheWritable makes the folder when it is missing, so the write has somewhere to go.
  if (folder.empty() || !CacheWritable()) return false;
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  return WriteWholeFile(folder + std::string(name), std::span(bytes, text.size()));
}

}  // namespace platform
