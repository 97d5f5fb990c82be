// The overview of the whole photo: the part that fills the browser's frame at the target width is
// marked, with the rows under the top band and the status bar lit and the rest of the photo
// dimmed. Dragging moves the part (the top row and the first column of the scaled picture, one
// gesture), and the wheel asks for a wider or narrower scaled picture.
#pragma once

#include <QCoreApplication>
#include <QImage>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "designer/theme_draft.h"

namespace nerav::designer {

class PhotoOverview : public QWidget {
  Q_DECLARE_TR_FUNCTIONS(PhotoOverview)

 public:
  struct Hooks {
    std::function<void(bool started)> gesture;     // a drag begins or ends
    std::function<void(int top, int left)> moved;  // the part dragged to a new place
    std::function<void(int width)> widthTurned;    // the wheel asks for this width
  };
  PhotoOverview(QWidget* parent, Hooks hooks);

  // Each notch of the wheel scales the photo by this factor (up: wider), within
  // kMinTurnedWidth and the widest the photo may be scaled to.
  static constexpr double kWheelFactor = 1.1;
  static constexpr int kMinTurnedWidth = 256;

  // Shows the draft's photo and the part of it chosen.
  void ShowPart(const ThemeDraft& draft);
  // The photo's own width (0 before the first).
  int OwnWidth() const { return ownWidth_; }
  // Where the whole photo and the marked part are drawn, in the view's pixels (empty without a
  // photo).
  QRectF PictureRect() const;
  QRectF PartRect() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  // A rectangle of the scaled picture's pixels in the view's.
  QRectF OnView(double left, double top, double width, double height) const;

  Hooks hooks_;
  std::shared_ptr<const std::uint8_t[]> shownSource_;  // the photo the thumbnail was made from
  QImage thumbnail_;                                   // at most kThumbnailColumns wide
  QImage scaledThumbnail_;                             // at PictureRect's size
  int ownWidth_ = 0, ownHeight_ = 0;
  int scaledWidth_ = 0, scaledHeight_ = 0;  // the photo at the chosen width
  int top_ = 0, left_ = 0;                  // the part chosen
  int shownLeft_ = 0, shownWidth_ = 0;      // its columns the frame shows
  std::optional<QPointF> press_;
  int pressTop_ = 0, pressLeft_ = 0;
  int wheelRest_ = 0;               // eighths of a degree not yet a whole notch
  std::optional<int> turnedWidth_;  // the width the wheel asked for, until the draft shows it
};

}  // namespace nerav::designer
