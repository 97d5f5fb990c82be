// The draft's failures and changes put into the window's language, by their kind.
#include "designer/failure_text.h"

#include <QCoreApplication>

#include "designer/messages.h"
#include "platform/printable.h"

namespace nerav::designer {
namespace {

QString Tr(const char* text) {
  return QCoreApplication::translate("Failures", text);
}

// A name or text from outside, its control characters escaped so that the line stays one.
QString Name(const std::string& text) {
  return QString::fromStdString(platform::Printable(text));
}

QString ReadCause(platform::PictureReadStatus status) {
  switch (status) {
    case platform::PictureReadStatus::kMissing:
      return Tr(QT_TRANSLATE_NOOP("Failures", "no such file"));
    case platform::PictureReadStatus::kNoPermission:
      return Tr(QT_TRANSLATE_NOOP("Failures", "permission denied"));
    case platform::PictureReadStatus::kCannotOpen:
      return Tr(QT_TRANSLATE_NOOP("Failures", "no such file, or it cannot be opened"));
    case platform::PictureReadStatus::kFolder:
      return Tr(QT_TRANSLATE_NOOP("Failures", "it is a folder, not a picture file"));
    case platform::PictureReadStatus::kTooLarge:  // with the picture's size, in English
      return QString::fromStdString(platform::DescribePictureRead(status));
    case platform::PictureReadStatus::kNotRegularFile:
      return Tr(QT_TRANSLATE_NOOP("Failures", "not a regular file"));
    case platform::PictureReadStatus::kTooDemanding:
      return Tr(QT_TRANSLATE_NOOP("Failures", "the picture is damaged or too demanding"));
    case platform::PictureReadStatus::kNoMemory:
      return Tr(QT_TRANSLATE_NOOP("Failures", "not enough memory"));
    case platform::PictureReadStatus::kStopped:
      return Tr(QT_TRANSLATE_NOOP("Failures", "reading was stopped"));
    case platform::PictureReadStatus::kOk:
    case platform::PictureReadStatus::kUnreadable:
      break;
  }
  return Tr(QT_TRANSLATE_NOOP("Failures", "not a picture format that can be read, or damaged"));
}

QString ChangeName(DraftChange change) {
  switch (change) {
    case DraftChange::kPicture:
      return Tr(QT_TRANSLATE_NOOP("Failures", "picture"));
    case DraftChange::kPart:
      return Tr(QT_TRANSLATE_NOOP("Failures", "part of the picture"));
    case DraftChange::kAlignment:
      return Tr(QT_TRANSLATE_NOOP("Failures", "alignment"));
    case DraftChange::kStretchLeft:
      return Tr(QT_TRANSLATE_NOOP("Failures", "left margin"));
    case DraftChange::kStretchRight:
      return Tr(QT_TRANSLATE_NOOP("Failures", "right margin"));
    case DraftChange::kColours:
      return Tr(QT_TRANSLATE_NOOP("Failures", "colours"));
    case DraftChange::kName:
      return Tr(QT_TRANSLATE_NOOP("Failures", "name"));
  }
  return {};
}

}  // namespace

QString FailureText(const DraftFailure& failure) {
  const QString path = Name(failure.path);
  const QString text = Name(failure.text);
  const QString limit = QString::number(failure.limit);
  const QString value = QString::number(failure.value);
  switch (failure.problem) {
    case DraftProblem::kNoPicture:
      return Tr(QT_TRANSLATE_NOOP("Failures", "No picture is open: drop a picture first."));
    case DraftProblem::kPictureUnreadable:
      return Tr(QT_TRANSLATE_NOOP("Failures", "Cannot read the picture %1: %2."))
          .arg(path, ReadCause(failure.readStatus));
    case DraftProblem::kStretchNotWhole:
      return (failure.side == Side::kLeft
                  ? Tr(QT_TRANSLATE_NOOP("Failures",
                                         "The left margin \"%1\" is not a whole number from 0 "
                                         "to %2."))
                  : Tr(QT_TRANSLATE_NOOP("Failures",
                                         "The right margin \"%1\" is not a whole number from 0 "
                                         "to %2.")))
          .arg(text, limit);
    case DraftProblem::kNameEmpty:
      return Tr(QT_TRANSLATE_NOOP("Failures", "The theme name is empty."));
    case DraftProblem::kNameTooLong:
      return Tr(QT_TRANSLATE_NOOP("Failures", "The theme name is longer than %1 bytes."))
          .arg(limit);
    case DraftProblem::kNameHoldsDots:
      return Tr(QT_TRANSLATE_NOOP("Failures", "The theme name \"%1\" holds \"..\".")).arg(text);
    case DraftProblem::kNameForbiddenCharacter:
      return Tr(QT_TRANSLATE_NOOP("Failures",
                                  "The theme name \"%1\" holds a character a file name cannot "
                                  "hold (one of / \\ : * ? \" < > | or a control character)."))
          .arg(text);
    case DraftProblem::kCannotScale:
      return Tr(QT_TRANSLATE_NOOP("Failures",
                                  "Cannot scale the picture to %1 columns: widths from 1 to %2 "
                                  "can be chosen."))
          .arg(value, QString::number(failure.limit));
    case DraftProblem::kTopRowBelowPicture:
      return Tr(QT_TRANSLATE_NOOP("Failures",
                                  "The top row %1 lies below the picture: rows 0 to %2 can be "
                                  "chosen."))
          .arg(value, QString::number(failure.limit - 1));
    case DraftProblem::kLeftColumnPastPicture:
      return Tr(QT_TRANSLATE_NOOP("Failures",
                                  "The first column %1 lies right of the picture: columns 0 to "
                                  "%2 can be chosen."))
          .arg(value, QString::number(failure.limit - 1));
    case DraftProblem::kPackageUnreadable:
      return Tr(QT_TRANSLATE_NOOP("Failures",
                                  "Cannot read the package %1: no such file, or it cannot be "
                                  "opened."))
          .arg(path);
    case DraftProblem::kPackageDamaged:
      return Tr(QT_TRANSLATE_NOOP("Failures",
                                  "Cannot open the package %1: it is not a ZIP archive, or it is "
                                  "damaged."))
          .arg(path);
    case DraftProblem::kPackageTooLarge:
      return Tr(QT_TRANSLATE_NOOP("Failures",
                                  "Cannot open the package %1: its entry \"%2\" is too large."))
          .arg(path, text);
    case DraftProblem::kPackageOtherEntries:
      return Tr(QT_TRANSLATE_NOOP("Failures",
                                  "Cannot open the package %1: it holds \"%2\", but a theme "
                                  "package holds only overlay.png and overlay.ini."))
          .arg(path, text);
    case DraftProblem::kPackageIniUnreadable:
      return Tr(QT_TRANSLATE_NOOP("Failures",
                                  "Cannot open the package %1: its overlay.ini has no readable "
                                  "%2."))
          .arg(path, text);
    case DraftProblem::kPackagePictureUnreadable:
      return Tr(QT_TRANSLATE_NOOP("Failures",
                                  "Cannot open the package %1: its overlay.png cannot be read "
                                  "(%2)."))
          .arg(path, ReadCause(failure.readStatus));
    case DraftProblem::kOutOfMemory:
      return Tr(QT_TRANSLATE_NOOP("Failures", "Not enough memory."));
    case DraftProblem::kBuildFailed:
      return TranslateMessage(failure.text);
  }
  return text;
}

QString UndoText(DraftChange change) {
  return Tr(QT_TRANSLATE_NOOP("Failures", "Undo %1")).arg(ChangeName(change));
}

QString RedoText(DraftChange change) {
  return Tr(QT_TRANSLATE_NOOP("Failures", "Redo %1")).arg(ChangeName(change));
}

}  // namespace nerav::designer
