// Small files the program keeps between runs in the user's cache folder:
// $XDG_CACHE_HOME/nerav/, else ~/.cache/nerav/ (a relative XDG_CACHE_HOME or HOME is ignored).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The cache folder's path ending in '/', or "" when neither variable gives an absolute one.
std::string CacheFolder();

// The text of the cache file `name`, or nullopt when there is none, it cannot be read or it is
// larger than `largest` bytes.
std::optional<std::string> ReadCacheFile(std::string_view name, std::size_t largest);

// True when the cache folder exists or could be made, and files can be written in it.
bool CacheWritable();

// Replaces the cache file `name` with `text`, completely or not at all.
bool WriteCacheFile(std::string_view name, std::string_view text);

}  // namespace platform
