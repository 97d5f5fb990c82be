// The window's actions: the drop, the controls, the preview button, the generate button, Ctrl+O
// and undo, joined to the theme draft that the preview shows and the package is built from.
#pragma once

#include <QObject>
#include <QSettings>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "designer/contrast.h"
#include "designer/desktop.h"
#include "designer/options.h"
#include "designer/preview.h"
#include "designer/theme_draft.h"

namespace nerav::designer {

class FolderLine;
class NeravUI;

// Owned by the window (a child object of it), so the actions live as long as the window.
class WindowActions : public QObject {
 public:
  // Hooks the actions into the window; `desktop` opens paths, asks and tells the user.
  WindowActions(NeravUI& window, std::unique_ptr<Desktop> desktop, WorkPaths paths = WorkPaths());

  // The drop handler: opens the first file (a picture or a theme package) as the draft, says
  // why when it cannot (the draft stays as it was) and that further files were ignored. A
  // picture gets the tone whose texts contrast better; the drop is one step to undo.
  void Drop(const std::vector<std::string>& paths);
  // A control changed: the draft takes the change and the preview shows it at once. A text or
  // number the draft refuses marks its field and leaves the last good preview.
  void Change(DraftChange change);
  // 超级按钮2: lays the preview out again; with no picture it says "drop a picture first".
  void Preview();
  // 超级按钮1: builds the package from the draft, says what failed when it fails; with no
  // picture, or a field refused, it says so and writes nothing.
  void Generate();
  // Ctrl+O: the same as a drop, through a file dialog.
  void OpenFile();
  // Ctrl+Z, Ctrl+Shift+Z and Ctrl+Y, and the undo and redo buttons.
  void Undo();
  void Redo();
  // Restores the window's controls from the settings, then keeps them there after every action
  // and when the application quits.
  void UseSettings(std::unique_ptr<QSettings> settings);
  // Waits for the working BMP being written since the last new picture and tells its failure,
  // as the window does by itself once it is written.
  void WaitForWorkingBmp() { TellWorkingBmpFailure(); }
  const ThemeDraft& Draft() const { return draft_; }
  // The working folders go to `folder` from now on; the working files this window left in the
  // last folder are removed unless the user keeps them.
  void UseWorkFolder(const std::string& folder);
  const WorkPaths& Paths() const { return paths_; }
  // What closing the window does: removes the working files this window wrote (temp/temp.bmp,
  // temp/prepare/), unless "Keep working files" is ticked.
  void ClearWorkingFiles();

 private:
  // Shows the draft: the controls (when `controls`), the preview, the notes and the history.
  void ShowDraft(bool controls);
  // The text contrast and the picture's fit shown in the window.
  void ShowPictureNotes();
  // The field's refusal marked (or unmarked) and kept until the field is good again.
  void Refuse(DraftChange field, const std::optional<DraftFailure>& failure);
  void Tell(const DraftFailure& failure, const char* title);
  // Once the working BMP is written in the background, tells the user if that failed.
  void TellWorkingBmpWhenWritten();
  // Waits for that write and tells its failure, if any.
  void TellWorkingBmpFailure();
  void RememberSettings();

  NeravUI& window_;
  std::unique_ptr<Desktop> desktop_;
  WorkPaths paths_;
  ThemeDraft draft_;
  designer::Preview preview_;
  std::unique_ptr<QSettings> settings_;  // none: nothing is remembered
  // Under the preview: the notes on surprising sizes (with overlay.png's size once generated).
  void ShowSizeNotes(std::optional<std::uint64_t> pngBytes);
  // Opens the About page, and says why when it cannot.
  bool OpenPage(const std::string& page);
  FolderLine* folderLine_ = nullptr;
  // Sees the working files before this window first writes any.
  void NoteWorkingFiles();
  // The working files in paths_ as they were before this window first wrote any (since it opened
  // or the folder changed): on close, only files changed since then are removed.
  std::optional<WorkingFiles> workingBefore_;
  // The refusals of the left and right stretch fields and of the part of the picture.
  std::array<std::optional<DraftFailure>, 3> refused_;

  // The colour panel's actions (window_actions_colours.cpp): each changes the draft's colours or
  // scrim, and the draft is shown again.
  void ConnectColourPanel();
  void ChangeColours(const std::function<void()>& change);
  // Every text's contrast beside the tone group (the worst) and in the colour panel (each), and
  // the remedy offered while a text stays below what it must reach.
  void ShowTextContrast();
};

// Gives the window its actions, with the system's desktop, working in StartWorkFolder; the
// window owns them.
WindowActions* ConnectActions(NeravUI& window);
// The working folder at start (ChooseWorkFolder): the current folder, the one the user last
// picked (`remembered`), or the pictures folder plus "Nerav/".
std::string StartWorkFolder(const QString& remembered);

}  // namespace nerav::designer
