// Texts and soft shapes for the mask pictures.
#include "tools/draw_masks/drawing.h"

#include <QFontMetricsF>
#include <QPainterPath>

#include "designer/fonts.h"

namespace nerav::masks {

// Sets the font and pen on the painter and leaves them set, so whatever the caller draws next with
// that painter inherits this font and colour.
void Text(QPainter& painter, QPointF baseline, const QString& text, int pixels, bool bold,
          QColor colour) {
  painter.setFont(designer::DesignerFont(pixels, bold));
  painter.setPen(colour);
  painter.drawText(baseline, text);
}

void CentredText(QPainter& painter, const QRectF& box, const QString& text, int pixels, bool bold,
                 QColor colour) {
  painter.setFont(designer::DesignerFont(pixels, bold));
  painter.setPen(colour);
  painter.drawText(box, Qt::AlignCenter, text);
}

// Builds the font the same way as Text and CentredText, so the measured width matches the drawn
// text. Field uses it to end a label just before its edit field.
double TextWidth(const QString& text, int pixels, bool bold) {
  return QFontMetricsF(designer::DesignerFont(pixels, bold)).horizontalAdvance(text);
}

void SoftPanel(QPainter& painter, const QRectF& box, double radius, QColor fill, QColor border,
               int shadowAlpha) {
  painter.save();
  painter.setPen(Qt::NoPen);
  // Fading rings outside the shape make its edge soft against any picture behind it.
  constexpr int kRings = 4;
  // Rings go from the outermost (ring 4) inwards, with alpha shadowAlpha/5, /4, /3 and /2 by
  // integer division. For shadowAlpha 60 that is 12, 15, 20 and 30, grown by 3, 2.25, 1.5 and 0.75
  // px, so the overlaps darken towards the shape's edge.
  for (int ring = kRings; ring >= 1; --ring) {
    painter.setBrush(QColor(0, 0, 0, shadowAlpha / (ring + 1)));
    const double grow = ring * 0.75;
    // The extra 0.5 on the top and bottom edges moves every ring half a pixel down, so the shadow
    // lies slightly below the shape.
    painter.drawRoundedRect(box.adjusted(-grow, -grow + 0.5, grow, grow + 0.5), radius + grow,
                            radius + grow);
  }
  painter.setBrush(fill);
  painter.setPen(QPen(border, 1.0));
  painter.drawRoundedRect(box, radius, radius);
  painter.restore();
}

void ButtonFace(QPainter& painter, QPointF centre, double radius) {
  painter.save();
  painter.setPen(Qt::NoPen);
  // The gradient's radius equals the filled disc's, radius + 2. The face fades to fully
  // transparent at its rim, 2 px outside the thin dark outline drawn at radius.
  QRadialGradient glow(centre, radius + 2);
  glow.setColorAt(0.0, QColor(255, 255, 255, 170));
  glow.setColorAt(0.75, QColor(255, 255, 255, 120));
  glow.setColorAt(1.0, QColor(255, 255, 255, 0));
  painter.setBrush(glow);
  painter.drawEllipse(centre, radius + 2, radius + 2);
  painter.setPen(QPen(QColor(0, 0, 0, 60), 1.0));
  painter.setBrush(Qt::NoBrush);
  painter.drawEllipse(centre, radius, radius);
  painter.restore();
}

QPen GlyphPen(double width) {
  return QPen(QColor(30, 30, 30, 220), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

}  // namespace nerav::masks
