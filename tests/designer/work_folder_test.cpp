// The window's working folder: the pictures folder from the environment or user-dirs.dirs,
// and which folder a start uses.
#include "designer/work_folder.h"

#include <gtest/gtest.h>

namespace nerav::test {
namespace {

// Each case gives the variable (nullopt when unset), the user-dirs.dirs text and the expected
// folder for home /home/u: an absolute variable wins, a relative one is passed over, and $HOME/
// alone counts as unset.
TEST(PicturesFolder, FromTheEnvironmentThenUserDirsThenPictures) {
  // $HOME in an entry stands for the home folder passed in, so this text gives /home/u/图片.
  const std::string userDirs =
      "# This file is written by xdg-user-dirs-update\n"
      "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
      "XDG_PICTURES_DIR=\"$HOME/图片\"\n";
  const struct {
    std::optional<std::string_view> variable;
    std::string userDirs;
    std::string expected;
  } cases[] = {
      {"/data/photos", userDirs, "/data/photos"},
      {std::nullopt, userDirs, "/home/u/图片"},
      {std::nullopt, "XDG_PICTURES_DIR=\"/srv/pics\"\n", "/srv/pics"},
      {std::nullopt, "", "/home/u/Pictures"},
      {std::nullopt, "XDG_PICTURES_DIR=\"$HOME/\"\n", "/home/u/Pictures"},  // turned off
      {"relative/path", "", "/home/u/Pictures"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(designer::PicturesFolder("/home/u", c.variable, c.userDirs), c.expected)
        << c.userDirs;
  }
}

// A start from the home folder, with or without its trailing slash, or from the root goes to the
// remembered folder if any, else to Nerav under the pictures folder; any other current folder is
// kept, even over a remembered one.
TEST(ChooseWorkFolder, ALauncherStartGoesToThePicturesFolder) {
  const struct {
    std::string current;
    std::string remembered;
    std::string expected;
  } cases[] = {
      {"/home/u/projects/theme", "", "/home/u/projects/theme"},
      {"/home/u/projects/theme", "/home/u/other/", "/home/u/projects/theme"},
      {"/home/u", "", "/home/u/Pictures/Nerav/"},
      {"/home/u/", "", "/home/u/Pictures/Nerav/"},
      {"/", "", "/home/u/Pictures/Nerav/"},
      {"/home/u", "/home/u/other/", "/home/u/other/"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(designer::ChooseWorkFolder(c.current, "/home/u", c.remembered, "/home/u/Pictures"),
              c.expected)
        << c.current;
  }
}

}  // namespace
}  // namespace nerav::test
