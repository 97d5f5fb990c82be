// What the window remembers between runs (QSettings): alignment, stretch widths, tone, width of
// the package picture, theme name and the folder a picture was last opened from.
#pragma once

#include <QString>

class QSettings;

namespace nerav::designer {

class NeravUI;

// Sets the controls from the settings; a value that is missing or not one the control can take
// leaves the control as it is, except the width: without a remembered one, the screen's.
void RestoreWindowSettings(NeravUI& window, const QSettings& settings);
// Stores the controls' state.
void SaveWindowSettings(const NeravUI& window, QSettings& settings);

// The folder a picture was last opened or dropped from ("" when none was).
QString LastPictureFolder(const QSettings& settings);
void SetLastPictureFolder(QSettings& settings, const QString& folder);

}  // namespace nerav::designer
