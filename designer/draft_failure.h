// Why a theme draft refused a change or could not make a package: a typed value carrying the
// names and numbers that explain it (never a sentence). It is put into words only where it is
// shown: by the window in its language (failure_text.h), by the command line in English
// (DescribeFailure) or with the window's sentence under a Chinese locale.
#pragma once

#include <cstdint>
#include <string>

#include "platform/picture_file.h"

namespace nerav::designer {

enum class DraftProblem {
  kNoPicture,                 // nothing was opened yet
  kPictureUnreadable,         // path, readStatus
  kStretchNotWhole,           // side, text: not a whole number from 0 to limit
  kNameEmpty,                 //
  kNameTooLong,               // limit: the most bytes a name may have
  kNameHoldsDots,             // text: the name
  kNameForbiddenCharacter,    // text: the name
  kCannotScale,               // value: the width asked for, limit: the widest it may be
  kTopRowBelowPicture,        // value: the top row, limit: the scaled picture's rows
  kLeftColumnPastPicture,     // value: the first column, limit: the scaled picture's columns
  kPackageUnreadable,         // path: missing, not a regular file or unreadable
  kPackageDamaged,            // path: not a ZIP archive, or a damaged one
  kPackageTooLarge,           // path, text: the entry that is too large
  kPackageOtherEntries,       // path, text: an entry that is not overlay.png or overlay.ini
  kPackageIniUnreadable,      // path, text: the key that is missing or malformed
  kPackagePictureUnreadable,  // path, readStatus: overlay.png could not be decoded
  kOutOfMemory,               //
  // The steps of building a package (path: the file or folder concerned, error: the errno of
  // the system call that failed, 0 when none is known).
  kCannotCreateFolder,   // path, error: a working folder
  kCannotWrite,          // path, error: the working picture, a prepare file, the package or
                         // the preview JPEG being written
  kCannotReplace,        // path, error: the package or the preview JPEG taking its name
  kCannotEncodePng,      // overlay.png could not be made
  kCannotPack,           // path: the package, error, value: libzip's error code (0: none)
  kPreviewTooWide,       // value, limit: the picture's columns and rows, too wide for the strip
  kCannotCutPreview,     // the preview strip could not be made
  kCannotEncodeJpeg,     // the preview JPEG could not be made
  kCannotUseFolder,      // path: the release folder, error: the lock file cannot be made there
  kCannotLock,           // path: the lock file, error
  kLockTimedOut,         // path: the working folders' place, value: the holder's process id (0:
                         // unknown), limit: the seconds waited
  kLockWaitInterrupted,  // an interruption request ended the wait for the lock
  kInterrupted,          // an interruption request stopped the build; nothing was replaced
};

// The stretch width concerned.
enum class Side { kLeft, kRight };

struct DraftFailure {
  DraftProblem problem = DraftProblem::kNoPicture;
  std::string path;  // the file concerned
  std::string text;  // the text refused, or the entry or key concerned
  Side side = Side::kLeft;
  std::int64_t value = 0;
  std::int64_t limit = 0;
  platform::PictureReadStatus readStatus = platform::PictureReadStatus::kUnreadable;
  int error = 0;  // the system's errno, where the problem says so
  bool operator==(const DraftFailure&) const = default;
};

// One English line for the failure, names from outside shown with their control characters
// escaped: what `nerav make` prints.
std::string DescribeFailure(const DraftFailure& failure);

}  // namespace nerav::designer
