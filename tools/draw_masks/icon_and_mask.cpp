// Whole pictures: a mask from its bands, and the window icon.
#include <QLinearGradient>
#include <QPainterPath>

#include "tools/draw_masks/mask_layout.h"
#include "tools/draw_masks/painters.h"

namespace nerav::masks {

QImage DrawMask(const MaskTexts& texts) {
  QImage mask(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
  mask.fill(Qt::transparent);
  QPainter painter(&mask);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
  DrawTopBand(painter);
  DrawPage(painter, texts);
  DrawStatusBar(painter);
  DrawFrameLines(painter);
  painter.end();
  return mask.convertToFormat(QImage::Format_ARGB32);
}

// A browser window with a picture as its frame, on a rounded blue tile.
QImage DrawIcon(int size) {
  QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
  icon.fill(Qt::transparent);
  QPainter painter(&icon);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(size / 64.0, size / 64.0);

  QLinearGradient tile(0, 0, 0, 64);
  tile.setColorAt(0.0, QColor(0x4a, 0xa8, 0xec));
  tile.setColorAt(1.0, QColor(0x1f, 0x6f, 0xc0));
  painter.setPen(Qt::NoPen);
  painter.setBrush(tile);
  painter.drawRoundedRect(QRectF(2, 2, 60, 60), 13, 13);

  const QRectF window(11, 14, 42, 36);
  painter.setBrush(QColor(0x33, 0x33, 0x33));
  painter.drawRoundedRect(window, 4, 4);
  // The picture in the window's frame band: sky and a hill, filled as shapes cut to the band
  // (a clip would leave the hill's antialiased edge showing below the band's corners).
  QPainterPath windowShape;
  windowShape.addRoundedRect(window, 4, 4);
  QPainterPath bandRows;
  bandRows.addRect(QRectF(window.left(), window.top(), window.width(), 13));
  const QPainterPath band = windowShape.intersected(bandRows);
  painter.setBrush(QColor(0xff, 0xc8, 0x5a));
  painter.drawPath(band);
  QPainterPath hill;
  hill.moveTo(window.left(), window.top() + 13);
  hill.quadTo(window.left() + 14, window.top() + 2, window.left() + 26, window.top() + 9);
  hill.quadTo(window.left() + 34, window.top() + 5, window.right(), window.top() + 8);
  hill.lineTo(window.right(), window.top() + 13);
  hill.closeSubpath();
  painter.setBrush(QColor(0xe8, 0x6a, 0x3a));
  painter.drawPath(hill.intersected(band));
  // The page's lines.
  painter.setBrush(QColor(255, 255, 255, 200));
  painter.drawRoundedRect(QRectF(17, 33, 20, 3), 1.5, 1.5);
  painter.drawRoundedRect(QRectF(17, 40, 30, 3), 1.5, 1.5);
  return icon.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace nerav::masks
