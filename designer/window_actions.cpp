// The window's actions: options read from the controls, a busy cursor while working, and the
// outcome told in the window.
#include "designer/window_actions.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QKeySequence>
#include <QShortcut>
#include <new>

#include "designer/failures.h"
#include "designer/generate.h"
#include "designer/messages.h"
#include "designer/qt_desktop.h"
#include "designer/window.h"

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
  auto* open = new QShortcut(QKeySequence::Open, &window);
  connect(open, &QShortcut::activated, this, [this] { OpenFile(); });
}

DesignerOptions WindowActions::ReadOptions() const {
  return {.alignment = window_.ReadAlignment(),
          .stretchLeft = window_.LeftStretchText(),
          .stretchRight = window_.RightStretchText(),
          .dark = window_.DarkToneChosen(),
          .name = window_.ThemeName()};
}

void WindowActions::Drop(const std::vector<std::string>& paths) {
  ImportOutcome outcome;
  try {
    BusyCursor busy;
    outcome = preview_.ImportDroppedFiles(paths, ReadOptions());
  } catch (const std::bad_alloc&) {
    outcome = {.failure = kNoMemory};
  }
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
  } catch (const std::bad_alloc&) {
    desktop_->Tell(kNoMemory, Title(kImportProblemTitle), true);
  }
}

void WindowActions::Generate() {
  const Picture* picture = preview_.WorkingPicture();
  if (picture == nullptr) {
    desktop_->Tell(Title(kNoPicture), Title(kNoPictureTitle), true);
    return;
  }
  GenerateOutcome outcome;
  {
    BusyCursor busy;
    outcome = GeneratePackage(ReadOptions(), paths_, *picture, *desktop_);
  }
  if (!outcome.ok) desktop_->Tell(outcome.failure, Title(kGenerateProblemTitle), true);
  if (!outcome.notice.empty()) desktop_->Tell(outcome.notice, Title(kGenerateNoticeTitle), false);
}

void WindowActions::OpenFile() {
  const QString file = QFileDialog::getOpenFileName(
      &window_, QString(), QString(), QCoreApplication::translate(kContext, kPictureFilter));
  if (!file.isEmpty()) Drop({QFile::encodeName(file).toStdString()});
}

WindowActions* ConnectActions(NeravUI& window) {
  return new WindowActions(
      window, std::make_unique<TranslatingDesktop>(std::make_unique<QtDesktop>(window)));
}

}  // namespace nerav::designer
