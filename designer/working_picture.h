// The working picture: a picture file decoded once into memory, as a drop or `nerav make` does,
// and the working BMP temp/temp.bmp written from it.
#pragma once

#include <optional>
#include <string>

#include "designer/options.h"
#include "platform/convert/canvas.h"
#include "platform/picture_file.h"

namespace nerav::designer {

using Picture = platform::convert::Canvas;

// A picture file read into memory, or why it could not be.
struct PictureImport {
  std::optional<Picture> picture;
  platform::PictureReadStatus status = platform::PictureReadStatus::kUnreadable;
};

// Reads and decodes the picture file (regular files only; nothing is written).
PictureImport ReadWorkingPicture(const std::string& file);

// Writes the picture as the working BMP, creating temp/ when missing; nullopt on success, else
// what failed. A failed write leaves an earlier working BMP as it was. The working BMP is a
// copy for the user: the program never reads it back.
std::optional<std::string> WriteWorkingBmp(const Picture& picture, const WorkPaths& paths);

// Removes the working BMP and the two prepare files, then temp/prepare/ and temp/ when that
// leaves them empty (`nerav make` after success, unless told to keep them).
void RemoveWorkingFiles(const WorkPaths& paths);

}  // namespace nerav::designer
