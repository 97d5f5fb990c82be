// Option labels that toggle their boxes, focus rings, the page's tab order, Enter to generate
// and the "Open picture…" button.
#include "designer/window_keyboard.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <array>
#include <vector>

#include "designer/fonts.h"
#include "designer/form_layout.h"

namespace nerav::designer {
namespace {

constexpr const char* kContext = "WindowKeyboard";
//: The button at step 1; %1 is the shortcut (Ctrl+O).
constexpr const char* kOpenCaption = QT_TRANSLATE_NOOP("WindowKeyboard", "Open picture… (%1)");
// Step 1's button, right of the drop hint.
constexpr Box kOpenButtonBox{470, 134, 200, 22};
constexpr int kOpenButtonPixels = 13;
// An option's framed place on the page, around its box and label (as the masks draw it).
constexpr int kOptionLeft = -8;
constexpr int kOptionTop = -5;
constexpr int kOptionWidth = 99;
constexpr int kOptionHeight = 26;
const QColor kRingColour(0x4a, 0xa8, 0xec);

// The option boxes, in the page's order.
constexpr std::array kOptionBoxes = {"选择_左对齐", "选择_右对齐", "选择_中对齐", "选择_深色",
                                     "选择_浅色"};
// The controls in the page's order: step 1, the options of step 2, step 3, then the folder
// line and the About button.
constexpr std::array kTabOrder = {
    "openPicture", "pictureWidth",     "topRow",           "选择_左对齐",
    "选择_右对齐", "选择_中对齐",      "裁切_左",          "裁切_右",
    "选择_深色",   "选择_浅色",        "超级按钮2",        "编辑框3",
    "超级按钮1",   "changeWorkFolder", "keepWorkingFiles", "超级按钮3"};

template <typename Control>
Control* Find(QWidget& window, const char* name) {
  return window.findChild<Control*>(QString::fromUtf8(name));
}

// A rounded ring drawn over the window, showing where the keyboard focus is; clicks go through.
class FocusRing : public QWidget {
 public:
  FocusRing(QWidget& window, QRect place) : QWidget(&window) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(place);
    hide();
  }

 protected:
  void paintEvent(QPaintEvent* /*event*/) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kRingColour, 2));
    painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 4, 4);
  }
};

// Shows the ring while `control` has the focus from the keyboard (Tab, Shift+Tab, a shortcut),
// not after a click, where the pointer already shows the place.
class RingOnFocus : public QObject {
 public:
  RingOnFocus(QWidget& control, FocusRing* ring) : QObject(&control), ring_(ring) {
    control.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::FocusIn) {
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
          reason == Qt::ShortcutFocusReason) {
        ring_->raise();
        ring_->show();
      }
    } else if (event->type() == QEvent::FocusOut) {
      ring_->hide();
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  FocusRing* ring_;
};

// A click on an option's place on the canvas (its label) clicks its box, as a label's click
// does in any dialog; the pointer shows a hand there.
class LabelClicks : public QObject {
 public:
  LabelClicks(QWidget& window, QWidget& canvas) : QObject(&canvas), window_(window) {
    canvas.installEventFilter(this);
    canvas.setMouseTracking(true);
  }
  void Add(QCheckBox* box, QRect place) { options_.push_back({box, place}); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease &&
        type != QEvent::MouseMove) {
      return QObject::eventFilter(watched, event);
    }
    auto* canvas = static_cast<QWidget*>(watched);
    const auto* mouse = static_cast<QMouseEvent*>(event);
    QCheckBox* under = BoxAt(canvas->mapTo(&window_, mouse->position().toPoint()));
    if (type == QEvent::MouseMove) {
      if (under != nullptr) {
        canvas->setCursor(Qt::PointingHandCursor);
      } else {
        canvas->unsetCursor();
      }
    } else if (mouse->button() == Qt::LeftButton) {
      if (type == QEvent::MouseButtonPress) {
        pressed_ = under;
      } else if (under != nullptr && under == pressed_) {
        under->click();
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QCheckBox* BoxAt(QPoint point) const {
    for (const auto& [box, place] : options_) {
      if (place.contains(point)) return box;
    }
    return nullptr;
  }

  QWidget& window_;
  std::vector<std::pair<QCheckBox*, QRect>> options_;
  QCheckBox* pressed_ = nullptr;
};

QPushButton* MakeOpenButton(QWidget& window) {
  const QString caption =
      QCoreApplication::translate(kContext, kOpenCaption)
          .arg(QKeySequence(QKeySequence::Open).toString(QKeySequence::NativeText));
  auto* button = new QPushButton(caption, &window);
  button->setObjectName(QStringLiteral("openPicture"));
  button->setGeometry(kOpenButtonBox.left, kOpenButtonBox.top, kOpenButtonBox.width,
                      kOpenButtonBox.height);
  button->setFont(DesignerFont(kOpenButtonPixels));
  button->setStyleSheet(FramedButtonStyle());
  button->setCursor(Qt::PointingHandCursor);
  button->setFocusPolicy(Qt::TabFocus);
  button->show();
  return button;
}

}  // namespace

QPushButton* SetUpKeyboardAndMouse(QWidget& window) {
  QPushButton* open = MakeOpenButton(window);
  if (auto* canvas = Find<QWidget>(window, "动画框1")) {
    auto* clicks = new LabelClicks(window, *canvas);
    for (const char* name : kOptionBoxes) {
      QCheckBox* box = Find<QCheckBox>(window, name);
      if (box == nullptr) continue;
      const QRect place(box->x() + kOptionLeft, box->y() + kOptionTop, kOptionWidth, kOptionHeight);
      clicks->Add(box, place);
      new RingOnFocus(*box, new FocusRing(window, place.adjusted(-2, -2, 2, 2)));
    }
  }
  for (auto* button : window.findChildren<QPushButton*>()) {
    new RingOnFocus(*button, new FocusRing(window, button->geometry().adjusted(-3, -3, 3, 3)));
  }
  // Enter in the name field generates, as the button beside it does.
  auto* name = Find<QLineEdit>(window, "编辑框3");
  auto* generate = Find<QPushButton>(window, "超级按钮1");
  if (name != nullptr && generate != nullptr) {
    QObject::connect(name, &QLineEdit::returnPressed, generate, &QPushButton::click);
  }
  QWidget* previous = nullptr;
  for (const char* formName : kTabOrder) {
    QWidget* control = Find<QWidget>(window, formName);
    if (control == nullptr) continue;
    if (previous != nullptr) QWidget::setTabOrder(previous, control);
    previous = control;
  }
  return open;
}

}  // namespace nerav::designer
