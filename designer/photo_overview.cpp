// The overview: a thumbnail of the photo sampled once per photo, the chosen part marked over it,
// and the drag and wheel that change that part.
#include "designer/photo_overview.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "designer/fonts.h"
#include "designer/frame_picture.h"
#include "designer/picture_fit.h"

namespace nerav::designer {
namespace {

// Thumbnails are sampled to at most this many columns. Narrower photos keep one thumbnail column
// per photo pixel.
constexpr int kThumbnailColumns = 1600;
// The height of the caption strip above the picture. kMargin pads the picture's left, right and
// bottom.
constexpr int kCaptionRows = 22;
constexpr int kMargin = 8;
constexpr int kCaptionPixels = 12;
// The rows at the bottom of the scaled picture that are lit as the status bar.
constexpr int kStatusBarRows = 23;
// One wheel notch in angleDelta units (eighths of a degree), that is 15 degrees.
constexpr int kWheelNotch = 120;
const QColor kDimmed(0, 0, 0, 150);
const QColor kBands(255, 255, 255, 70);
const QColor kMark(0xff, 0xc8, 0x57);

// The photo sampled to at most kThumbnailColumns columns (nearest pixels; the view scales it
// down smoothly from there).
QImage Thumbnail(const Picture& photo) {
  // Example: a 4000 x 3000 photo gives step 2.5 and a 1600 x 1200 thumbnail, whose pixel x reads
  // column floor(2.5 x). The std::min calls keep rounded indices within the last row and column.
  const double step = std::max(1.0, static_cast<double>(photo.Width()) / kThumbnailColumns);
  const int width = std::max(1, static_cast<int>(photo.Width() / step));
  const int height = std::max(1, static_cast<int>(photo.Height() / step));
  QImage thumbnail(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* from = photo.Row(std::min(static_cast<int>(y * step), photo.Height() - 1));
    auto* row = reinterpret_cast<QRgb*>(thumbnail.scanLine(y));
    for (int x = 0; x < width; ++x) {
      const std::uint8_t* bgr = from + 3 * std::min(static_cast<int>(x * step), photo.Width() - 1);
      // The source bytes come in blue, green, red order.
      row[x] = qRgb(bgr[2], bgr[1], bgr[0]);
    }
  }
  return thumbnail;
}

}  // namespace

PhotoOverview::PhotoOverview(QWidget* parent, Hooks hooks)
    : QWidget(parent), hooks_(std::move(hooks)) {
  setObjectName(QStringLiteral("photoOverview"));
  setCursor(Qt::OpenHandCursor);
}

void PhotoOverview::ShowPart(const ThemeDraft& draft) {
  const Picture* source = draft.Source();
  if (source == nullptr) return;
  // The thumbnail is rebuilt only when the photo's storage changes, not for every draft.
  if (source->Storage() != shownSource_) {
    shownSource_ = source->Storage();
    thumbnail_ = Thumbnail(*source);
    scaledThumbnail_ = QImage();
  }
  ownWidth_ = source->Width();
  // The draft now shows a width, so the next wheel notch turns from scaledWidth_.
  turnedWidth_.reset();
  ownHeight_ = source->Height();
  const PictureChoice& choice = draft.Options().choice;
  const ScaledSize scaled = ScaledPictureSize(choice, source->Width(), source->Height());
  // A new scaled size changes PictureRect's aspect, so the cached scaled thumbnail is dropped.
  if (scaled.width != scaledWidth_ || scaled.height != scaledHeight_) scaledThumbnail_ = QImage();
  scaledWidth_ = scaled.width;
  scaledHeight_ = scaled.height;
  top_ = choice.top;
  left_ = choice.left;
  // The browser shows the frame's width of the chosen part: from its left edge when it is
  // aligned left, else up to its right edge.
  const int chosenWidth = std::max(scaledWidth_ - left_, 0);
  // Example: scaled width 3000, left 500 and a frame target of 1920 give chosenWidth 2500 and
  // shownWidth 1920. Aligned left, the shown part starts at 500; otherwise it starts at 1080.
  shownWidth_ = std::min(chosenWidth, FrameTargetWidth(draft));
  shownLeft_ =
      left_ + (draft.Options().alignment == Alignment::kLeft ? 0 : chosenWidth - shownWidth_);
  update();
}

QRectF PhotoOverview::PictureRect() const {
  // The room lies below the caption and inside the margins. The picture is fitted into it keeping
  // its aspect, centred across and placed at the room's top.
  const QRect room(kMargin, kCaptionRows, width() - 2 * kMargin, height() - kCaptionRows - kMargin);
  if (scaledWidth_ <= 0 || room.width() <= 0 || room.height() <= 0) return {};
  const QSize fitted = QSize(scaledWidth_, scaledHeight_).scaled(room.size(), Qt::KeepAspectRatio);
  return QRectF(room.left() + (room.width() - fitted.width()) / 2, room.top(), fitted.width(),
                fitted.height());
}

QRectF PhotoOverview::OnView(double left, double top, double width, double height) const {
  const QRectF picture = PictureRect();
  if (picture.isEmpty()) return {};
  // One factor serves both axes because the fitted size keeps the aspect, up to rounding to whole
  // pixels.
  const double scale = picture.width() / scaledWidth_;
  return QRectF(picture.left() + left * scale, picture.top() + top * scale, width * scale,
                height * scale);
}

QRectF PhotoOverview::PartRect() const {
  // The part runs from top_ down to the scaled picture's bottom row.
  return OnView(shownLeft_, top_, shownWidth_, std::max(scaledHeight_ - top_, 0));
}

void PhotoOverview::resizeEvent(QResizeEvent* /*event*/) {
  // The cached scaled thumbnail was made for the old size, so the next paint remakes it.
  scaledThumbnail_ = QImage();
}

void PhotoOverview::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.setFont(DesignerFont(kCaptionPixels));
  painter.setPen(Qt::white);
  const QRect caption(kMargin, 0, width() - 2 * kMargin, kCaptionRows);
  const QRectF picture = PictureRect();
  if (picture.isEmpty()) {
    painter.drawText(caption, Qt::AlignLeft | Qt::AlignVCenter,
                     tr("The whole photo shows here once a picture is dropped."));
    return;
  }
  painter.drawText(caption, Qt::AlignLeft | Qt::AlignVCenter,
                   tr("The whole photo: drag the marked part; the wheel changes the width"));
  // Smooth scaling runs once per view size or photo, not on every repaint.
  if (scaledThumbnail_.isNull()) {
    scaledThumbnail_ =
        thumbnail_.scaled(picture.size().toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  }
  painter.drawImage(picture.topLeft(), scaledThumbnail_);
  // Dimmed outside the part, lit under the top band and the status bar inside it.
  const QRectF part = PartRect();
  QPainterPath outside;
  outside.addRect(picture);
  QPainterPath inside;
  inside.addRect(part);
  painter.fillPath(outside.subtracted(inside), kDimmed);
  // Both lit bands are intersected with the part, so nothing outside the part is lit.
  painter.fillRect(OnView(shownLeft_, top_, shownWidth_, kTopBandRows).intersected(part), kBands);
  painter.fillRect(OnView(shownLeft_, scaledHeight_ - kStatusBarRows, shownWidth_, kStatusBarRows)
                       .intersected(part),
                   kBands);
  painter.setPen(QPen(kMark, 2));
  painter.setBrush(Qt::NoBrush);
  // The rectangle is inset by 1 so the 2-pixel pen stays inside the part.
  painter.drawRect(part.adjusted(1, 1, -1, -1));
}

void PhotoOverview::mousePressEvent(QMouseEvent* event) {
  // Only a left press on the picture starts a drag. The press position and the choice at that
  // moment are kept, so each move is measured from the press rather than from the last move.
  if (event->button() != Qt::LeftButton || !PictureRect().contains(event->position())) return;
  press_ = event->position();
  pressTop_ = top_;
  pressLeft_ = left_;
  setCursor(Qt::ClosedHandCursor);
  if (hooks_.gesture) hooks_.gesture(true);
}

void PhotoOverview::mouseMoveEvent(QMouseEvent* event) {
  if (!press_) return;
  // Scaled pixels per view pixel. Example: 3000 scaled columns drawn 400 wide give 7.5, so a
  // 10-pixel drag moves the part 75 columns.
  const double perPixel = scaledWidth_ / PictureRect().width();
  const QPointF moved = (event->position() - *press_) * perPixel;
  // The part keeps at least one row and one column. top_ and left_ are not changed here; they
  // follow once ShowPart gets the moved draft.
  const int top = std::clamp(pressTop_ + static_cast<int>(std::lround(moved.y())), 0,
                             std::max(scaledHeight_ - 1, 0));
  const int left = std::clamp(pressLeft_ + static_cast<int>(std::lround(moved.x())), 0,
                              std::max(scaledWidth_ - 1, 0));
  if ((top != top_ || left != left_) && hooks_.moved) hooks_.moved(top, left);
}

void PhotoOverview::mouseReleaseEvent(QMouseEvent* /*event*/) {
  if (!press_) return;
  press_.reset();
  setCursor(Qt::OpenHandCursor);
  if (hooks_.gesture) hooks_.gesture(false);
}

void PhotoOverview::wheelEvent(QWheelEvent* event) {
  if (scaledWidth_ <= 0) return;
  // Deltas smaller than a notch add up, so two deltas of 60 make one notch. Division truncates
  // toward zero, so -130 gives -1 notch and keeps -10.
  wheelRest_ += event->angleDelta().y();
  const int notches = wheelRest_ / kWheelNotch;
  wheelRest_ -= notches * kWheelNotch;
  if (notches == 0 || !hooks_.widthTurned) return;
  const double widest = WidestScaledWidth(ownWidth_, ownHeight_);
  // Notches that follow before the draft shows the last width turn on from that one.
  const double turned =
      std::round(turnedWidth_.value_or(scaledWidth_) * std::pow(kWheelFactor, notches));
  turnedWidth_ =
      static_cast<int>(std::clamp(turned, std::min(double{kMinTurnedWidth}, widest), widest));
  hooks_.widthTurned(*turnedWidth_);
  event->accept();
}

}  // namespace nerav::designer
