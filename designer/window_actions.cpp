// The window's actions: options read from the controls, a busy cursor while working, and the
// outcome told in the window.
#include "designer/window_actions.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeySequence>
#include <QShortcut>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <new>

#include "designer/colour_panel.h"
#include "designer/failures.h"
#include "designer/generate.h"
#include "designer/messages.h"
#include "designer/paint_preview.h"
#include "designer/picture_fit.h"
#include "designer/qt_desktop.h"
#include "designer/window.h"
#include "designer/window_settings.h"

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
  ConnectColourPanel();
}

DesignerOptions WindowActions::ReadOptions() const {
  return {.alignment = window_.ReadAlignment(),
          .stretchLeft = window_.LeftStretchText(),
          .stretchRight = window_.RightStretchText(),
          .dark = window_.DarkToneChosen(),
          .name = window_.ThemeName(),
          .choice = window_.ReadPictureChoice(),
          .colours = window_.colourChanges(),
          .scrim = window_.scrim()};
}

void WindowActions::Drop(const std::vector<std::string>& paths) {
  ImportOutcome outcome;
  try {
    BusyCursor busy;
    outcome = preview_.ImportDroppedFiles(paths, ReadOptions());
    if (outcome.ok) {
      if (settings_) {
        SetLastPictureFolder(*settings_,
                             QFileInfo(QFile::decodeName(paths.front().c_str())).absolutePath());
      }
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
  const std::optional<ToneContrast> contrast = MeasureShownColours();
  const std::optional<PlaceContrast> worst = contrast ? contrast->worst : std::nullopt;
  window_.ShowContrast(
      worst ? std::optional(worst->ratio) : std::nullopt,
      worst ? ColourPanel::PlaceText(worst->key).toLower().toStdString() : std::string());
  window_.colourPanel().Show(window_.FrameColours(), window_.scrim().percent, contrast);
  window_.OfferRemedy(contrast && std::any_of(contrast->places.begin(), contrast->places.end(),
                                              [](const PlaceContrast& place) {
                                                return place.ratio < RequiredContrast(place.key);
                                              }));
}

void WindowActions::UseSettings(std::unique_ptr<QSettings> settings) {
  settings_ = std::move(settings);
  RestoreWindowSettings(window_, *settings_);
  connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { RememberSettings(); });
}

void WindowActions::RememberSettings() {
  if (settings_) SaveWindowSettings(window_, *settings_);
}

void WindowActions::ChangePictureChoice() {
  ImportOutcome outcome;
  try {
    BusyCursor busy;
    outcome = preview_.ChangePictureChoice(ReadOptions());
    if (outcome.ok && preview_.WorkingPicture() != nullptr) {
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
  const Bitmap band = PaintPreview(picture->FileBytes(), options);
  backdrops_.emplace(band);
  const ToneChoice choice = ChooseTone(band);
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
      !desktop_->AskYesNo(tr("%1 already exists. Replace it?")
                              .arg(QString::fromStdString(paths_.Package(options.name)))
                              .toStdString(),
                          tr("Replace the package?").toStdString())) {
    return;
  }
  GenerateOutcome outcome;
  {
    BusyCursor busy;
    outcome = GeneratePackage(options, paths_, *picture, *desktop_);
  }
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
  auto* actions = new WindowActions(
      window, std::make_unique<TranslatingDesktop>(std::make_unique<QtDesktop>(window)));
  actions->UseSettings(
      std::make_unique<QSettings>(QStringLiteral("Nerav"), QStringLiteral("designer")));
  return actions;
}

}  // namespace nerav::designer
