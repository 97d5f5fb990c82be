// The frame view: the frame drawn once at the target width, scaled smoothly to the view's size.
#include "designer/frame_view.h"

#include <QPainter>
#include <algorithm>

#include "designer/fonts.h"

namespace nerav::designer {
namespace {

// The caption takes the top rows; the margin lies on the other three sides.
constexpr int kCaptionRows = 22;
constexpr int kMargin = 8;
constexpr int kCaptionPixels = 12;

}  // namespace

FrameView::FrameView(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("frameView"));
}

void FrameView::ShowFrame(QImage frame) {
  frame_ = std::move(frame);
  ScaleFrame();
  update();
}

QRect FrameView::FrameRect() const {
  // For a 400 by 300 view the room is 384 by 270, starting at (8, 22).
  const QRect room(kMargin, kCaptionRows, width() - 2 * kMargin, height() - kCaptionRows - kMargin);
  if (frame_.isNull() || room.width() <= 0 || room.height() <= 0) return {};
  const QSize fitted = frame_.size().scaled(room.size(), Qt::KeepAspectRatio);
  // A 1000 by 250 frame in that room fits as 384 by 96, centred across and held against the
  // caption.
  return QRect(QPoint(room.left() + (room.width() - fitted.width()) / 2, room.top()), fitted);
}

QPointF FrameView::OnView(QPointF framePoint) const {
  const QRect rect = FrameRect();
  if (rect.isEmpty()) return {};
  // Frame points map linearly onto the drawn rectangle; with no frame or no room the result is (0,
  // 0).
  return QPointF(rect.left() + framePoint.x() * rect.width() / frame_.width(),
                 rect.top() + framePoint.y() * rect.height() / frame_.height());
}

void FrameView::ScaleFrame() {
  const QRect rect = FrameRect();
  // Scaling happens once per new frame or resize, so a repaint only copies scaled_.
  scaled_ = rect.isEmpty()
                ? QImage()
                : frame_.scaled(rect.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void FrameView::resizeEvent(QResizeEvent* /*event*/) {
  ScaleFrame();
}

void FrameView::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.setFont(DesignerFont(kCaptionPixels));
  painter.setPen(Qt::white);
  const QRect caption(kMargin, 0, width() - 2 * kMargin, kCaptionRows);
  if (frame_.isNull()) {
    painter.drawText(caption, Qt::AlignLeft | Qt::AlignVCenter,
                     tr("The browser's whole frame shows here once a picture is dropped."));
    return;
  }
  painter.drawText(
      caption, Qt::AlignLeft | Qt::AlignVCenter,
      tr("The browser's frame at %1 columns, as it shows the picture").arg(frame_.width()));
  // scaled_ has FrameRect's size, so it fills that rectangle exactly from its top-left corner.
  painter.drawImage(FrameRect().topLeft(), scaled_);
}

}  // namespace nerav::designer
