// The window's actions: the drop, the preview button, the generate button and Ctrl+O, joined
// to the plain preview and generation code.
#pragma once

#include <QObject>
#include <QSettings>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "designer/contrast.h"
#include "designer/desktop.h"
#include "designer/options.h"
#include "designer/preview.h"

namespace nerav::designer {

class NeravUI;

// Owned by the window (a child object of it), so the actions live as long as the window.
class WindowActions : public QObject {
 public:
  // Hooks the actions into the window; `desktop` opens paths, asks and tells the user.
  WindowActions(NeravUI& window, std::unique_ptr<Desktop> desktop, WorkPaths paths = WorkPaths());

  // The drop handler: imports the first file, says why when it cannot and that further files
  // were ignored.
  void Drop(const std::vector<std::string>& paths);
  // 超级按钮2; with no picture shown it says "drop a picture first" instead.
  void Preview();
  // 超级按钮1: generates the shown picture, says what failed when it fails; with no picture
  // shown it says "drop a picture first" and writes nothing.
  void Generate();
  // Ctrl+O: the same import as a drop, through a file dialog.
  void OpenFile();
  // A new width or top row: the picture of the last drop scaled and cut again.
  void ChangePictureChoice();
  // Restores the window's controls from the settings, then keeps them there after every action
  // and when the application quits.
  void UseSettings(std::unique_ptr<QSettings> settings);
  // Waits for the working BMP being written since the last drop and tells its failure, as the
  // window does by itself once it is written.
  void WaitForWorkingBmp() { TellWorkingBmpFailure(); }

 private:
  DesignerOptions ReadOptions() const;
  // The text contrast and the picture's fit shown in the window; after a drop the tone whose
  // texts contrast better is chosen first.
  void ShowPictureNotes(bool chooseTone);
  // Once the working BMP is written in the background, tells the user if that failed.
  void TellWorkingBmpWhenWritten();
  // Waits for that write and tells its failure, if any.
  void TellWorkingBmpFailure();

  NeravUI& window_;
  std::unique_ptr<Desktop> desktop_;
  WorkPaths paths_;
  designer::Preview preview_;
  std::unique_ptr<QSettings> settings_;  // none: nothing is remembered
  void RememberSettings();
  // The worst text's contrast beside the tone group, and every text's in the colour panel.
  void ShowContrast();
  std::optional<ToneChoice> lastToneChoice_;  // both tones, measured at the last preview

  // The colour panel's actions (window_actions_colours.cpp).
  void ConnectColourPanel();
  // Every text's contrast with the window's colours and scrim; nullopt before a picture.
  std::optional<ToneContrast> MeasureShownColours() const;
  // New colours or scrim: the preview is drawn again with them and the figures follow.
  void UseColours(const ColourChanges& changes, const Scrim& scrim);
  // All thirteen colours from the picture's palette, with the scrim of that strength (nullopt:
  // the least that lets every text read), applied as one change.
  void UseColoursFromPicture(std::optional<int> scrimPercent);
  // The picture behind the texts, gathered at the last drop, choice or preview.
  std::optional<TextBackdrops> backdrops_;
};

// Gives the window its actions, with the system's desktop; the window owns them.
WindowActions* ConnectActions(NeravUI& window);

}  // namespace nerav::designer
