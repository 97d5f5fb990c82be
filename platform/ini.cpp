// Setting an INI value by editing the one line it lives on; every other byte stays as it was.
#include "platform/ini.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/file.h"

namespace platform {
namespace {

// One line of the file: [begin, end) holds its text, [end, next) its line end.
struct Line {
  std::size_t begin = 0;
  std::size_t end = 0;
  std::size_t next = 0;
};

// A CR before the LF is left out of the line text. For "a\r\nb" the lines are {0,1,3} and {3,4,4}.
// Empty text gives no lines, and a final newline adds no empty last line.
std::vector<Line> SplitLines(std::string_view text) {
  std::vector<Line> lines;
  std::size_t begin = 0;
  while (begin < text.size()) {
    const std::size_t newline = text.find('\n', begin);
    const std::size_t next = newline == std::string_view::npos ? text.size() : newline + 1;
    std::size_t end = newline == std::string_view::npos ? text.size() : newline;
    if (end > begin && text[end - 1] == '\r') --end;
    lines.push_back({begin, end, next});
    begin = next;
  }
  return lines;
}

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

char Lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Names are compared without regard to ASCII case, so "Main" matches "MAIN".
bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [](char x, char y) { return Lower(x) == Lower(y); });
}

// The name of a section header line, or nullopt for any other line.
std::optional<std::string_view> SectionName(std::string_view line) {
  line = Trim(line);
  if (line.empty() || line.front() != '[') return std::nullopt;
  const std::size_t close = line.find(']');
  if (close == std::string_view::npos) return std::nullopt;
  // Anything after ']' is ignored: "[ Main ] ; x" gives "Main". close is at least 1 because the
  // line starts with '['.
  return Trim(line.substr(1, close - 1));
}

bool IsComment(std::string_view line) {
  line = Trim(line);
  return !line.empty() && (line.front() == ';' || line.front() == '#');
}

// The file's own line end: that of its first line, CR LF when it has none.
std::string_view LineEndOf(std::string_view text, const std::vector<Line>& lines) {
  for (const Line& line : lines) {
    // A last line without a line end gives no evidence and is skipped.
    if (line.next == line.end) continue;
    return text.substr(line.end, line.next - line.end);
  }
  return "\r\n";
}

}  // namespace

std::string SetIniValueInText(std::string_view text, std::string_view section, std::string_view key,
                              std::string_view value) {
  const std::vector<Line> lines = SplitLines(text);
  const std::string_view eol = LineEndOf(text, lines);
  auto lineText = [&](const Line& line) { return text.substr(line.begin, line.end - line.begin); };

  std::string result;
  bool inSection = false;
  bool found = false;
  std::optional<std::size_t> insertAt;  // after the section's last line that is not blank
  std::string separator = "=";          // as the section's key lines write it
  for (const Line& line : lines) {
    const std::string_view current = lineText(line);
    // Every header resets inSection. A repeated matching section is entered again, and insertAt
    // moves to it.
    if (const auto name = SectionName(current)) {
      inSection = SameName(*name, section);
      if (inSection) insertAt = line.next;
      continue;
    }
    // Blank lines do not move insertAt, so a new key goes before the section's trailing blank
    // lines.
    if (!inSection || Trim(current).empty()) continue;
    insertAt = line.next;
    const std::size_t equals = current.find('=');
    if (IsComment(current) || equals == std::string_view::npos) continue;
    std::size_t valueStart = equals + 1;
    while (valueStart < current.size() && IsBlank(current[valueStart])) ++valueStart;
    std::size_t keyEnd = equals;
    while (keyEnd > 0 && IsBlank(current[keyEnd - 1])) --keyEnd;
    // Taken from every key line in the section, even a non-matching one: "name = x" gives " = ",
    // used for a new key.
    separator = std::string(current.substr(keyEnd, valueStart - keyEnd));
    if (!SameName(Trim(current.substr(0, equals)), key)) continue;
    // Replaces from the value's first non-blank character to the end of the line text, keeping the
    // line end. "key = old\r\n" with value "new" becomes "key = new\r\n".
    result.append(text.substr(0, line.begin + valueStart));
    result.append(value);
    result.append(text.substr(line.end));
    found = true;
    break;
  }
  if (!found) {
    const std::size_t at = insertAt.value_or(text.size());
    result.append(text.substr(0, at));
    // When the text ends without a newline, one is added before the new line.
    if (at > 0 && text[at - 1] != '\n') result.append(eol);
    // With no matching section, a header and the key are appended at the end of the file.
    if (!insertAt) result.append("[").append(section).append("]").append(eol);
    result.append(key).append(separator).append(value).append(eol);
    result.append(text.substr(at));
  }
  return result;
}

bool SetIniValue(const std::string& path, std::string_view section, std::string_view key,
                 std::string_view value) {
  const std::optional<Bytes> contents = ReadWholeFile(path);
  // A file that cannot be read gives false; no file is created.
  if (!contents) return false;
  const std::string result = SetIniValueInText(
      {reinterpret_cast<const char*>(contents->data()), contents->size()}, section, key, value);
  return WriteWholeFile(path,
                        {reinterpret_cast<const std::uint8_t*>(result.data()), result.size()});
}

}  // namespace platform
