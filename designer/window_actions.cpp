// The window's actions: options read from the controls, a busy cursor while working, and the
// outcome told in the window.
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

#include "designer/failures.h"
#include "designer/generate.h"
#include "designer/messages.h"
#include "designer/paint_preview.h"
#include "designer/picture_fit.h"
#include "designer/qt_desktop.h"
#include "designer/size_notes.h"
#include "designer/stretch_text.h"
#include "designer/window.h"
#include "designer/window_folder.h"
#include "designer/window_keyboard.h"
#include "designer/window_settings.h"
#include "designer/work_folder.h"

namespace nerav::designer {
namespace {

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
const QString kKeepWorkKey = QStringLiteral("keepWork");
// How often the window looks whether the working BMP is written.
constexpr int kWritePollMs = 20;
constexpr const char* kNoPicture =
    QT_TRANSLATE_NOOP("WindowActions", "No picture is shown: drop a picture first.");
constexpr const char* kPictureFilter =
    QT_TRANSLATE_NOOP("WindowActions",
                      "Pictures (*.jpg *.jpeg *.png *.bmp *.gif *.tif *.tiff *.webp *.heic *.heif "
                      "*.avif);;All files (*)");

// A title in the window's language.
std::string Title(const char* title) {
  return QCoreApplication::translate(kContext, title).toStdString();
}

// The folder the paths lie in, as the user reads it: absolute, ending in '/'.
std::string ShownFolder(const WorkPaths& paths) {
  const QString base = QFile::decodeName(paths.Base().c_str());
  return QFile::encodeName(QDir::cleanPath(QDir::current().absoluteFilePath(base)) + u'/')
      .toStdString();
}

// The wait cursor over the whole application for the life of this object.
class BusyCursor {
 public:
  BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;
  ~BusyCursor() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

WindowActions::WindowActions(NeravUI& window, std::unique_ptr<Desktop> desktop, WorkPaths paths)
    : QObject(&window),
      window_(window),
      desktop_(std::move(desktop)),
      paths_(std::move(paths)),
      preview_(
          window.canvas(),
          [&window](bool dark) {
            window.ResetCanvas(dark);
            return window.maskObjectId();
          },
          paths_) {
  window.SetDropHandler([this](const std::vector<std::string>& files) { Drop(files); });
  window.SetPreviewHandler([this] { Preview(); });
  window.SetGenerateHandler([this] { Generate(); });
  window.SetPictureChoiceHandler([this] { ChangePictureChoice(); });
  // A click on a tone shows that tone's contrast at once (the canvas waits for the preview).
  for (const char* tone : {"选择_深色", "选择_浅色"}) {
    connect(window.findChild<QCheckBox*>(QString::fromUtf8(tone)), &QCheckBox::clicked, this,
            [this] { ShowContrast(); });
  }
  auto* open = new QShortcut(QKeySequence::Open, &window);
  connect(open, &QShortcut::activated, this, [this] { OpenFile(); });
  window.SetPageOpener([this](const std::string& page) { return OpenPage(page); });
  folderLine_ = new FolderLine(window, ShownFolder(paths_), false,
                               [this](const std::string& folder) { UseWorkFolder(folder); });
  connect(SetUpKeyboardAndMouse(window), &QPushButton::clicked, this, [this] { OpenFile(); });
}

void WindowActions::UseWorkFolder(const std::string& folder) {
  ClearWorkingFiles();
  paths_ = WorkPaths(folder);
  preview_.UsePaths(paths_);
  folderLine_->ShowFolder(ShownFolder(paths_));
  if (settings_) settings_->setValue(kWorkFolderKey, QFile::decodeName(folder.c_str()));
}

void WindowActions::NoteWorkingFiles() {
  if (!workingBefore_) workingBefore_ = SeeWorkingFiles(paths_);
}

void WindowActions::ClearWorkingFiles() {
  static_cast<void>(preview_.FinishWorkingBmp());
  if (workingBefore_ && !folderLine_->KeepWork()) RemoveWorkingFiles(paths_, *workingBefore_);
  workingBefore_.reset();
}

bool WindowActions::OpenPage(const std::string& page) {
  if (desktop_->Open(page)) return true;
  desktop_->Tell(CouldNotOpen("The About page", page, desktop_->OpenFailure()),
                 Title(kOpenProblemTitle), true);
  return false;
}

DesignerOptions WindowActions::ReadOptions() const {
  return {.alignment = window_.ReadAlignment(),
          .stretchLeft = window_.LeftStretchText(),
          .stretchRight = window_.RightStretchText(),
          .dark = window_.DarkToneChosen(),
          .name = window_.ThemeName(),
          .choice = window_.ReadPictureChoice()};
}

void WindowActions::Drop(const std::vector<std::string>& paths) {
  ImportOutcome outcome;
  try {
    BusyCursor busy;
    NoteWorkingFiles();
    outcome = preview_.ImportDroppedFiles(paths, ReadOptions());
    if (outcome.ok) {
      if (settings_) {
        SetLastPictureFolder(*settings_,
                             QFileInfo(QFile::decodeName(paths.front().c_str())).absolutePath());
      }
      KeepTopRowInPicture();
      ShowPictureNotes(true);
      TellWorkingBmpWhenWritten();
    }
  } catch (const std::bad_alloc&) {
    outcome = {.failure = kNoMemory};
  }
  RememberSettings();
  if (!outcome.ok) desktop_->Tell(outcome.failure, Title(kImportProblemTitle), true);
  if (!outcome.notice.empty()) desktop_->Tell(outcome.notice, Title(kImportNoticeTitle), false);
}

void WindowActions::Preview() {
  if (preview_.WorkingPicture() == nullptr) {
    desktop_->Tell(Title(kNoPicture), Title(kNoPictureTitle), true);
    return;
  }
  try {
    BusyCursor busy;
    preview_.RunPreview(ReadOptions());
    ShowPictureNotes(false);
  } catch (const std::bad_alloc&) {
    desktop_->Tell(kNoMemory, Title(kImportProblemTitle), true);
  }
  RememberSettings();
}

void WindowActions::ShowContrast() {
  const bool dark = window_.DarkToneChosen();
  const std::optional<PlaceContrast> worst =
      lastToneChoice_ ? (dark ? lastToneChoice_->darkTone : lastToneChoice_->light).worst
                      : std::nullopt;
  window_.ShowContrast(
      worst ? std::optional(worst->ratio) : std::nullopt,
      worst ? TranslateMessage(std::string(worst->place)).toStdString() : std::string());
}

void WindowActions::UseSettings(std::unique_ptr<QSettings> settings) {
  settings_ = std::move(settings);
  RestoreWindowSettings(window_, *settings_);
  folderLine_->SetKeepWork(settings_->value(kKeepWorkKey).toBool());
  connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
    RememberSettings();
    ClearWorkingFiles();
  });
}

void WindowActions::RememberSettings() {
  if (!settings_) return;
  SaveWindowSettings(window_, *settings_);
  settings_->setValue(kKeepWorkKey, folderLine_->KeepWork());
}

void WindowActions::KeepTopRowInPicture() {
  const Picture* source = preview_.SourcePicture();
  auto* topRow = window_.findChild<QSpinBox*>(QStringLiteral("topRow"));
  if (source == nullptr || topRow == nullptr) return;
  const QSignalBlocker quiet(topRow);
  const std::int64_t rows =
      ScaledHeight(source->Width(), source->Height(), preview_.Choice().width);
  topRow->setMaximum(static_cast<int>(std::clamp<std::int64_t>(rows - 1, 0, kMaxStretch)));
  topRow->setValue(preview_.Choice().top);
}

void WindowActions::ShowSizeNotes(std::optional<std::uint64_t> pngBytes) {
  const Picture* picture = preview_.WorkingPicture();
  const Picture* source = preview_.SourcePicture();
  if (picture == nullptr || source == nullptr) return;
  const DesignerOptions options = ReadOptions();
  const SizeFacts facts{.ownWidth = source->Width(),
                        .width = picture->Width(),
                        .height = picture->Height(),
                        .stretchLeft = StretchWidth(options.stretchLeft),
                        .stretchRight = StretchWidth(options.stretchRight),
                        .pngBytes = pngBytes,
                        .flattened = source->Flattened()};
  QStringList notes;
  for (const std::string& note : NoteOddSizes(facts)) notes << TranslateMessage(note);
  window_.ShowSizeNotes(notes);
}

void WindowActions::ChangePictureChoice() {
  ImportOutcome outcome;
  try {
    BusyCursor busy;
    NoteWorkingFiles();
    outcome = preview_.ChangePictureChoice(ReadOptions());
    if (outcome.ok && preview_.WorkingPicture() != nullptr) {
      KeepTopRowInPicture();
      ShowPictureNotes(false);
      TellWorkingBmpWhenWritten();
    }
  } catch (const std::bad_alloc&) {
    outcome = {.failure = kNoMemory};
  }
  if (outcome.ok) return;
  // The controls go back to what the preview shows (which asks for nothing: the choice is the
  // one shown), then the refusal is told.
  window_.SetPictureChoice(preview_.Choice());
  desktop_->Tell(outcome.failure, Title(kImportProblemTitle), true);
}

void WindowActions::TellWorkingBmpWhenWritten() {
  QTimer::singleShot(kWritePollMs, this, [this] {
    if (preview_.WritingWorkingBmp()) return TellWorkingBmpWhenWritten();
    TellWorkingBmpFailure();
  });
}

void WindowActions::TellWorkingBmpFailure() {
  if (const std::optional<std::string> failure = preview_.FinishWorkingBmp()) {
    desktop_->Tell(*failure, Title(kWorkingBmpProblemTitle), true);
  }
}

void WindowActions::ShowPictureNotes(bool chooseTone) {
  const Picture* picture = preview_.WorkingPicture();
  if (picture == nullptr) return;
  DesignerOptions options = ReadOptions();
  const ToneChoice choice = ChooseToneForPicture(options, *picture);
  if (chooseTone && choice.dark != options.dark) {
    window_.SetDarkTone(choice.dark);
    options.dark = choice.dark;
    preview_.RunPreview(options);
  }
  lastToneChoice_ = choice;
  ShowContrast();
  const int width = picture->Width();
  const int height = picture->Height();
  const PictureFit fit = CheckPictureFit(width, height);
  window_.ShowFitNote(fit.lowerThanTopBand, fit.narrowerThanFrame, width, height);
  ShowSizeNotes(std::nullopt);
}

void WindowActions::Generate() {
  RememberSettings();
  const Picture* picture = preview_.WorkingPicture();
  if (picture == nullptr) {
    desktop_->Tell(Title(kNoPicture), Title(kNoPictureTitle), true);
    return;
  }
  TellWorkingBmpFailure();
  const DesignerOptions options = ReadOptions();
  if (std::filesystem::exists(paths_.Package(options.name)) &&
      !desktop_->AskYesNo(
          QCoreApplication::translate(kContext, kReplaceQuestion)
              .arg(QFileInfo(QFile::decodeName(paths_.Package(options.name).c_str()))
                       .absoluteFilePath())
              .toStdString(),
          Title(kReplaceTitle))) {
    return;
  }
  GenerateOutcome outcome;
  {
    BusyCursor busy;
    NoteWorkingFiles();
    outcome = GeneratePackage(options, paths_, *picture, *desktop_);
  }
  if (outcome.ok) ShowSizeNotes(outcome.pngBytes);
  if (!outcome.ok) desktop_->Tell(outcome.failure, Title(kGenerateProblemTitle), true);
  if (!outcome.notice.empty()) desktop_->Tell(outcome.notice, Title(kGenerateNoticeTitle), false);
}

void WindowActions::OpenFile() {
  const QString folder = settings_ ? LastPictureFolder(*settings_) : QString();
  const QString file = QFileDialog::getOpenFileName(
      &window_, QString(), folder, QCoreApplication::translate(kContext, kPictureFilter));
  if (!file.isEmpty()) Drop({QFile::encodeName(file).toStdString()});
}

WindowActions* ConnectActions(NeravUI& window) {
  auto settings = std::make_unique<QSettings>(QStringLiteral("Nerav"), QStringLiteral("designer"));
  auto* actions = new WindowActions(
      window, std::make_unique<TranslatingDesktop>(std::make_unique<QtDesktop>(window)),
      WorkPaths(StartWorkFolder(settings->value(kWorkFolderKey).toString())));
  actions->UseSettings(std::move(settings));
  return actions;
}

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
  return ChooseWorkFolder(QFile::encodeName(QDir::currentPath()).toStdString(), home,
                          QFile::encodeName(remembered).toStdString(), pictures);
}

}  // namespace nerav::designer
