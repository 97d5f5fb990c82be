// The window's actions: the drop, the preview button, the generate button and Ctrl+O, joined
// to the plain preview and generation code.
#pragma once

#include <QObject>
#include <QSettings>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "designer/contrast.h"
#include "designer/desktop.h"
#include "designer/options.h"
#include "designer/preview.h"

namespace nerav::designer {

class FolderLine;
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
  // The working folders go to `folder` from now on; the working files this window left in the
  // last folder are removed unless the user keeps them.
  void UseWorkFolder(const std::string& folder);
  const WorkPaths& Paths() const { return paths_; }
  // What closing the window does: removes the working files this window wrote (temp/temp.bmp,
  // temp/prepare/), unless "Keep working files" is ticked.
  // Sees the working files before this window first writes any.
  void NoteWorkingFiles();
  void ClearWorkingFiles();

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
  // The chosen tone's worst contrast from the last measure, beside the tone group.
  void ShowContrast();
  std::optional<ToneChoice> lastToneChoice_;  // both tones, measured at the last preview
  // Under the preview: the notes on surprising sizes (with overlay.png's size once generated).
  void ShowSizeNotes(std::optional<std::uint64_t> pngBytes);
  // The top row box reaches down to the working picture's last row, and shows the row used.
  void KeepTopRowInPicture();
  // Opens the About page, and says why when it cannot.
  bool OpenPage(const std::string& page);
  FolderLine* folderLine_ = nullptr;
  // The working files in paths_ as they were before this window first wrote any (since it opened
  // or the folder changed): on close, only files changed since then are removed.
  std::optional<WorkingFiles> workingBefore_;
};

// Gives the window its actions, with the system's desktop, working in StartWorkFolder; the
// window owns them.
WindowActions* ConnectActions(NeravUI& window);
// The working folder at start (ChooseWorkFolder): the current folder, the one the user last
// picked (`remembered`), or the pictures folder plus "Nerav/".
std::string StartWorkFolder(const QString& remembered);

}  // namespace nerav::designer
