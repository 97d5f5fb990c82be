// Setting one value of an INI file, or of INI text in memory, in place.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// Sets `key` in `[section]` of the file to `value`, keeping every other byte of the file (line
// ends, comments, blank lines, encoding). A missing key or section is added. False when the
// file cannot be read or written.
bool SetIniValue(const std::string& path, std::string_view section, std::string_view key,
                 std::string_view value);

// The same edit on INI text held in memory: the text with the value set.
std::string SetIniValueInText(std::string_view text, std::string_view section, std::string_view key,
                              std::string_view value);

}  // namespace platform
