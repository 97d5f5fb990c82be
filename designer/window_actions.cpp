// The window's actions: the draft changed by the controls and shown at once, a busy cursor while
// working, and the outcome told in the window.
#include "designer/window_actions.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <new>

#include "designer/failure_text.h"
#include "designer/generate.h"
#include "designer/lock_wait_dialog.h"
#include "designer/messages.h"
#include "designer/picture_fit.h"
#include "designer/qt_desktop.h"
#include "designer/size_notes.h"
#include "designer/theme_name.h"
#include "designer/theme_package.h"
#include "designer/window.h"
#include "designer/window_folder.h"
#include "designer/window_keyboard.h"
#include "designer/window_settings.h"
#include "designer/work_folder.h"

namespace nerav::designer {
namespace {

// Context for every translation in this file; it matches the QT_TRANSLATE_NOOP context, so Title
// and translate find the marked strings at run time.
constexpr const char* kContext = "WindowActions";
constexpr const char* kImportProblemTitle =
    QT_TRANSLATE_NOOP("WindowActions", "Cannot use this picture");
constexpr const char* kImportNoticeTitle = QT_TRANSLATE_NOOP("WindowActions", "Picture imported");
constexpr const char* kGenerateProblemTitle =
    QT_TRANSLATE_NOOP("WindowActions", "Generation failed");
constexpr const char* kGenerateNoticeTitle = QT_TRANSLATE_NOOP("WindowActions", "Generated");
constexpr const char* kNoPictureTitle = QT_TRANSLATE_NOOP("WindowActions", "No picture");
constexpr const char* kWorkingBmpProblemTitle =
    QT_TRANSLATE_NOOP("WindowActions", "Working copy not written");
constexpr const char* kReplaceTitle = QT_TRANSLATE_NOOP("WindowActions", "Replace the package?");
constexpr const char* kReplaceQuestion =
    QT_TRANSLATE_NOOP("WindowActions", "%1 already exists. Replace it?");
constexpr const char* kOpenProblemTitle = QT_TRANSLATE_NOOP("WindowActions", "Cannot open");
// What the window remembers of its working folder.
const QString kWorkFolderKey = QStringLiteral("workFolder");
// Whether the working files stay on exit; UseSettings reads it into the folder line and
// RememberSettings writes it back.
const QString kKeepWorkKey = QStringLiteral("keepWork");
// How often the window looks whether the working BMP is written.
constexpr int kWritePollMs = 20;
// Shown through Title, so it is both the message and, via kNoPictureTitle, the title of the same
// dialog.
constexpr const char* kNoPicture =
    QT_TRANSLATE_NOOP("WindowActions", "No picture is shown: drop a picture first.");
// Theme packages are listed with pictures because OpenFile passes the choice to Drop, which opens
// either.
constexpr const char* kPictureFilter =
    QT_TRANSLATE_NOOP("WindowActions",
                      "Pictures and theme packages (*.jpg *.jpeg *.png *.bmp *.gif *.tif *.tiff "
                      "*.webp *.heic *.heif *.avif *.vxtheme);;All files (*)");
constexpr const char* kRefusedTitle = QT_TRANSLATE_NOOP("WindowActions", "Cannot generate yet");

// A title in the window's language.
std::string Title(const char* title) {
  // Translates in kContext and hands back UTF-8, the form Desktop::Tell takes.
  return QCoreApplication::translate(kContext, title).toStdString();
}

// The folder the paths lie in, as the user reads it: absolute, ending in '/'.
std::string ShownFolder(const WorkPaths& paths) {
  // Decodes the base with the file-name encoding, resolves it against the current directory and
  // cleans it; with current "/home/a" and base "work/../out" the result is "/home/a/out/".
  const QString base = QFile::decodeName(paths.Base().c_str());
  return QFile::encodeName(QDir::cleanPath(QDir::current().absoluteFilePath(base)) + u'/')
      .toStdString();
}

// The wait cursor over the whole application for the life of this object.
class BusyCursor {
 public:
  // Qt stacks override cursors, so each object pushes one and its destructor pops one; copying is
  // deleted so a cursor is never restored twice. Leaving the scope by an exception also restores
  // it, which is why the bad_alloc handlers below show their message with the normal cursor.
  BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;
  ~BusyCursor() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

// Parented to the window, so it is deleted with it; the preview gets a callback that empties the
// canvas and returns the mask object made for the new text colours.
WindowActions::WindowActions(NeravUI& window, std::unique_ptr<Desktop> desktop, WorkPaths paths)
    : QObject(&window),
      window_(window),
      desktop_(std::move(desktop)),
      paths_(std::move(paths)),
      preview_(
          window.canvas(),
          [&window](const ColourSet& textColours) {
            // ResetCanvas must run first: it is what sets the mask object id read next.
            window.ResetCanvas(textColours);
            return window.maskObjectId();
          },
          paths_) {
  window.SetDropHandler([this](const std::vector<std::string>& files) { Drop(files); });
  window.SetPreviewHandler([this] { Preview(); });
  window.SetGenerateHandler([this] { Generate(); });
  window.SetChangeHandler([this](DraftChange change) { Change(change); });
  // A drag on the top band is one undo step: its start opens the step, its end closes it, redraws
  // without touching the controls (they already show the drag) and starts polling the working BMP.
  window.SetGestureHandler([this](bool started) {
    if (started) {
      draft_.BeginGesture();
    } else {
      draft_.EndGesture();
      ShowDraft(false);
      TellWorkingBmpWhenWritten();
    }
  });
  window.SetHistoryHandler([this](bool redo) { redo ? Redo() : Undo(); });
  window.SetViewsHandler([this] { window_.ShowViews(draft_); });
  // Shortcuts parented to the window act anywhere in it; redo answers both Ctrl+Shift+Z and
  // Ctrl+Y.
  auto* open = new QShortcut(QKeySequence::Open, &window);
  connect(open, &QShortcut::activated, this, [this] { OpenFile(); });
  auto* undo = new QShortcut(QKeySequence::Undo, &window);
  connect(undo, &QShortcut::activated, this, [this] { Undo(); });
  for (const QKeySequence& keys :
       {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)}) {
    auto* redo = new QShortcut(keys, &window);
    connect(redo, &QShortcut::activated, this, [this] { Redo(); });
  }
  // The controls as restored or typed before any picture are the draft's options.
  for (const DraftChange change :
       {DraftChange::kAlignment, DraftChange::kStretchLeft, DraftChange::kStretchRight,
        DraftChange::kColours, DraftChange::kName, DraftChange::kPart}) {
    // kPicture is left out of this loop because no control holds it.
    Change(change);
  }
  ConnectColourPanel();
  window.SetPageOpener([this](const std::string& page) { return OpenPage(page); });
  // Keep-work starts off here; UseSettings sets it from the settings once they exist.
  folderLine_ = new FolderLine(window, ShownFolder(paths_), false,
                               [this](const std::string& folder) { UseWorkFolder(folder); });
  connect(SetUpKeyboardAndMouse(window), &QPushButton::clicked, this, [this] { OpenFile(); });
}

// The old folder's working files are cleared while paths_ still names it; after the swap the
// removal would look in the new folder.
void WindowActions::UseWorkFolder(const std::string& folder) {
  ClearWorkingFiles();
  paths_ = WorkPaths(folder);
  preview_.UsePaths(paths_);
  folderLine_->ShowFolder(ShownFolder(paths_));
  // Before UseSettings there are no settings, so the choice is then not remembered.
  if (settings_) settings_->setValue(kWorkFolderKey, QFile::decodeName(folder.c_str()));
}

void WindowActions::NoteWorkingFiles() {
  // Snapshots the working files once per folder, before anything is written, and passes the
  // snapshot to RemoveWorkingFiles in ClearWorkingFiles.
  if (!workingBefore_) workingBefore_ = SeeWorkingFiles(paths_);
}

void WindowActions::ClearWorkingFiles() {
  // Any pending BMP write is finished first and its failure dropped; the reset makes the next
  // folder take a fresh snapshot.
  static_cast<void>(preview_.FinishWorkingBmp());
  if (workingBefore_ && !folderLine_->KeepWork()) RemoveWorkingFiles(paths_, *workingBefore_);
  workingBefore_.reset();
}

// Returns true when the desktop opened the page; otherwise the failure is shown in a dialog and
// false goes back to the window.
bool WindowActions::OpenPage(const std::string& page) {
  if (desktop_->Open(page)) return true;
  desktop_->Tell(CouldNotOpen("The About page", page, desktop_->OpenFailure()),
                 Title(kOpenProblemTitle), true);
  return false;
}

// Flushing first reports typing still waiting for its pause, so it lands in the draft before the
// dropped file. Only the first path is opened; with three paths the later note reads "2 other
// files were ignored".
void WindowActions::Drop(const std::vector<std::string>& paths) {
  window_.FlushTyping();
  if (paths.empty()) {
    desktop_->Tell(
        QCoreApplication::translate("Messages", "nothing was dropped that names a local file")
            .toStdString(),
        Title(kImportProblemTitle), true);
    return;
  }
  const std::string& path = paths.front();
  std::optional<DraftFailure> failure;
  {
    BusyCursor busy;
    // The picture and the tone chosen for it are one step.
    draft_.BeginGesture();
    failure = draft_.Open(path);
    // A theme package brings its own tone, so a tone is chosen only for a plain picture.
    if (!failure && !IsThemePackageName(path)) draft_.ChooseTone();
    draft_.EndGesture();
    if (!failure) {
      if (settings_) {
        SetLastPictureFolder(*settings_, QFileInfo(QFile::decodeName(path.c_str())).absolutePath());
      }
      // ShowDraft(true) rewrites every control from the draft, so refusals of earlier typing no
      // longer apply.
      refused_ = {};
      ShowDraft(true);
      TellWorkingBmpWhenWritten();
    }
  }
  // Settings are saved even on failure, and the dialogs below come after the busy scope, with the
  // normal cursor.
  RememberSettings();
  if (failure) Tell(*failure, kImportProblemTitle);
  if (!failure && !draft_.KeptColours().empty()) {
    desktop_->Tell(Translated(DescribeKeptColours(draft_.KeptColours())).toStdString(),
                   Title(kImportNoticeTitle), false);
  }
  if (paths.size() > 1) {
    desktop_->Tell(
        QCoreApplication::translate(
            "Messages", paths.size() == 2
                            ? "Only the first file was used; %1 other file was ignored."
                            : "Only the first file was used; %1 other files were ignored.")
            .arg(paths.size() - 1)
            .toStdString(),
        Title(kImportNoticeTitle), false);
  }
}

// Reads just the control named by the change into the draft and redraws without rewriting the
// controls; an out-of-memory failure is reported, and settings are saved either way.
void WindowActions::Change(DraftChange change) {
  try {
    BusyCursor busy;
    switch (change) {
      case DraftChange::kAlignment:
        draft_.SetAlignment(window_.ReadAlignment());
        break;
      case DraftChange::kColours: {
        // The tone: the colours set stay, the scrim follows the texts' lightness.
        FrameTextColours colours = draft_.Options().texts;
        colours.tone = window_.DarkToneChosen() ? Tone::kDark : Tone::kLight;
        // The scrim is recomputed from the texts' colours under the new tone, keeping its percent.
        colours.scrim = ScrimFor(colours.Colours(), colours.scrim.percent);
        draft_.SetTextColours(colours);
        break;
      }
      case DraftChange::kStretchLeft:
        Refuse(change, draft_.SetStretchText(Side::kLeft, window_.LeftStretchText()));
        break;
      case DraftChange::kStretchRight:
        Refuse(change, draft_.SetStretchText(Side::kRight, window_.RightStretchText()));
        break;
      // The name is stored even when refused; its refusal only marks the field and is not held in
      // refused_, so Generate's loop does not see it.
      case DraftChange::kName: {
        draft_.SetName(window_.ThemeName());
        const std::optional<DraftFailure> refused = CheckThemeName(window_.ThemeName());
        window_.MarkField(change, refused ? FailureText(*refused) : QString());
        break;
      }
      case DraftChange::kPart:
        Refuse(change, draft_.SetPart(window_.ReadPictureChoice()));
        break;
      // Nothing to read, but the draft is still redrawn below.
      case DraftChange::kPicture:
        break;
    }
    ShowDraft(false);
    if (change == DraftChange::kPart) TellWorkingBmpWhenWritten();
  } catch (const std::bad_alloc&) {
    Tell({.problem = DraftProblem::kOutOfMemory}, kImportProblemTitle);
  }
  RememberSettings();
}

void WindowActions::Refuse(DraftChange field, const std::optional<DraftFailure>& failure) {
  // Left stretch uses slot 0, right stretch 1, anything else 2; of the calls here only kPart
  // reaches slot 2. Generate stops while any slot holds a failure.
  const std::size_t slot = field == DraftChange::kStretchLeft    ? 0
                           : field == DraftChange::kStretchRight ? 1
                                                                 : 2;
  refused_[slot] = failure;
  window_.MarkField(field, failure ? FailureText(*failure) : QString());
}

// Redraws the current draft, or says no picture is shown; the draft itself is not changed.
void WindowActions::Preview() {
  window_.FlushTyping();
  if (draft_.Chosen() == nullptr) {
    desktop_->Tell(Title(kNoPicture), Title(kNoPictureTitle), true);
    return;
  }
  try {
    BusyCursor busy;
    ShowDraft(false);
  } catch (const std::bad_alloc&) {
    Tell({.problem = DraftProblem::kOutOfMemory}, kImportProblemTitle);
  }
  RememberSettings();
}

void WindowActions::Undo() {
  window_.FlushTyping();
  // Refusals are cleared and the controls rewritten only when a step was actually undone.
  if (draft_.Undo()) {
    refused_ = {};
    ShowDraft(true);
  }
}

void WindowActions::Redo() {
  window_.FlushTyping();
  if (draft_.Redo()) {
    refused_ = {};
    ShowDraft(true);
  }
}

// The controls are set first; the working files are noted before the preview may write them. The
// spin box limits are the last row and column of the scaled picture: at 3840 by 2160,
// LimitPart(2159, 3839). An empty caption disables its history button.
void WindowActions::ShowDraft(bool controls) {
  if (controls) window_.ShowOptions(draft_.Options());
  NoteWorkingFiles();
  preview_.Show(draft_);
  if (const Picture* source = draft_.Source()) {
    const ScaledSize size =
        ScaledPictureSize(draft_.Options().choice, source->Width(), source->Height());
    window_.LimitPart(size.height - 1, size.width - 1);
  }
  ShowPictureNotes();
  window_.ShowViews(draft_);
  const std::optional<DraftChange> undo = draft_.NextUndo();
  const std::optional<DraftChange> redo = draft_.NextRedo();
  window_.ShowHistory(undo ? UndoText(*undo) : QString(), redo ? RedoText(*redo) : QString());
}

void WindowActions::Tell(const DraftFailure& failure, const char* title) {
  desktop_->Tell(FailureText(failure).toStdString(), Title(title), true);
}

void WindowActions::UseSettings(std::unique_ptr<QSettings> settings) {
  settings_ = std::move(settings);
  // The restored controls are pushed into the draft again, as the constructor did with the
  // defaults.
  RestoreWindowSettings(window_, *settings_);
  for (const DraftChange change :
       {DraftChange::kAlignment, DraftChange::kStretchLeft, DraftChange::kStretchRight,
        DraftChange::kColours, DraftChange::kName, DraftChange::kPart}) {
    Change(change);
  }
  folderLine_->SetKeepWork(settings_->value(kKeepWorkKey).toBool());
  // At exit the settings are saved and the working files cleared, unless the user keeps them.
  connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
    RememberSettings();
    ClearWorkingFiles();
  });
}

