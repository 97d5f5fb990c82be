// Why a theme draft refused a change or could not make a package: a typed value carrying the
// names and numbers that explain it. The window puts it into its own language; the command line
// says it in English (DescribeFailure).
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
  kBuildFailed,               // text: the generation's own one-line account of the failed step
};

// The stretch width concerned.
enum class Side { kLeft, kRight };

struct DraftFailure {
  DraftProblem problem = DraftProblem::kNoPicture;
  std::string path;  // the file concerned
  std::string text;  // the text refused, the entry or key concerned, or the step's account
  Side side = Side::kLeft;
  std::int64_t value = 0;
  std::int64_t limit = 0;
  platform::PictureReadStatus readStatus = platform::PictureReadStatus::kUnreadable;
  bool operator==(const DraftFailure&) const = default;
};

// One English line for the failure, names from outside shown with their control characters
// escaped: what `nerav make` prints.
std::string DescribeFailure(const DraftFailure& failure);

}  // namespace nerav::designer
