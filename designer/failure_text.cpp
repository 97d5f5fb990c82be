// The draft's failures and changes put into the window's language, by their kind.
#include "designer/failure_text.h"

#include <QCoreApplication>
#include <cerrno>

#include "designer/preview_jpeg.h"
#include "platform/file.h"
#include "platform/printable.h"

namespace nerav::designer {
namespace {

// Looks the text up in the "Failures" context of the installed translations. Text with no
// translation comes back unchanged. This is the catalogue that the one-argument FailureText passes
// on, and the one that the undo and redo labels always use.
QString Installed(const char* text) {
  return QCoreApplication::translate("Failures", text);
}

// A name or text from outside, its control characters escaped so that the line stays one.
QString Name(const std::string& text) {
  // QString::fromStdString reads the escaped bytes as UTF-8.
  return QString::fromStdString(platform::Printable(text));
}

// Turns a picture read status into a phrase of the given catalogue. kOk, kUnreadable and any value
// outside the enumeration all fall to the generic phrase after the switch.
QString ReadCause(platform::PictureReadStatus status, const FailureCatalogue& say) {
  switch (status) {
    case platform::PictureReadStatus::kMissing:
      return say(QT_TRANSLATE_NOOP("Failures", "no such file"));
    case platform::PictureReadStatus::kNoPermission:
      return say(QT_TRANSLATE_NOOP("Failures", "permission denied"));
    case platform::PictureReadStatus::kCannotOpen:
      return say(QT_TRANSLATE_NOOP("Failures", "no such file, or it cannot be opened"));
    case platform::PictureReadStatus::kFolder:
      return say(QT_TRANSLATE_NOOP("Failures", "it is a folder, not a picture file"));
    case platform::PictureReadStatus::kTooLarge: {
      // The dimensions come from LastTooLarge, not from the failure, so the phrase shows whatever
      // that call returns when the text is built. For example, 12000 by 9000 reads "the picture is
      // 12000 × 9000, over the 100-megapixel limit".
      const platform::convert::PictureSize size = platform::LastTooLarge();
      return say(QT_TRANSLATE_NOOP("Failures",
                                   "the picture is %1 × %2, over the 100-megapixel limit"))
          .arg(size.width)
          .arg(size.height);
    }
    case platform::PictureReadStatus::kNotRegularFile:
      return say(QT_TRANSLATE_NOOP("Failures", "not a regular file"));
    case platform::PictureReadStatus::kTooDemanding:
      return say(QT_TRANSLATE_NOOP("Failures", "the picture is damaged or too demanding"));
    case platform::PictureReadStatus::kNoMemory:
      return say(QT_TRANSLATE_NOOP("Failures", "not enough memory"));
    case platform::PictureReadStatus::kStopped:
      return say(QT_TRANSLATE_NOOP("Failures", "reading was stopped"));
    // These two break out of the switch on purpose, so that they get the generic "cannot be read,
    // or damaged" phrase below.
    case platform::PictureReadStatus::kOk:
    case platform::PictureReadStatus::kUnreadable:
      break;
  }
  return say(QT_TRANSLATE_NOOP("Failures", "not a picture format that can be read, or damaged"));
}

// The system's cause of a failed step: a phrase of the catalogue for the errors users meet most,
// else the system's own words; empty for none (0).
QString SystemCause(int error, const FailureCatalogue& say) {
  // A return of empty for error 0 is what StepOnPath takes as "no cause known". It then picks its
  // sentence without a cause.
  switch (error) {
    case 0:
      return {};
    case ENOSPC:
      return say(QT_TRANSLATE_NOOP("Failures", "no space left on device"));
    case EACCES:
    // EACCES and EPERM share one phrase, so the user sees "permission denied" for both.
    case EPERM:
      return say(QT_TRANSLATE_NOOP("Failures", "permission denied"));
    case EFBIG:
      return say(QT_TRANSLATE_NOOP("Failures", "file too large"));
    case EROFS:
      return say(QT_TRANSLATE_NOOP("Failures", "read-only file system"));
    case ENOENT:
      return say(QT_TRANSLATE_NOOP("Failures", "no such file or folder"));
    case ENOTDIR:
      return say(QT_TRANSLATE_NOOP("Failures", "a part of the path is not a folder"));
    case EISDIR:
      return say(QT_TRANSLATE_NOOP("Failures", "a folder stands in its place"));
    case EDQUOT:
      return say(QT_TRANSLATE_NOOP("Failures", "disk quota exceeded"));
    case ENOMEM:
      return say(QT_TRANSLATE_NOOP("Failures", "not enough memory"));
    default:
      // Any other errno gets the system's own text, which does not pass through the catalogue.
      return QString::fromStdString(platform::ErrorText(error));
  }
}

// "SENTENCE" filled with the path and, when the errno is known, "SENTENCE WITH CAUSE".
QString StepOnPath(const char* withCause, const char* withoutCause, const DraftFailure& failure,
                   const FailureCatalogue& say) {
  // The cause is worked out first because its emptiness chooses the template: the one with a cause
  // fills %1 with the path and %2 with the cause, and the other fills only %1. For example,
  // kCannotWrite on "/t/a.zip" with ENOSPC gives "Cannot write /t/a.zip: no space left on
  // device.", and with error 0 it gives "Cannot write /t/a.zip.".
  const QString cause = SystemCause(failure.error, say);
  return cause.isEmpty() ? say(withoutCause).arg(Name(failure.path))
                         : say(withCause).arg(Name(failure.path), cause);
}

// Why libzip could not write the package: the system's cause, else its code.
QString PackCause(const DraftFailure& failure, const FailureCatalogue& say) {
  // A known errno wins, and libzip's code is then not shown. Otherwise the code is shown, so that
  // "Cannot pack %1: %2." always gets a non-empty cause. For example, value 5 with error 0 gives
  // "the ZIP library failed with code 5".
  if (failure.error != 0) return SystemCause(failure.error, say);
  return say(QT_TRANSLATE_NOOP("Failures", "the ZIP library failed with code %1"))
      .arg(failure.value);
}

QString HolderText(std::int64_t pid, const FailureCatalogue& say) {
  // Capitalised because it opens the lock-timeout sentence. A pid of 0 leaves the process out.
  return pid == 0 ? say(QT_TRANSLATE_NOOP("Failures", "Another run"))
                  : say(QT_TRANSLATE_NOOP("Failures", "Another run (process %1)")).arg(pid);
}

// The change's name for the undo and redo labels, always taken from the installed translations. A
// value outside the enumeration gives an empty name, so the label reads just "Undo " or "Redo ".
QString ChangeName(DraftChange change) {
  switch (change) {
    case DraftChange::kPicture:
      return Installed(QT_TRANSLATE_NOOP("Failures", "picture"));
    case DraftChange::kPart:
      return Installed(QT_TRANSLATE_NOOP("Failures", "part of the picture"));
    case DraftChange::kAlignment:
      return Installed(QT_TRANSLATE_NOOP("Failures", "alignment"));
    case DraftChange::kStretchLeft:
      return Installed(QT_TRANSLATE_NOOP("Failures", "left margin"));
    case DraftChange::kStretchRight:
      return Installed(QT_TRANSLATE_NOOP("Failures", "right margin"));
    case DraftChange::kColours:
      return Installed(QT_TRANSLATE_NOOP("Failures", "colours"));
    case DraftChange::kName:
      return Installed(QT_TRANSLATE_NOOP("Failures", "name"));
  }
  return {};
}

}  // namespace

// Uses the installed translations. The two-argument form lets a caller pass any other catalogue
// with the same lookup.
QString FailureText(const DraftFailure& failure) {
  return FailureText(failure, Installed);
}

// Every template passes through say before its %-arguments are filled, so a catalogue must keep
// each placeholder that a template has. Path and text are escaped up front, and limit and value
// are formatted up front, whether or not the case uses them.
QString FailureText(const DraftFailure& failure, const FailureCatalogue& say) {
  const QString path = Name(failure.path);
  const QString text = Name(failure.text);
  const QString limit = QString::number(failure.limit);
  const QString value = QString::number(failure.value);
  switch (failure.problem) {
    case DraftProblem::kNoPicture:
      return say(QT_TRANSLATE_NOOP("Failures", "No picture is open: drop a picture first."));
    case DraftProblem::kPictureUnreadable:
      return say(QT_TRANSLATE_NOOP("Failures", "Cannot read the picture %1: %2."))
          .arg(path, ReadCause(failure.readStatus, say));
    case DraftProblem::kStretchNotWhole:
      // The side chooses a whole sentence rather than inserting a word, so each margin's sentence
      // is looked up in the catalogue on its own.
      return (failure.side == Side::kLeft
                  ? say(QT_TRANSLATE_NOOP("Failures",
                                          "The left margin \"%1\" is not a whole number from 0 "
                                          "to %2."))
                  : say(QT_TRANSLATE_NOOP("Failures",
                                          "The right margin \"%1\" is not a whole number from 0 "
                                          "to %2.")))
          .arg(text, limit);
    case DraftProblem::kNameEmpty:
      return say(QT_TRANSLATE_NOOP("Failures", "The theme name is empty."));
    case DraftProblem::kNameTooLong:
      return say(QT_TRANSLATE_NOOP("Failures", "The theme name is longer than %1 bytes."))
          .arg(limit);
    case DraftProblem::kNameHoldsDots:
      return say(QT_TRANSLATE_NOOP("Failures", "The theme name \"%1\" holds \"..\".")).arg(text);
    case DraftProblem::kNameForbiddenCharacter:
      return say(QT_TRANSLATE_NOOP("Failures",
                                   "The theme name \"%1\" holds a character a file name cannot "
                                   "hold (one of / \\ : * ? \" < > | or a control character)."))
          .arg(text);
    case DraftProblem::kCannotScale:
      return say(QT_TRANSLATE_NOOP("Failures",
                                   "Cannot scale the picture to %1 columns: widths from 1 to %2 "
                                   "can be chosen."))
          .arg(value, QString::number(failure.limit));
    case DraftProblem::kTopRowBelowPicture:
      return say(QT_TRANSLATE_NOOP("Failures",
                                   "The top row %1 lies below the picture: rows 0 to %2 can be "
                                   "chosen."))
          .arg(value, QString::number(failure.limit - 1));
    case DraftProblem::kLeftColumnPastPicture:
      return say(QT_TRANSLATE_NOOP("Failures",
                                   "The first column %1 lies right of the picture: columns 0 to "
                                   "%2 can be chosen."))
          .arg(value, QString::number(failure.limit - 1));
    case DraftProblem::kPackageUnreadable:
      return say(QT_TRANSLATE_NOOP("Failures",
                                   "Cannot read the package %1: no such file, or it cannot be "
                                   "opened."))
          .arg(path);
    case DraftProblem::kPackageDamaged:
      return say(QT_TRANSLATE_NOOP("Failures",
                                   "Cannot open the package %1: it is not a ZIP archive, or it is "
                                   "damaged."))
          .arg(path);
    case DraftProblem::kPackageTooLarge:
      return say(QT_TRANSLATE_NOOP("Failures",
                                   "Cannot open the package %1: its entry \"%2\" is too large."))
          .arg(path, text);
    case DraftProblem::kPackageOtherEntries:
      return say(QT_TRANSLATE_NOOP("Failures",
                                   "Cannot open the package %1: it holds \"%2\", but a theme "
                                   "package holds only overlay.png and overlay.ini."))
          .arg(path, text);
    case DraftProblem::kPackageIniUnreadable:
      return say(QT_TRANSLATE_NOOP("Failures",
                                   "Cannot open the package %1: its overlay.ini has no readable "
                                   "%2."))
          .arg(path, text);
    case DraftProblem::kPackagePictureUnreadable:
      return say(QT_TRANSLATE_NOOP("Failures",
                                   "Cannot open the package %1: its overlay.png cannot be read "
                                   "(%2)."))
          .arg(path, ReadCause(failure.readStatus, say));
    case DraftProblem::kOutOfMemory:
      return say(QT_TRANSLATE_NOOP("Failures", "Not enough memory."));
    case DraftProblem::kCannotCreateFolder:
      return StepOnPath(QT_TRANSLATE_NOOP("Failures", "Cannot create the folder %1: %2."),
                        QT_TRANSLATE_NOOP("Failures", "Cannot create the folder %1."), failure,
                        say);
    case DraftProblem::kCannotWrite:
      return StepOnPath(QT_TRANSLATE_NOOP("Failures", "Cannot write %1: %2."),
                        QT_TRANSLATE_NOOP("Failures", "Cannot write %1."), failure, say);
    case DraftProblem::kCannotReplace:
      // Unlike the English line, the window words a failed replacement as putting the file in
      // place, not as writing it.
      return StepOnPath(QT_TRANSLATE_NOOP("Failures", "Cannot put %1 in place: %2."),
                        QT_TRANSLATE_NOOP("Failures", "Cannot put %1 in place."), failure, say);
    case DraftProblem::kCannotEncodePng:
      return say(QT_TRANSLATE_NOOP("Failures", "Cannot make the package picture overlay.png."));
    case DraftProblem::kCannotPack:
      // There is only one template because PackCause always yields a non-empty cause.
      return say(QT_TRANSLATE_NOOP("Failures", "Cannot pack %1: %2."))
          .arg(path, PackCause(failure, say));
    case DraftProblem::kPreviewTooWide:
      return say(QT_TRANSLATE_NOOP("Failures",
                                   "The picture (%1 x %2) is too wide to scale to %3 rows for the "
                                   "preview JPEG."))
          .arg(value, limit, QString::number(kPreviewHeight));
    case DraftProblem::kCannotCutPreview:
      return say(QT_TRANSLATE_NOOP("Failures", "Cannot cut the strip of the preview JPEG."));
    case DraftProblem::kCannotEncodeJpeg:
      return say(QT_TRANSLATE_NOOP("Failures", "Cannot make the preview JPEG."));
    case DraftProblem::kCannotUseFolder:
      return StepOnPath(QT_TRANSLATE_NOOP("Failures", "Cannot write in the folder %1: %2."),
                        QT_TRANSLATE_NOOP("Failures", "Cannot write in the folder %1."), failure,
                        say);
    case DraftProblem::kCannotLock:
      return StepOnPath(QT_TRANSLATE_NOOP("Failures", "Cannot lock %1: %2."),
                        QT_TRANSLATE_NOOP("Failures", "Cannot lock %1."), failure, say);
    case DraftProblem::kLockTimedOut:
      return say(QT_TRANSLATE_NOOP("Failures",
                                   "%1 is still using the working folders in %2 after %3 s of "
                                   "waiting."))
          .arg(HolderText(failure.value, say), path, limit);
    case DraftProblem::kLockWaitInterrupted:
      return say(
          QT_TRANSLATE_NOOP("Failures", "Interrupted while waiting for the working folders."));
    case DraftProblem::kInterrupted:
      return say(QT_TRANSLATE_NOOP("Failures", "Interrupted; nothing was replaced."));
  }
  // Every enumerator returns inside the switch, so only an out-of-range problem gets this empty
  // string.
  return {};
}

QString UndoText(DraftChange change) {
  // For example, kStretchLeft gives "Undo left margin" from the installed catalogue, both for the
  // template and for the name.
  return Installed(QT_TRANSLATE_NOOP("Failures", "Undo %1")).arg(ChangeName(change));
}

QString RedoText(DraftChange change) {
  // For example, kColours gives "Redo colours". Like UndoText, it takes no catalogue of its own.
  return Installed(QT_TRANSLATE_NOOP("Failures", "Redo %1")).arg(ChangeName(change));
}

}  // namespace nerav::designer
