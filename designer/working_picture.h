// The working picture: a picture file decoded once into memory, as a drop or `nerav make` does,
// and the working BMP temp/temp.bmp written from it.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "designer/draft_failure.h"
#include "designer/options.h"
#include "platform/convert/decoded_picture.h"
#include "platform/file.h"
#include "platform/picture_file.h"

namespace nerav::designer {

using Picture = platform::convert::DecodedPicture;

// A picture file read into memory, or why it could not be.
struct PictureImport {
  std::optional<Picture> picture;
  platform::PictureReadStatus status = platform::PictureReadStatus::kUnreadable;
};

// Reads and decodes the picture file (regular files only; nothing is written).
PictureImport ReadWorkingPicture(const std::string& file);

// Writes the picture as the working BMP, creating temp/ when missing; nullopt on success, else
// what failed (the lock's failure, kCannotCreateFolder or kCannotWrite). A failed write leaves an
// earlier working BMP as it was. The working BMP is a copy for the user: the program never reads it
// back.
std::optional<DraftFailure> WriteWorkingBmp(const Picture& picture, const WorkPaths& paths);

// The working files (the working BMP and the two prepare files) as they are at one moment.
struct WorkingFiles {
  std::array<std::optional<platform::FileIdentity>, 3> identities;
};
WorkingFiles SeeWorkingFiles(const WorkPaths& paths);
// Whether `file` is one of the working files.
bool IsWorkingFile(const WorkingFiles& seen, const std::string& file);

// Removes the working files that were written since `before` was seen (by a run that held the
// WorkLock all along, so by that run), then temp/prepare/ and temp/ when that leaves them empty:
// `nerav make` after its run, unless told to keep them. Files it did not write, such as those an
// earlier run kept, stay.
void RemoveWorkingFiles(const WorkPaths& paths, const WorkingFiles& before);

}  // namespace nerav::designer
