// Choosing the window's working folder.
#include "designer/work_folder.h"

#include <filesystem>

namespace nerav::designer {
namespace {

namespace fs = std::filesystem;

bool SameFolder(std::string_view a, std::string_view b) {
  // Normalising and then appending an empty element gives each path one trailing separator, so
  // "/home/u", "/home/u/" and "/home/u/./" compare equal; links are not resolved.
  return fs::path(a).lexically_normal() / "" == fs::path(b).lexically_normal() / "";
}

// The value of XDG_PICTURES_DIR in user-dirs.dirs: "$HOME/…" or an absolute path, quoted.
std::optional<std::string> FromUserDirs(std::string_view home, std::string_view text) {
  constexpr std::string_view kKey = "XDG_PICTURES_DIR=\"";
  // Each matching line overwrites found, so the last usable one wins. Lines without a closing
  // quote, or whose value is neither $HOME-based nor absolute, are skipped.
  std::optional<std::string> found;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (!line.starts_with(kKey)) continue;
    line.remove_prefix(kKey.size());
    const std::size_t quote = line.find('"');
    if (quote == std::string_view::npos) continue;
    line = line.substr(0, quote);
    if (line.starts_with("$HOME")) {
      // The 5 skips "$HOME": with home "/home/u", "$HOME/Pictures" gives "/home/u/Pictures".
      found = std::string(home) + std::string(line.substr(5));
    } else if (line.starts_with('/')) {
      found = std::string(line);
    }
  }
  return found;
}

}  // namespace

std::string PicturesFolder(std::string_view home, std::optional<std::string_view> variable,
                           std::string_view userDirs) {
  std::optional<std::string> folder;
  // A relative value in the environment is ignored, and the search falls through to the file's
  // text.
  if (variable && variable->starts_with('/')) folder = std::string(*variable);
  if (!folder) folder = FromUserDirs(home, userDirs);
  if (!folder || SameFolder(*folder, home)) {
    folder = (fs::path(home) / "Pictures").string();
  }
  return *folder;
}

bool IsChosenStartFolder(std::string_view current, std::string_view home) {
  // An empty current folder never counts as chosen.
  return !current.empty() && !SameFolder(current, "/") && !SameFolder(current, home);
}

std::string ChooseWorkFolder(std::string_view current, std::string_view home,
                             std::string_view remembered, std::string_view picturesFolder) {
  if (IsChosenStartFolder(current, home)) return std::string(current);
  if (!remembered.empty()) return std::string(remembered);
  // The trailing slash is added only here: "/home/u/Pictures" gives "/home/u/Pictures/Nerav/",
  // while current and remembered are returned as given.
  return (fs::path(picturesFolder) / "Nerav").string() + "/";
}

}  // namespace nerav::designer
