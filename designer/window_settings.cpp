// The window's remembered settings, read from and written to its controls by their form names.
#include "designer/window_settings.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QSettings>

#include "designer/window.h"

namespace nerav::designer {
namespace {

// Keys under options/ are all written by SaveWindowSettings; the folder key under files/ changes
// only through SetLastPictureFolder, so saving the controls leaves it alone.
const QString kAlignmentKey = QStringLiteral("options/alignment");
const QString kLeftKey = QStringLiteral("options/stretchLeft");
const QString kRightKey = QStringLiteral("options/stretchRight");
const QString kDarkKey = QStringLiteral("options/dark");
const QString kWidthKey = QStringLiteral("options/width");
const QString kNameKey = QStringLiteral("options/name");
const QString kFolderKey = QStringLiteral("files/lastFolder");

// The alignment boxes in the order of their codes (1 left, 2 right, 3 centre).
constexpr const char* kAlignmentBoxes[] = {"选择_左对齐", "选择_右对齐", "选择_中对齐"};

template <class Control>
Control* Find(const NeravUI& window, const char* formName) {
  // findChild searches all descendants of the window by object name and returns null when none of
  // that type matches.
  return window.findChild<Control*>(QString::fromUtf8(formName));
}

void RestoreText(const NeravUI& window, const QSettings& settings, const QString& key,
                 const char* formName) {
  // A key never stored leaves the field's text as it is, while a stored empty string clears it.
  if (settings.contains(key))
    Find<QLineEdit>(window, formName)->setText(settings.value(key).toString());
}

}  // namespace

void RestoreWindowSettings(NeravUI& window, const QSettings& settings) {
  bool ok = false;
  // toInt sets ok to false when the key is missing or its value is not a number. Only a number
  // that AlignmentOfCode accepts selects a box, at the code minus one, so code 3 picks the third
  // entry.
  const std::optional<Alignment> alignment =
      AlignmentOfCode(settings.value(kAlignmentKey).toInt(&ok));
  if (ok && alignment) {
    window.SelectAlignment(Find<QCheckBox>(window, kAlignmentBoxes[AlignmentCode(*alignment) - 1]));
  }
  RestoreText(window, settings, kLeftKey, "裁切_左");
  RestoreText(window, settings, kRightKey, "裁切_右");
  RestoreText(window, settings, kNameKey, "编辑框3");
  // Checked first because a missing key reads as false and would otherwise switch the tone off.
  if (settings.contains(kDarkKey)) window.SetDarkTone(settings.value(kDarkKey).toBool());
  const int width = settings.value(kWidthKey).toInt(&ok);
  // A missing key falls back to the screen's width, and a stored non-number leaves the choice as
  // it is. A number of 0 or less clears the width (SaveWindowSettings writes 0 for no width),
  // while 800 restores a width of 800.
  if (!settings.contains(kWidthKey)) {
    window.ChooseScreenWidth();
  } else if (ok) {
    PictureChoice choice = window.ReadPictureChoice();
    choice.width = width > 0 ? std::optional(width) : std::nullopt;
    window.SetPictureChoice(choice);
  }
}

void SaveWindowSettings(const NeravUI& window, QSettings& settings) {
  settings.setValue(kAlignmentKey, AlignmentCode(window.ReadAlignment()));
  settings.setValue(kLeftKey, QString::fromStdString(window.LeftStretchText()));
  settings.setValue(kRightKey, QString::fromStdString(window.RightStretchText()));
  settings.setValue(kDarkKey, window.DarkToneChosen());
  settings.setValue(kWidthKey, window.ReadPictureChoice().width.value_or(0));
  settings.setValue(kNameKey, QString::fromStdString(window.ThemeName()));
}

QString LastPictureFolder(const QSettings& settings) {
  return settings.value(kFolderKey).toString();
}

void SetLastPictureFolder(QSettings& settings, const QString& folder) {
  settings.setValue(kFolderKey, folder);
}

}  // namespace nerav::designer
