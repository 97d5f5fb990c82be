// NeravUI's picture controls and notes: the package picture's width and top row (a drag on
// the preview's top band moves the top row), the frame texts' contrast beside the tone group
// and what the browser shows of a small picture.
#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QSpinBox>
#include <algorithm>

#include "designer/contrast.h"
#include "designer/fonts.h"
#include "designer/form_layout.h"
#include "designer/picture_fit.h"
#include "designer/stretch_text.h"
#include "designer/window.h"
#include "platform/qt/sprite_canvas.h"

namespace nerav::designer {
namespace {

// On the options' heading row, clear of the drop hint (longer in English) above it.
constexpr Box kWidthLabelBox{410, 191, 40, 18};
constexpr Box kWidthBox{450, 190, 130, 20};
constexpr Box kTopRowLabelBox{590, 191, 50, 18};
constexpr Box kTopRowBox{640, 190, 90, 20};
constexpr Box kContrastBox{290, 394, 630, 16};
// Beside the generate step, right of its button, above the folder line: six lines of notes,
// each wrapped.
constexpr Box kFitNoteBox{440, 412, 484, 106};
constexpr int kNotePixels = 12;
constexpr std::array<int, 3> kWidths{1920, 2560, 3840};
const char* const kNoteStyle = "color: %1; background: #333333;";

QLabel* MakeLabel(QWidget* window, Box box, const char* name, const QString& text = {}) {
  auto* label = new QLabel(text, window);
  label->setObjectName(QString::fromLatin1(name));
  label->setGeometry(box.left, box.top, box.width, box.height);
  label->setFont(DesignerFont(kNotePixels));
  label->setStyleSheet(QString::fromLatin1(kNoteStyle).arg(QStringLiteral("white")));
  label->show();
  return label;
}

// The width of the screen the window is on, in device pixels (0 when there is none).
int ScreenWidth() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen == nullptr
             ? 0
             : static_cast<int>(screen->geometry().width() * screen->devicePixelRatio());
}

// A vertical drag that starts on the preview's top band moves the top row: dragging the picture
// up shows later rows.
class TopRowDrag : public QObject {
 public:
  TopRowDrag(QWidget* canvas, QSpinBox* topRow) : QObject(canvas), topRow_(topRow) {
    canvas->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonPress) {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      const bool onBand = mouse->button() == Qt::LeftButton && mouse->position().y() < kTopBandRows;
      pressY_ = onBand ? std::optional(mouse->position().y()) : std::nullopt;
    } else if (event->type() == QEvent::MouseButtonRelease && pressY_) {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      const int moved = static_cast<int>(*pressY_ - mouse->position().y());
      pressY_.reset();
      if (moved != 0) topRow_->setValue(std::max(0, topRow_->value() + moved));
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QSpinBox* topRow_;
  std::optional<double> pressY_;
};

}  // namespace

void NeravUI::SetUpPictureControls() {
  MakeLabel(this, kWidthLabelBox, "widthLabel", tr("Width"));
  widthBox_ = new QComboBox(this);
  widthBox_->setObjectName(QStringLiteral("pictureWidth"));
  widthBox_->setGeometry(kWidthBox.left, kWidthBox.top, kWidthBox.width, kWidthBox.height);
  widthBox_->addItem(tr("Own width"), 0);
  for (const int width : kWidths) widthBox_->addItem(QString::number(width), width);
  if (const int screen = ScreenWidth(); screen > 0) {
    widthBox_->addItem(tr("Screen (%1)").arg(screen), screen);
  }
  MakeLabel(this, kTopRowLabelBox, "topRowLabel", tr("Top row"));
  topRowSpin_ = new QSpinBox(this);
  topRowSpin_->setObjectName(QStringLiteral("topRow"));
  topRowSpin_->setGeometry(kTopRowBox.left, kTopRowBox.top, kTopRowBox.width, kTopRowBox.height);
  topRowSpin_->setRange(0, kMaxStretch);
  topRowSpin_->setKeyboardTracking(false);
  topRowSpin_->setToolTip(tr("Or drag the picture up or down in the preview's top band"));
  for (QWidget* control : std::initializer_list<QWidget*>{widthBox_, topRowSpin_}) {
    control->setFont(DesignerFont(kNotePixels));
  }
  auto changed = [this] {
    if (pictureChoiceHandler_) pictureChoiceHandler_();
  };
  connect(widthBox_, &QComboBox::currentIndexChanged, this, changed);
  connect(topRowSpin_, &QSpinBox::valueChanged, this, changed);
  new TopRowDrag(canvasView, topRowSpin_);
}

PictureChoice NeravUI::ReadPictureChoice() const {
  PictureChoice choice{.top = topRowSpin_->value()};
  if (const int width = widthBox_->currentData().toInt(); width > 0) choice.width = width;
  return choice;
}

void NeravUI::SetPictureChoice(const PictureChoice& choice) {
  const int index = choice.width ? widthBox_->findData(*choice.width) : 0;
  widthBox_->setCurrentIndex(std::max(index, 0));
  topRowSpin_->setValue(choice.top);
}

void NeravUI::SetDarkTone(bool dark) {
  SelectTone(dark ? darkToneBox : lightToneBox);
}

void NeravUI::ShowContrast(std::optional<double> ratio, const std::string& place) {
  if (contrastLabel_ == nullptr) contrastLabel_ = MakeLabel(this, kContrastBox, "textContrast");
  if (!ratio) {
    contrastLabel_->clear();
    return;
  }
  const QString figure = QString::number(*ratio, 'f', 1);
  const QString where = QString::fromStdString(place);
  QString colour = QStringLiteral("white");
  if (*ratio < kPoorContrast) {
    colour = QStringLiteral("#ff6b5b");
    contrastLabel_->setText(tr("⚠ Texts hard to read: %1:1 (%2)").arg(figure, where));
  } else if (*ratio < kGoodContrast) {
    colour = QStringLiteral("#ffc857");
    contrastLabel_->setText(tr("● Low text contrast: %1:1 (%2)").arg(figure, where));
  } else {
    contrastLabel_->setText(tr("Text contrast %1:1 (%2)").arg(figure, where));
  }
  contrastLabel_->setStyleSheet(QString::fromLatin1(kNoteStyle).arg(colour));
  contrastLabel_->setToolTip(
      tr("The worst contrast between the chosen tone's frame texts and the picture under them"));
}

void NeravUI::ShowFitNote(bool lowerThanTopBand, bool narrowerThanFrame, int width, int height) {
  QStringList& notes = fitNotes_;
  notes.clear();
  if (lowerThanTopBand) {
    notes << tr("The picture is %1 rows high: the browser shows its own frame below it in the "
                "%2-row top band.")
                 .arg(height)
                 .arg(kTopBandRows);
  }
  if (narrowerThanFrame) {
    notes << tr("It is %1 columns wide: the browser repeats its middle strip across the rest.")
                 .arg(width);
  }
  ShowNotes();
}

void NeravUI::ShowSizeNotes(const QStringList& notes) {
  sizeNotes_ = notes;
  ShowNotes();
}

void NeravUI::ShowNotes() {
  if (fitNoteLabel_ == nullptr) {
    fitNoteLabel_ = MakeLabel(this, kFitNoteBox, "pictureFitNote");
    fitNoteLabel_->setWordWrap(true);
    fitNoteLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  }
  fitNoteLabel_->setText((fitNotes_ + sizeNotes_).join(QLatin1Char('\n')));
}

}  // namespace nerav::designer