void WindowActions::RememberSettings() {
  // Before UseSettings there is nothing to write to.
  if (!settings_) return;
  SaveWindowSettings(window_, *settings_);
  settings_->setValue(kKeepWorkKey, folderLine_->KeepWork());
}

// Needs both the chosen picture and its source; the PNG size is absent for a preview and known
// only after a generation.
void WindowActions::ShowSizeNotes(std::optional<std::uint64_t> pngBytes) {
  const Picture* picture = draft_.Chosen();
  const Picture* source = draft_.Source();
  if (picture == nullptr || source == nullptr) return;
  const DesignerOptions& options = draft_.Options();
  const SizeFacts facts{.ownWidth = source->Width(),
                        .width = picture->Width(),
                        .height = picture->Height(),
                        .stretchLeft = options.stretchLeft,
                        .stretchRight = options.stretchRight,
                        .pngBytes = pngBytes,
                        .flattened = source->Flattened()};
  QStringList notes;
  for (const Sentence& note : NoteOddSizes(facts)) notes << Translated(note);
  window_.ShowSizeNotes(notes);
}

// Re-arms itself every 20 ms while the BMP is still being written; the timer's context is this
// object, so a pending check dies with it.
void WindowActions::TellWorkingBmpWhenWritten() {
  QTimer::singleShot(kWritePollMs, this, [this] {
    if (preview_.WritingWorkingBmp()) return TellWorkingBmpWhenWritten();
    TellWorkingBmpFailure();
  });
}

