// NeravUI's picture controls and notes: the package picture's width, top row and first column
// (a drag on the preview's top band moves the picture under the frame), the frame texts'
// contrast beside the tone group and what the browser shows of a small picture.
#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QSignalBlocker>
#include <QSpinBox>
#include <algorithm>
#include <functional>

#include "designer/contrast.h"
#include "designer/fonts.h"
#include "designer/form_layout.h"
#include "designer/picture_fit.h"
#include "designer/window.h"
#include "platform/qt/sprite_canvas.h"

namespace nerav::designer {
namespace {

// On the options' heading row, clear of the drop hint (longer in English) above it.
constexpr Box kWidthLabelBox{410, 191, 40, 18};
constexpr Box kWidthBox{450, 190, 130, 20};
constexpr Box kTopRowLabelBox{590, 191, 50, 18};
constexpr Box kTopRowBox{640, 190, 80, 20};
constexpr Box kLeftColumnLabelBox{728, 191, 70, 18};
constexpr Box kLeftColumnBox{798, 190, 80, 20};
// Beside the tone group, under the picture controls.
constexpr Box kContrastBox{290, 394, 305, 16};
// Beside the generate step, right of its button, above the folder line: six lines of notes,
// each wrapped.
constexpr Box kFitNoteBox{440, 412, 484, 106};
constexpr int kNotePixels = 12;
// The fixed widths offered after "Own width"; ScreenWidth may add one more item after them.
constexpr std::array<int, 3> kWidths{1920, 2560, 3840};
// %1 takes the text colour, while the background stays the same for every note.
const char* const kNoteStyle = "color: %1; background: #333333;";
// Marks the width box's one item for a width that is not among the listed ones (turned with the
// wheel over the overview, or remembered).
constexpr int kTurnedWidthRole = Qt::UserRole + 1;

// Builds a label in its fixed box, with the note font and white text, and shows it at once.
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
  // Reads the primary screen. Its geometry is in device-independent pixels, so it is multiplied by
  // devicePixelRatio: for example, 1280 wide at a ratio of 1.5 gives 1920.
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen == nullptr
             ? 0
             : static_cast<int>(screen->geometry().width() * screen->devicePixelRatio());
}

// A drag that starts on the preview's top band moves the picture under the frame: dragging it
// up or to the left shows later rows or columns. The drag is one gesture for the handler.
class PictureDrag : public QObject {
 public:
  PictureDrag(QWidget* canvas, QSpinBox* topRow, QSpinBox* leftColumn,
              std::function<void(bool started)> gesture, std::function<void()> moved)
      : QObject(canvas),
        topRow_(topRow),
        leftColumn_(leftColumn),
        gesture_(std::move(gesture)),
        moved_(std::move(moved)) {
    // Parented to the canvas and filtering its events, so the drag lives exactly as long as the
    // canvas.
    canvas->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The cast is used only in the three mouse cases. The filter never eats an event, because it
    // returns the base result, so the canvas still receives each one.
    const auto* mouse = static_cast<QMouseEvent*>(event);
    switch (event->type()) {
      case QEvent::MouseButtonPress:
        // Only a left press within the first kTopBandRows pixels from the canvas top starts a
        // drag. The starting values are recorded so that every move is measured from the press and
        // not added up step by step.
        if (mouse->button() == Qt::LeftButton && mouse->position().y() < kTopBandRows) {
          press_ = mouse->position();
          startTop_ = topRow_->value();
          startLeft_ = leftColumn_->value();
          // true opens a gesture, so the whole drag becomes one step for the handler.
          gesture_(true);
        }
        break;
      case QEvent::MouseMove:
        if (press_) {
          // press minus current position: a drag upward gives a positive y. Pressing at y 40 and
          // moving to y 10 gives 30, so a top row of 100 becomes 130.
          const QPointF moved = *press_ - mouse->position();
          // Only the top row's signals are silenced; the first column's valueChanged still reaches
          // its connection, and moved_ reports the part once both values are set.
          const QSignalBlocker quiet(topRow_);
          // max clamps at zero, and setValue keeps each value within the spin box's range at the
          // upper end.
          topRow_->setValue(std::max(0, startTop_ + static_cast<int>(moved.y())));
          leftColumn_->setValue(std::max(0, startLeft_ + static_cast<int>(moved.x())));
          moved_();
        }
        break;
      case QEvent::MouseButtonRelease:
        // A release ends the gesture only for a drag that began on the band; other releases are
        // ignored.
        if (press_) {
          press_.reset();
          gesture_(false);
        }
        break;
      default:
        break;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QSpinBox* topRow_;
  QSpinBox* leftColumn_;
  std::function<void(bool started)> gesture_;
  std::function<void()> moved_;
  std::optional<QPointF> press_;
  int startTop_ = 0;
  int startLeft_ = 0;
};

}  // namespace

void NeravUI::SetUpPictureControls() {
  MakeLabel(this, kWidthLabelBox, "widthLabel", tr("Width"));
  widthBox_ = new QComboBox(this);
  widthBox_->setObjectName(QStringLiteral("pictureWidth"));
  widthBox_->setGeometry(kWidthBox.left, kWidthBox.top, kWidthBox.width, kWidthBox.height);
  // Item data 0 means the picture's own width; ReadPictureChoice takes only data above zero as a
  // chosen width.
  widthBox_->addItem(tr("Own width"), 0);
  for (const int width : kWidths) widthBox_->addItem(QString::number(width), width);
  // Added only when a screen is known. It can repeat a listed width: on a 1920-pixel screen,
  // "Screen (1920)" follows "1920", and findData finds the earlier item first.
  if (const int screen = ScreenWidth(); screen > 0) {
    widthBox_->addItem(tr("Screen (%1)").arg(screen), screen);
  }
  // MarkField restores this hint when the field is unmarked; the tooltip starts as the hint.
  widthBox_->setProperty("hint", tr("Or turn the wheel over the overview of the photo"));
  widthBox_->setToolTip(widthBox_->property("hint").toString());
  MakeLabel(this, kTopRowLabelBox, "topRowLabel", tr("Top row"));
  topRowSpin_ = new QSpinBox(this);
  topRowSpin_->setObjectName(QStringLiteral("topRow"));
  topRowSpin_->setGeometry(kTopRowBox.left, kTopRowBox.top, kTopRowBox.width, kTopRowBox.height);
  // The range runs to kMaxStretch until LimitPart narrows it to the picture.
  topRowSpin_->setRange(0, kMaxStretch);
  // Typed digits emit valueChanged only on Enter or loss of focus, not on each key, so typing a
  // number reports one change.
  topRowSpin_->setKeyboardTracking(false);
  topRowSpin_->setProperty("hint", tr("Or drag the picture in the preview's top band"));
  topRowSpin_->setToolTip(topRowSpin_->property("hint").toString());
  MakeLabel(this, kLeftColumnLabelBox, "leftColumnLabel", tr("First column"));
  leftColumnSpin_ = new QSpinBox(this);
  leftColumnSpin_->setObjectName(QStringLiteral("leftColumn"));
  leftColumnSpin_->setGeometry(kLeftColumnBox.left, kLeftColumnBox.top, kLeftColumnBox.width,
                               kLeftColumnBox.height);
  leftColumnSpin_->setRange(0, kMaxStretch);
  leftColumnSpin_->setKeyboardTracking(false);
  // The first column shares the top row's hint.
  leftColumnSpin_->setProperty("hint", topRowSpin_->property("hint"));
  leftColumnSpin_->setToolTip(topRowSpin_->property("hint").toString());
  for (QWidget* control :
       std::initializer_list<QWidget*>{widthBox_, topRowSpin_, leftColumnSpin_}) {
    control->setFont(DesignerFont(kNotePixels));
  }
  // The three controls and a drag all report the part change; Report drops it while ShowOptions is
  // writing the controls.
  auto changed = [this] { Report(DraftChange::kPart); };
  connect(widthBox_, &QComboBox::currentIndexChanged, this, changed);
  connect(topRowSpin_, &QSpinBox::valueChanged, this, changed);
  connect(leftColumnSpin_, &QSpinBox::valueChanged, this, changed);
  // Owned by canvasView, to which it attaches itself as a child.
  new PictureDrag(
      canvasView, topRowSpin_, leftColumnSpin_,
      [this](bool started) {
        if (gestureHandler_) gestureHandler_(started);
      },
      changed);
}

PictureChoice NeravUI::ReadPictureChoice() const {
  // The width is left empty for "Own width" (data 0), which means the picture's own width.
  PictureChoice choice{.top = topRowSpin_->value(), .left = leftColumnSpin_->value()};
  if (const int width = widthBox_->currentData().toInt(); width > 0) choice.width = width;
  return choice;
}

void NeravUI::SetPictureChoice(const PictureChoice& choice) {
  if (choice.width) {
    ShowWidth(*choice.width);
  } else {
    // Index 0 is "Own width".
    widthBox_->setCurrentIndex(0);
  }
  topRowSpin_->setValue(choice.top);
  leftColumnSpin_->setValue(choice.left);
}

void NeravUI::ShowWidth(int width) {
  // A listed width selects its item. Any other width reuses the one extra item flagged with
  // kTurnedWidthRole, or appends it, so at most one such item exists.
  int index = widthBox_->findData(width);
  const int last = widthBox_->count() - 1;
  // Only the last item is checked, because this function appends the flagged item at the end.
  // Example: 3000 is appended and flagged; a later 3200 rewrites that same item instead of adding
  // another.
  if (index < 0 && widthBox_->itemData(last, kTurnedWidthRole).toBool()) {
    index = last;
    widthBox_->setItemText(index, QString::number(width));
    widthBox_->setItemData(index, width);
  } else if (index < 0) {
    widthBox_->addItem(QString::number(width), width);
    index = last + 1;
    widthBox_->setItemData(index, true, kTurnedWidthRole);
  }
  widthBox_->setCurrentIndex(index);
}

void NeravUI::ChooseScreenWidth() {
  if (const int screen = ScreenWidth(); screen > 0) {
    // If the screen's width is not among the items, findData returns -1 and the max falls back to
    // index 0, "Own width".
    widthBox_->setCurrentIndex(std::max(widthBox_->findData(screen), 0));
  }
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
  // The colour is chosen by band, and one style sheet is applied after the text, with the same
  // background for every band.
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
  // The fit notes and the size notes are kept apart, so each source replaces only its own lines;
  // ShowNotes joins both.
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
  // Kept until the next call replaces them, while the fit notes stay as they are.
  sizeNotes_ = notes;
  ShowNotes();
}

void NeravUI::ShowNotes() {
  // Made on first use and word-wrapped inside its box, with the fit notes first and then the size
  // notes, each on its own line.
  if (fitNoteLabel_ == nullptr) {
    fitNoteLabel_ = MakeLabel(this, kFitNoteBox, "pictureFitNote");
    fitNoteLabel_->setWordWrap(true);
    fitNoteLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  }
  fitNoteLabel_->setText((fitNotes_ + sizeNotes_).join(QLatin1Char('\n')));
}

// Each maximum is clamped to the range 0 to kMaxStretch, so a negative last row becomes 0. Signals
// are blocked because lowering the maximum can lower the value, and that must not be reported as a
// change by the user.
void NeravUI::LimitPart(int lastRow, int lastColumn) {
  for (const auto& [box, last] : {std::pair{topRowSpin_, lastRow}, {leftColumnSpin_, lastColumn}}) {
    const QSignalBlocker quiet(box);
    box->setMaximum(std::clamp(last, 0, kMaxStretch));
  }
}

}  // namespace nerav::designer
