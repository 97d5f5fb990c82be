// The English lines of the draft's failures.
#include "designer/draft_failure.h"

#include "designer/preview_jpeg.h"
#include "platform/file.h"
#include "platform/printable.h"
#include "platform/zip.h"

namespace nerav::designer {
namespace {

// Wraps the text in double quotes after Printable has escaped its control characters, so a refused
// name that holds a line break still prints as one line.
std::string Quoted(const std::string& text) {
  return "\"" + platform::Printable(text) + "\"";
}

// The shared opening of the five package cases, so that each one names the file the same way: "the
// package PATH".
std::string Package(const DraftFailure& failure) {
  return "the package " + platform::Printable(failure.path);
}

// "ACTION PATH: CAUSE", the cause in the system's words (none when no errno is known).
std::string StepOnPath(const char* action, const DraftFailure& failure) {
  // The action string ends in its own space, so it joins the path directly. For example, "cannot
  // lock " and "/w/lock" give "cannot lock /w/lock".
  std::string line = action + platform::Printable(failure.path);
  // An error of 0 means no errno is known, and then the line stops at the path rather than ending
  // in a bare colon.
  if (failure.error != 0) line += ": " + platform::ErrorText(failure.error);
  return line;
}

// "another run (process PID)", or "another run" for the pid 0 (unknown): the run holding the
// working folders' lock.
std::string DescribeLockHolder(std::int64_t pid) {
  // For example, pid 4711 gives "another run (process 4711)" and pid 0 gives "another run".
  return pid == 0 ? "another run" : "another run (process " + std::to_string(pid) + ")";
}

}  // namespace

// One switch on the problem, in which each case reads only the fields that its problem fills.
// Limit and value are formatted as decimals up front, even for the cases that never use them.
std::string DescribeFailure(const DraftFailure& failure) {
  const std::string limit = std::to_string(failure.limit);
  const std::string value = std::to_string(failure.value);
  switch (failure.problem) {
    case DraftProblem::kNoPicture:
      return "no picture is open";
    case DraftProblem::kPictureUnreadable:
      return "cannot read the picture " + platform::Printable(failure.path) + ": " +
             platform::DescribePictureRead(failure.readStatus);
    case DraftProblem::kStretchNotWhole:
      // The side picks the word. For example, kRight with text "abc" and limit 200 gives: the
      // right stretch width "abc" is not a whole number from 0 to 200.
      return std::string("the ") + (failure.side == Side::kLeft ? "left" : "right") +
             " stretch width " + Quoted(failure.text) + " is not a whole number from 0 to " + limit;
    case DraftProblem::kNameEmpty:
      return "the theme name is empty";
    case DraftProblem::kNameTooLong:
      return "the theme name is longer than " + limit + " bytes";
    case DraftProblem::kNameHoldsDots:
      return "the theme name " + Quoted(failure.text) + " holds \"..\"";
    case DraftProblem::kNameForbiddenCharacter:
      return "the theme name " + Quoted(failure.text) +
             " holds a character a file name cannot hold (one of / \\ : * ? \" < > | or a "
             "control character)";
    case DraftProblem::kCannotScale:
      return "cannot scale the picture to " + value + " columns";
    case DraftProblem::kTopRowBelowPicture:
      // Limit is the scaled picture's row count, and this line states it as a count. For example,
      // value 300 and limit 240 give "the top row 300 lies below the picture, which has 240 rows".
      return "the top row " + value + " lies below the picture, which has " + limit + " rows";
    case DraftProblem::kLeftColumnPastPicture:
      return "the first column " + value + " lies right of the picture, which has " + limit +
             " columns";
    case DraftProblem::kPackageUnreadable:
      return "cannot read " + Package(failure) + ": no such file, or it cannot be opened";
    case DraftProblem::kPackageDamaged:
      return "cannot open " + Package(failure) + ": it is not a ZIP archive, or it is damaged";
    case DraftProblem::kPackageTooLarge:
      return "cannot open " + Package(failure) + ": its entry " + Quoted(failure.text) +
             " is too large";
    case DraftProblem::kPackageOtherEntries:
      return "cannot open " + Package(failure) + ": it holds " + Quoted(failure.text) +
             ", but a theme package holds only overlay.png and overlay.ini";
    case DraftProblem::kPackageIniUnreadable:
      return "cannot open " + Package(failure) + ": its overlay.ini has no readable " +
             failure.text;
    case DraftProblem::kPackagePictureUnreadable:
      return "cannot open " + Package(failure) + ": its overlay.png cannot be read (" +
             platform::DescribePictureRead(failure.readStatus) + ")";
    case DraftProblem::kOutOfMemory:
      return "not enough memory";
    case DraftProblem::kCannotCreateFolder:
      return StepOnPath("cannot create the folder ", failure);
    case DraftProblem::kCannotWrite:
    // A failed replacement reads the same as a failed write here: "cannot write PATH" plus the
    // system's cause.
    case DraftProblem::kCannotReplace:
      return StepOnPath("cannot write ", failure);
    case DraftProblem::kCannotEncodePng:
      return "cannot encode overlay.png";
    case DraftProblem::kCannotPack:
      // For this problem, value holds libzip's error code. It is narrowed to int and handed to
      // DescribeZipFailure together with the errno.
      return "cannot pack " + platform::Printable(failure.path) + ": " +
             platform::DescribeZipFailure(
                 {.zipError = static_cast<int>(failure.value), .systemError = failure.error});
    case DraftProblem::kPreviewTooWide:
      // Both fields are reused here: value is the picture's columns and limit its rows.
      return "the picture (" + value + " x " + limit + ") is too wide to scale to " +
             std::to_string(kPreviewHeight) + " rows";
    case DraftProblem::kCannotCutPreview:
      return "cannot cut the preview strip";
    case DraftProblem::kCannotEncodeJpeg:
      return "cannot encode the preview JPEG";
    case DraftProblem::kCannotUseFolder:
      return StepOnPath("cannot write in the folder ", failure);
    case DraftProblem::kCannotLock:
      return StepOnPath("cannot lock ", failure);
    case DraftProblem::kLockTimedOut:
      // For this problem, value holds the lock holder's process id and limit holds the seconds
      // waited.
      return DescribeLockHolder(failure.value) + " is still using the working folders in " +
             platform::Printable(failure.path) + " after " + limit + " s of waiting";
    case DraftProblem::kLockWaitInterrupted:
      return "interrupted while waiting";
    case DraftProblem::kInterrupted:
      return "interrupted; nothing was replaced";
  }
  // Every enumerator returns inside the switch, so only a problem value outside the enumeration
  // ends up here.
  return "the draft cannot be used";
}

}  // namespace nerav::designer