void WindowActions::TellWorkingBmpFailure() {
  if (const std::optional<DraftFailure> failure = preview_.FinishWorkingBmp()) {
    Tell(*failure, kWorkingBmpProblemTitle);
  }
}

// The contrast note is refreshed even without a picture; the fit and size notes need one.
void WindowActions::ShowPictureNotes() {
  ShowTextContrast();
  const Picture* picture = draft_.Chosen();
  if (picture == nullptr) return;
  const int width = picture->Width();
  const int height = picture->Height();
  const PictureFit fit = CheckPictureFit(width, height);
  window_.ShowFitNote(fit.lowerThanTopBand, fit.narrowerThanFrame, width, height);
  ShowSizeNotes(std::nullopt);
}

// Steps in order: pending typing, saved settings, a picture, no refused field (the first one is
// told), any BMP write failure reported without stopping, consent to replace an existing package,
// then the build under the busy cursor and lock-wait dialog.
void WindowActions::Generate() {
  window_.FlushTyping();
  RememberSettings();
  if (draft_.Chosen() == nullptr) {
    desktop_->Tell(Title(kNoPicture), Title(kNoPictureTitle), true);
    return;
  }
  for (const std::optional<DraftFailure>& refused : refused_) {
    if (refused) return Tell(*refused, kRefusedTitle);
  }
  TellWorkingBmpFailure();
  const std::string& name = draft_.Options().name;
  if (std::filesystem::exists(paths_.Package(name)) &&
      !desktop_->AskYesNo(
          QCoreApplication::translate(kContext, kReplaceQuestion)
              .arg(QFileInfo(QFile::decodeName(paths_.Package(name).c_str())).absoluteFilePath())
              .toStdString(),
          Title(kReplaceTitle))) {
    return;
  }
  DraftBuild outcome;
  {
    BusyCursor busy;
    NoteWorkingFiles();
    LockWaitDialog waiting(window_);
    outcome = draft_.Build(paths_, desktop_.get(), waiting.Wait());
    if (waiting.Cancelled()) return;  // nothing was written; the user knows why
  }
  if (outcome.failure) Tell(*outcome.failure, kGenerateProblemTitle);
  // Size notes now get the written PNG's byte count.
  if (!outcome.failure) ShowSizeNotes(outcome.pngBytes);
  if (!outcome.notice.empty()) desktop_->Tell(outcome.notice, Title(kGenerateNoticeTitle), false);
}

