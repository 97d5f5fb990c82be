// NeravUI's views beside the designer: the browser's whole frame below it and the overview of the
// photo right of it, laid out in whatever room the window's size gives them.
#include <QComboBox>
#include <QGuiApplication>
#include <QScreen>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTimer>

#include "designer/form_layout.h"
#include "designer/frame_picture.h"
#include "designer/frame_view.h"
#include "designer/photo_overview.h"
#include "designer/window.h"

namespace nerav::designer {
namespace {

// What the window asks of the screen at start.
constexpr QSize kRoomySize(1600, 1000);
// A view with less room than this hides.
constexpr int kLeastViewPixels = 120;

}  // namespace

void NeravUI::SetUpViews() {
  frameView_ = new FrameView(this);
  PhotoOverview::Hooks hooks;
  hooks.gesture = [this](bool started) {
    if (gestureHandler_) gestureHandler_(started);
  };
  hooks.moved = [this](int top, int left) {
    const QSignalBlocker quietTop(topRowSpin_);
    const QSignalBlocker quietLeft(leftColumnSpin_);
    topRowSpin_->setValue(top);
    leftColumnSpin_->setValue(left);
    Report(DraftChange::kPart);
  };
  // The box shows each notch at once; the draft takes the width once the wheel rests.
  hooks.widthTurned = [this](int width) {
    const QSignalBlocker quiet(widthBox_);
    ShowWidth(width);
    widthPause_->start();
  };
  overview_ = new PhotoOverview(this, std::move(hooks));
  PlaceViews();
}

void NeravUI::resizeEvent(QResizeEvent* /*event*/) {
  PlaceViews();
}

void NeravUI::PlaceViews() {
  const bool frameHadRoom = !frameView_->isHidden();
  const bool overviewHadRoom = !overview_->isHidden();
  const QRect below(0, kWindowHeight, width(), height() - kWindowHeight);
  const QRect beside(kWindowWidth, 0, width() - kWindowWidth, kWindowHeight);
  for (const auto& [view, room] :
       {std::pair<QWidget*, QRect>{frameView_, below}, {overview_, beside}}) {
    view->setGeometry(room);
    view->setHidden(room.width() < kLeastViewPixels || room.height() < kLeastViewPixels);
  }
  const bool gotRoom =
      (!frameHadRoom && !frameView_->isHidden()) || (!overviewHadRoom && !overview_->isHidden());
  if (gotRoom && viewsHandler_) viewsHandler_();
}

void NeravUI::ShowViews(const ThemeDraft& draft) {
  if (!frameView_->isHidden()) frameView_->ShowFrame(DrawFrame(draft, language_));
  if (!overview_->isHidden()) overview_->ShowPart(draft);
}

void NeravUI::SizeToScreen() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QSize available = screen != nullptr ? screen->availableGeometry().size() : QSize();
  resize(kRoomySize.boundedTo(available).expandedTo(QSize(kWindowWidth, kWindowHeight)));
}

}  // namespace nerav::designer
