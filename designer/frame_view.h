// The frame view beside the designer: the browser's whole frame at the width the package is made
// for (DrawFrame), scaled to fit the space the window gives it, under a line naming that width.
#pragma once

#include <QCoreApplication>
#include <QImage>
#include <QWidget>

namespace nerav::designer {

class FrameView : public QWidget {
  Q_DECLARE_TR_FUNCTIONS(FrameView)

 public:
  explicit FrameView(QWidget* parent);

  // Shows the frame (DrawFrame; null: the hint to drop a picture).
  void ShowFrame(QImage frame);
  // Where the frame's point lies in the view's own pixels.
  QPointF OnView(QPointF framePoint) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // Where the frame is drawn: as large as fits under the caption, centred.
  QRect FrameRect() const;
  void ScaleFrame();

  QImage frame_;   // at the target width
  QImage scaled_;  // at FrameRect's size
};

}  // namespace nerav::designer
