// The browser's frame on the mask: the title bar, toolbar, tab strip, status bar and frame lines.
#include <QPainterPath>
#include <cmath>

#include "tools/draw_masks/mask_layout.h"
#include "tools/draw_masks/painters.h"

namespace nerav::masks {
namespace {

// The alpha comes from designer::places, shared with the address and search fields' places.
const QColor kFieldFill(255, 255, 255, designer::places::kFieldFillAlpha);

QRectF ToRect(Box box) {
  return QRectF(box.left, box.top, box.width, box.height);
}
const QColor kFieldBorder(0, 0, 0, 90);

void DrawTitleBar(QPainter& painter) {
  // The browser's emblem: a small ring.
  painter.setPen(QPen(QColor(40, 130, 210, 230), 2.5));
  painter.setBrush(QColor(255, 255, 255, 150));
  // The emblem ring is centred at (17, 14) with radius 6.5.
  painter.drawEllipse(QPointF(17, 14), 6.5, 6.5);

  // Minimise, maximise and close, right-aligned.
  constexpr double kButtonWidth = 30;
  // The buttons are laid from the right with 2-pixel gaps: close starts at kWidth - 36, maximise
  // at kWidth - 68 and minimise at kWidth - 100.
  const double right = kWidth - 6;
  const QRectF close(right - kButtonWidth, 2, kButtonWidth, 20);
  const QRectF maximise = close.translated(-kButtonWidth - 2, 0);
  const QRectF minimise = maximise.translated(-kButtonWidth - 2, 0);
  for (const QRectF& box : {minimise, maximise}) {
    SoftPanel(painter, box, 4, QColor(255, 255, 255, 110), QColor(0, 0, 0, 40), 30);
  }
  SoftPanel(painter, close, 4, QColor(214, 60, 50, 200), QColor(120, 20, 20, 90), 30);
  painter.setPen(GlyphPen(1.6));
  painter.drawLine(QPointF(minimise.center().x() - 5, 16), QPointF(minimise.center().x() + 5, 16));
  // Without a brush, the maximise square is drawn as an outline only.
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(QRectF(maximise.center().x() - 5, 7, 10, 9));
  painter.setPen(QPen(QColor(255, 255, 255, 240), 1.8, Qt::SolidLine, Qt::RoundCap));
  const QPointF x = close.center();
  // Two 9-pixel diagonals cross at the close button's centre.
  painter.drawLine(x + QPointF(-4.5, -4.5), x + QPointF(4.5, 4.5));
  painter.drawLine(x + QPointF(-4.5, 4.5), x + QPointF(4.5, -4.5));
}

// With direction 1, the shaft runs right to left and the head sits at x - 6, so the arrow points
// left for back; -1 mirrors it to point right for forward.
void DrawBackGlyph(QPainter& painter, QPointF c, double direction) {
  QPainterPath arrow;
  arrow.moveTo(c + QPointF(6 * direction, 0));
  arrow.lineTo(c + QPointF(-6 * direction, 0));
  arrow.moveTo(c + QPointF(-1 * direction, -5));
  arrow.lineTo(c + QPointF(-6 * direction, 0));
  arrow.lineTo(c + QPointF(-1 * direction, 5));
  painter.drawPath(arrow);
}

void DrawReloadGlyph(QPainter& painter, QPointF c) {
  const QRectF ring(c.x() - 6, c.y() - 6, 12, 12);
  // Qt measures arcs in sixteenths of a degree: the arc starts at 60° and spans 290°, leaving a
  // 70° gap where the arrowhead is drawn.
  painter.drawArc(ring, 60 * 16, 290 * 16);
  QPainterPath head;
  head.moveTo(c + QPointF(3.2, -8.2));
  head.lineTo(c + QPointF(3.2, -4.6));
  head.lineTo(c + QPointF(6.8, -4.6));
  painter.drawPath(head);
}

void DrawHomeGlyph(QPainter& painter, QPointF c) {
  QPainterPath house;
  // The roof is one open polyline; the walls run down from just under it, across the floor and
  // back up, leaving the top of the walls open.
  house.moveTo(c + QPointF(-7, -0.5));
  house.lineTo(c + QPointF(0, -7));
  house.lineTo(c + QPointF(7, -0.5));
  house.moveTo(c + QPointF(-4.5, -2.5));
  house.lineTo(c + QPointF(-4.5, 6));
  house.lineTo(c + QPointF(4.5, 6));
  house.lineTo(c + QPointF(4.5, -2.5));
  painter.drawPath(house);
}

void DrawStar(QPainter& painter, QPointF c, double outer) {
  QPainterPath star;
  // The ten points alternate between the outer radius and 0.45 of it, 36° apart, starting straight
  // up at -π/2, which gives a five-pointed star.
  for (int point = 0; point < 10; ++point) {
    const double radius = point % 2 == 0 ? outer : outer * 0.45;
    const double angle = -M_PI / 2 + point * M_PI / 5;
    const QPointF at = c + QPointF(radius * std::cos(angle), radius * std::sin(angle));
    if (point == 0) {
      star.moveTo(at);
    } else {
      star.lineTo(at);
    }
  }
  star.closeSubpath();
  painter.setPen(QPen(QColor(150, 100, 0, 200), 1.0));
  painter.setBrush(QColor(250, 195, 40, 235));
  painter.drawPath(star);
}

void DrawMagnifier(QPainter& painter, QPointF c) {
  // This sets its own pen and brush, so a caller drawing after it must set its own.
  painter.setPen(QPen(QColor(90, 90, 90, 230), 1.6, Qt::SolidLine, Qt::RoundCap));
  painter.setBrush(Qt::NoBrush);
  painter.drawEllipse(c, 4.5, 4.5);
  painter.drawLine(c + QPointF(3.4, 3.4), c + QPointF(7, 7));
}

void DrawToolbar(QPainter& painter) {
  // The toolbar's glyphs are centred 16 pixels below its top.
  const double middle = kToolbarTop + 16;
  // Back is larger, as browsers draw it; forward, stop, reload and home follow.
  ButtonFace(painter, QPointF(22, middle), 13);
  const double smallCentres[] = {52, 80, 106, 132};
  for (double x : smallCentres) ButtonFace(painter, QPointF(x, middle), 10.5);
  // The larger back glyph gets a 2.2 pen; the other glyphs use 1.8.
  painter.setPen(GlyphPen(2.2));
  painter.setBrush(Qt::NoBrush);
  DrawBackGlyph(painter, QPointF(22, middle), 1);
  painter.setPen(GlyphPen(1.8));
  DrawBackGlyph(painter, QPointF(52, middle), -1);
  const QPointF stop(80, middle);
  painter.drawLine(stop + QPointF(-4, -4), stop + QPointF(4, 4));
  painter.drawLine(stop + QPointF(-4, 4), stop + QPointF(4, -4));
  DrawReloadGlyph(painter, QPointF(106, middle));
  DrawHomeGlyph(painter, QPointF(132, middle));

  // The address field with a page icon (its address is drawn at run time).
  const QRectF address = ToRect(designer::places::kAddressField);
  // The address field has corner radius 5 and the search field 12, which makes the search field
  // the rounder one.
  SoftPanel(painter, address, 5, kFieldFill, kFieldBorder, 40);
  painter.setPen(QPen(QColor(60, 140, 60, 230), 1.4));
  painter.setBrush(QColor(220, 245, 220, 230));
  painter.drawRoundedRect(QRectF(address.left() + 7, address.top() + 6, 10, 12), 2, 2);
  // A drop-down mark at the field's right end.
  painter.setPen(GlyphPen(1.4));
  const QPointF drop(address.right() - 12, address.center().y());
  painter.drawLine(drop + QPointF(-3.5, -2), drop + QPointF(0, 1.5));
  painter.drawLine(drop + QPointF(0, 1.5), drop + QPointF(3.5, -2));

  // The search field with its engine mark.
  const QRectF search = ToRect(designer::places::kSearchField);
  SoftPanel(painter, search, 12, kFieldFill, kFieldBorder, 40);
  DrawMagnifier(painter, QPointF(search.left() + 14, search.center().y() - 1));

  // Favourites, then the menu button.
  DrawStar(painter, QPointF(834, middle), 8);
  ButtonFace(painter, QPointF(kWidth - 24, middle), 10.5);
  painter.setPen(GlyphPen(1.8));
  // The menu glyph is three 10-pixel lines, 4 pixels apart.
  for (double dy : {-4.0, 0.0, 4.0}) {
    painter.drawLine(QPointF(kWidth - 29, middle + dy), QPointF(kWidth - 19, middle + dy));
  }
}

void DrawTabStrip(QPainter& painter) {
  // One tab, open at the bottom where it meets the page.
  const QRectF tab = ToRect(designer::places::kTab);
  const double top = tab.top();
  const double bottom = tab.bottom();
  QPainterPath shape;
  // At the bottom, the outline flares 4 pixels beyond the tab's box on each side and curves in, so
  // the tab meets the page smoothly.
  shape.moveTo(tab.left() - 4, bottom);
  shape.quadTo(tab.left(), bottom, tab.left() + 2, bottom - 6);
  shape.lineTo(tab.left() + 6, top + 5);
  shape.quadTo(tab.left() + 8, top, tab.left() + 14, top);
  shape.lineTo(tab.right() - 14, top);
  shape.quadTo(tab.right() - 8, top, tab.right() - 6, top + 5);
  shape.lineTo(tab.right() - 2, bottom - 6);
  shape.quadTo(tab.right(), bottom, tab.right() + 4, bottom);
  shape.closeSubpath();
  painter.save();
  painter.setBrush(Qt::NoBrush);
  // The strokes have widths 4.5, 3 and 1.5 and alphas 22 / ring in integer division, i.e. 7, 11
  // and 22; the widest is the faintest, which gives a soft shadow that the fill drawn next partly
  // covers.
  for (int ring = 3; ring >= 1; --ring) {
    painter.setPen(QPen(QColor(0, 0, 0, 22 / ring), ring * 1.5));
    painter.drawPath(shape);
  }
  QLinearGradient fill(0, top, 0, bottom);
  fill.setColorAt(0.0, QColor(255, 255, 255, 200));
  fill.setColorAt(1.0, QColor(240, 240, 240, 140));
  painter.setBrush(fill);
  painter.setPen(QPen(QColor(255, 255, 255, 220), 1.0));
  painter.drawPath(shape);
  painter.restore();

  // Page icon and the close mark.
  painter.setPen(QPen(QColor(40, 130, 210, 230), 1.8));
  painter.setBrush(Qt::NoBrush);
  painter.drawEllipse(QPointF(tab.left() + 22, top + 12), 5, 5);
  painter.setPen(GlyphPen(1.4));
  const QPointF x(tab.right() - 20, top + 12);
  painter.drawLine(x + QPointF(-3.5, -3.5), x + QPointF(3.5, 3.5));
  painter.drawLine(x + QPointF(-3.5, 3.5), x + QPointF(3.5, -3.5));

  // The new-tab button.
  const QPointF plus(tab.right() + 22, top + 12);
  ButtonFace(painter, plus, 9);
  painter.setPen(GlyphPen(1.8));
  painter.drawLine(plus + QPointF(-4.5, 0), plus + QPointF(4.5, 0));
  painter.drawLine(plus + QPointF(0, -4.5), plus + QPointF(0, 4.5));
}

}  // namespace

void DrawTopBand(QPainter& painter) {
  painter.save();
  // The clip spans columns 1 to kWidth - 2 and rows kTopBandFirst to kTopBandLast inclusive (hence
  // the + 1), keeping the band off the frame lines at columns 0 and kWidth - 1.
  painter.setClipRect(QRect(1, kTopBandFirst, kWidth - 2, kTopBandLast - kTopBandFirst + 1));
  DrawTitleBar(painter);
  DrawToolbar(painter);
  DrawTabStrip(painter);
  painter.restore();
}

void DrawStatusBar(QPainter& painter) {
  painter.save();
  // The same inclusive clip as the top band, over the status rows.
  painter.setClipRect(QRect(1, kStatusFirst, kWidth - 2, kStatusLast - kStatusFirst + 1));
  const double middle = kStatusFirst + 11.5;
  // A shield for the page's safety.
  QPainterPath shield;
  // The shield runs from x 7 to 21 and is centred at x 14, with its point at the bottom.
  shield.moveTo(14, middle - 7);
  shield.lineTo(21, middle - 4.5);
  shield.quadTo(21, middle + 4, 14, middle + 7.5);
  shield.quadTo(7, middle + 4, 7, middle - 4.5);
  shield.closeSubpath();
  painter.setPen(QPen(QColor(30, 110, 40, 220), 1.0));
  painter.setBrush(QColor(90, 190, 90, 210));
  painter.drawPath(shield);

  // Downloads and zoom at the right end.
  ButtonFace(painter, QPointF(806, middle), 8);
  painter.setPen(GlyphPen(1.6));
  // The download glyph is a vertical shaft, two strokes meeting at its tip, and a baseline 5.5
  // below the middle.
  painter.drawLine(QPointF(806, middle - 5), QPointF(806, middle + 3));
  painter.drawLine(QPointF(802.5, middle - 0.5), QPointF(806, middle + 3));
  painter.drawLine(QPointF(809.5, middle - 0.5), QPointF(806, middle + 3));
  painter.drawLine(QPointF(801, middle + 5.5), QPointF(811, middle + 5.5));
  ButtonFace(painter, QPointF(kWidth - 24, middle), 8);
  DrawMagnifier(painter, QPointF(kWidth - 25, middle - 1));
  painter.restore();
}

void DrawFrameLines(QPainter& painter) {
  const QColor line(0x3a, 0x3a, 0x3a);
  painter.save();
  // Source composition replaces pixels, including alpha, instead of blending, so the lines are
  // fully opaque even over translucent parts.
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.fillRect(QRect(0, 0, kWidth, 1), line);
  painter.fillRect(QRect(0, 0, 1, kHeight), line);
  painter.fillRect(QRect(kWidth - 1, 0, 1, kHeight), line);
  // Every row from the one after kStatusLast to the bottom of the image is filled solid.
  painter.fillRect(QRect(0, kStatusLast + 1, kWidth, kHeight - kStatusLast - 1), line);
  painter.restore();
}

}  // namespace nerav::masks
