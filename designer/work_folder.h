// Where the window keeps the user's files (its working folders temp/ and release/): the
// current folder when the program was started in one the user chose, else the pictures folder.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace nerav::designer {

// The user's pictures folder: XDG_PICTURES_DIR from the environment, else from the text of
// user-dirs.dirs (`XDG_PICTURES_DIR="$HOME/Pictures"`), else HOME/Pictures. A value naming
// the home folder itself (how a user turns the folder off) counts as none.
std::string PicturesFolder(std::string_view home, std::optional<std::string_view> variable,
                           std::string_view userDirs);

// Whether a folder the program was started in is one the user chose: not the root and not
// the home folder, which is where a desktop launcher starts programs.
bool IsChosenStartFolder(std::string_view current, std::string_view home);

// The working folder of the window: the start folder when the user chose it; else the folder
// the user last picked in the window (`remembered`, empty for none); else the pictures folder
// plus "Nerav/".
std::string ChooseWorkFolder(std::string_view current, std::string_view home,
                             std::string_view remembered, std::string_view picturesFolder);

}  // namespace nerav::designer