// The dialog starts in the last picture's folder; a cancelled dialog returns an empty name and
// nothing happens.
void WindowActions::OpenFile() {
  const QString folder = settings_ ? LastPictureFolder(*settings_) : QString();
  const QString file = QFileDialog::getOpenFileName(
      &window_, QString(), folder, QCoreApplication::translate(kContext, kPictureFilter));
  if (!file.isEmpty()) Drop({QFile::encodeName(file).toStdString()});
}

// The returned object is a child of the window; the desktop's messages are translated, and the
// work folder starts from the remembered one.
WindowActions* ConnectActions(NeravUI& window) {
  auto settings = std::make_unique<QSettings>(QStringLiteral("Nerav"), QStringLiteral("designer"));
  auto* actions = new WindowActions(
      window, std::make_unique<TranslatingDesktop>(std::make_unique<QtDesktop>(window)),
      WorkPaths(StartWorkFolder(settings->value(kWorkFolderKey).toString())));
  actions->UseSettings(std::move(settings));
  return actions;
}

// The pictures folder comes from XDG_PICTURES_DIR when set, else from user-dirs.dirs under
// XDG_CONFIG_HOME or ~/.config, read up to 65536 bytes; an unreadable file gives empty text.
std::string StartWorkFolder(const QString& remembered) {
  const std::string home = QFile::encodeName(QDir::homePath()).toStdString();
  const std::string variable = qgetenv("XDG_PICTURES_DIR").toStdString();
  QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
  if (configHome.isEmpty()) configHome = QDir::homePath() + QStringLiteral("/.config");
  QFile userDirs(configHome + QStringLiteral("/user-dirs.dirs"));
  const QByteArray userDirsText = userDirs.open(QIODevice::ReadOnly) ? userDirs.read(1 << 16) : "";
  const std::string pictures = PicturesFolder(
      home, variable.empty() ? std::nullopt : std::optional<std::string_view>(variable),
      userDirsText.toStdString());
  // ChooseWorkFolder picks among the current directory, home, the remembered folder and the
  // pictures folder.
  return ChooseWorkFolder(QFile::encodeName(QDir::currentPath()).toStdString(), home,
                          QFile::encodeName(remembered).toStdString(), pictures);
}

}  // namespace nerav::designer
