// Drawing helpers shared by the mask and icon painters: texts and soft shapes.
#pragma once

#include <QColor>
#include <QPainter>
#include <QRectF>
#include <QString>

namespace nerav::masks {

// Text with its left end on the baseline point.
void Text(QPainter& painter, QPointF baseline, const QString& text, int pixels, bool bold,
          QColor colour);
// Text centred in a box.
void CentredText(QPainter& painter, const QRectF& box, const QString& text, int pixels, bool bold,
                 QColor colour);
// Width of the text in that font.
double TextWidth(const QString& text, int pixels, bool bold);

// A rounded shape with a soft, fading shadow around it.
void SoftPanel(QPainter& painter, const QRectF& box, double radius, QColor fill, QColor border,
               int shadowAlpha);
// A round, partly transparent button face.
void ButtonFace(QPainter& painter, QPointF centre, double radius);
// The pen for glyphs on button faces.
QPen GlyphPen(double width = 2.0);

}  // namespace nerav::masks
