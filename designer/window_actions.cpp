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
#include "designer/qt_desktop.h"
#include "designer/window.h"

namespace nerav::designer {
namespace {

constexpr const char* kImportProblemTitle = "无法使用这张图片";
constexpr const char* kImportNoticeTitle = "已导入图片";
constexpr const char* kGenerateProblemTitle = "生成失败";
constexpr const char* kGenerateNoticeTitle = "生成完毕";
constexpr const char* kNoPictureTitle = "没有图片";
constexpr const char* kNoPicture = "No picture is shown: drop a picture first.";
constexpr const char* kPictureFilter =
    "图片 (*.jpg *.jpeg *.png *.bmp *.gif *.tif *.tiff *.webp);;"
    "所有文件 (*)";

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
  if (!outcome.ok) desktop_->Tell(outcome.failure, kImportProblemTitle, true);
  if (!outcome.notice.empty()) desktop_->Tell(outcome.notice, kImportNoticeTitle, false);
}

void WindowActions::Preview() {
  if (preview_.WorkingPicture() == nullptr) {
    desktop_->Tell(kNoPicture, kNoPictureTitle, true);
    return;
  }
  try {
    BusyCursor busy;
    preview_.RunPreview(ReadOptions());
  } catch (const std::bad_alloc&) {
    desktop_->Tell(kNoMemory, kImportProblemTitle, true);
  }
}

void WindowActions::Generate() {
  const Picture* picture = preview_.WorkingPicture();
  if (picture == nullptr) {
    desktop_->Tell(kNoPicture, kNoPictureTitle, true);
    return;
  }
  GenerateOutcome outcome;
  {
    BusyCursor busy;
    outcome = GeneratePackage(ReadOptions(), paths_, *picture, *desktop_);
  }
  if (!outcome.ok) desktop_->Tell(outcome.failure, kGenerateProblemTitle, true);
  if (!outcome.notice.empty()) desktop_->Tell(outcome.notice, kGenerateNoticeTitle, false);
}

void WindowActions::OpenFile() {
  const QString file = QFileDialog::getOpenFileName(&window_, QString(), QString(),
                                                    QString::fromUtf8(kPictureFilter));
  if (!file.isEmpty()) Drop({QFile::encodeName(file).toStdString()});
}

WindowActions* ConnectActions(NeravUI& window) {
  return new WindowActions(window, std::make_unique<QtDesktop>(window));
}

}  // namespace nerav::designer
