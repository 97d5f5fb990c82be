// The page of the mask: the three steps of use with a label under every option control, and a
// faint start-page mock-up in the middle.
#include <QPainterPath>

#include "designer/fonts.h"
#include "tools/draw_masks/mask_layout.h"
#include "tools/draw_masks/painters.h"

namespace nerav::masks {
namespace {

using designer::OnMask;

// kFaint and kFainter are only a few steps above the page's 0x333333, so the start-page mock-up
// barely shows against the page.
const QColor kWhite(255, 255, 255);
const QColor kSoftWhite(0xbb, 0xbb, 0xbb);
const QColor kFrame(0x5a, 0x5a, 0x5a);
const QColor kAccent(0x3d, 0x9b, 0xe0);
const QColor kFaint(0x3e, 0x3e, 0x3e);
const QColor kFainter(0x3a, 0x3a, 0x3a);
constexpr int kStepPixels = 15;
constexpr int kLabelPixels = 13;
constexpr int kHintPixels = 12;
constexpr double kStepLeft = 64;

// Moves a designer box onto the mask with OnMask, then grows it by margin on every side. For
// example, a mask box at left 100, top 200, 50 by 20, with margin 2 gives QRectF(98, 198, 54, 24).
QRectF Around(designer::Box box, double margin) {
  const designer::Box on = OnMask(box);
  return QRectF(on.left - margin, on.top - margin, on.width + 2 * margin, on.height + 2 * margin);
}

// A numbered disc and the step's sentence.
void Step(QPainter& painter, int number, double baseline, const QString& sentence) {
  // The disc's centre sits 16 px left of the sentence and 5 px above its baseline. Its radius of 9
  // gives the 18 by 18 square in which the number is centred.
  const QPointF disc(kStepLeft - 16, baseline - 5);
  painter.setPen(Qt::NoPen);
  painter.setBrush(kAccent);
  painter.drawEllipse(disc, 9, 9);
  CentredText(painter, QRectF(disc.x() - 9, disc.y() - 9, 18, 18), QString::number(number), 12,
              true, kWhite);
  Text(painter, QPointF(kStepLeft, baseline), sentence, kStepPixels, true, kWhite);
}

// A rounded outline around a check box and its label, so the box reads as one choice.
void Choice(QPainter& painter, designer::Box box, const QString& label) {
  const designer::Box on = OnMask(box);
  // The outline is always 100 px wide, starting 8 px left of the box, whatever the label's length.
  const QRectF frame(on.left - 8, on.top - 6, 100, on.height + 12);
  painter.setPen(QPen(kFrame, 1));
  painter.setBrush(Qt::NoBrush);
  // Insetting by half a pixel puts the 1 px pen on pixel centres, so the line covers one pixel row
  // instead of two half-tones.
  painter.drawRoundedRect(frame.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
  Text(painter, QPointF(on.left + on.width + 7, on.top + 13), label, kLabelPixels, false, kWhite);
}

// A small picture of a frame with the picture anchored at one side (or stretched).
void AlignmentSign(QPainter& painter, designer::Box box, int where) {
  const designer::Box on = OnMask(box);
  const QRectF frame(on.left + 68, on.top + 2, 18, 12);
  painter.setPen(QPen(kSoftWhite, 1));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(frame.adjusted(0.5, 0.5, -0.5, -0.5));
  const double blockWidth = 8;
  // A where of 0 anchors the block at the left, 1 at the right, and anything else centres it. With
  // the frame's left at L and width 18, the block's left is L+2, L+8 or L+5.
  const double left = where == 0   ? frame.left() + 2
                      : where == 1 ? frame.right() - 2 - blockWidth
                                   : frame.center().x() - blockWidth / 2;
  painter.fillRect(QRectF(left, frame.top() + 2, blockWidth, frame.height() - 4), kSoftWhite);
}

// An edit field's outline with its label before it and a unit or hint after it.
void Field(QPainter& painter, designer::Box box, const QString& label, const QString& after) {
  const QRectF frame = Around(box, 2).adjusted(0.5, 0.5, -0.5, -0.5);
  painter.setPen(QPen(kFrame, 1));
  painter.setBrush(Qt::NoBrush);
  painter.drawRoundedRect(frame, 2, 2);
  const designer::Box on = OnMask(box);
  const double baseline = on.top + 13;
  // The label's left is put at the field's left minus 6 minus its measured width, so it always
  // ends 6 px before the field in either language.
  Text(painter, QPointF(on.left - 6 - TextWidth(label, kLabelPixels, false), baseline), label,
       kLabelPixels, false, kWhite);
  Text(painter, QPointF(on.left + on.width + 8, baseline), after, kLabelPixels, false, kWhite);
}

// A frame just outside a push button, which paints its own face.
void ButtonFrame(QPainter& painter, designer::Box box, QColor colour) {
  painter.setPen(QPen(colour, 1));
  painter.setBrush(Qt::NoBrush);
  painter.drawRoundedRect(Around(box, 2).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
}

void ArrowTo(QPainter& painter, designer::Box box) {
  const designer::Box on = OnMask(box);
  const double y = on.top + on.height / 2.0;
  // The tip is 6 px left of the box, at its vertical middle. The arrow is 30 px long: a 6 px tall
  // shaft of 20 px, then a 16 px tall head of 10 px.
  const double tip = on.left - 6;
  QPainterPath arrow;
  arrow.moveTo(tip - 30, y - 3);
  arrow.lineTo(tip - 10, y - 3);
  arrow.lineTo(tip - 10, y - 8);
  arrow.lineTo(tip, y);
  arrow.lineTo(tip - 10, y + 8);
  arrow.lineTo(tip - 10, y + 3);
  arrow.lineTo(tip - 30, y + 3);
  arrow.closeSubpath();
  painter.setPen(Qt::NoPen);
  painter.setBrush(kAccent);
  painter.drawPath(arrow);
}

// Steps 1 and 2 and the heading use fixed baselines. Step 3 follows the generate button's top, so
// it stays level with the button.
void DrawSteps(QPainter& painter, const MaskTexts& texts) {
  Step(painter, 1, 136, texts.dropStep);
  Text(painter, QPointF(kStepLeft, 158), texts.dropHint, kHintPixels, false, kSoftWhite);
  Step(painter, 2, 196, texts.optionsStep);

  Text(painter, QPointF(kStepLeft, 228), texts.alignHeading, kLabelPixels, true, kWhite);
  Choice(painter, designer::kLeftAlignBox, texts.alignLeft);
  Choice(painter, designer::kRightAlignBox, texts.alignRight);
  Choice(painter, designer::kCentreAlignBox, texts.alignCentre);
  AlignmentSign(painter, designer::kLeftAlignBox, 0);
  AlignmentSign(painter, designer::kRightAlignBox, 1);
  AlignmentSign(painter, designer::kCentreAlignBox, 2);

  Field(painter, designer::kLeftStretchBox, texts.stretchLeft, texts.stretchUnit);
  Field(painter, designer::kRightStretchBox, texts.stretchRight, texts.stretchUnit);
  const designer::Box right = OnMask(designer::kRightStretchBox);
  // The stretch hint starts 34 px past the right field's end and sits 6 px above the field's top.
  Text(painter, QPointF(right.left + right.width + 34, right.top - 6), texts.stretchHint,
       kHintPixels, false, kSoftWhite);

  Choice(painter, designer::kDarkToneBox, texts.toneDark);
  Choice(painter, designer::kLightToneBox, texts.toneLight);
  const designer::Box light = OnMask(designer::kLightToneBox);
  // The tone hint starts 106 px right of the light box, 14 px past that box's 100 px outline,
  // which ends at its left + 92.
  Text(painter, QPointF(light.left + 106, light.top + 13), texts.toneHint, kHintPixels, false,
       kSoftWhite);

  // The preview and about buttons get neutral frames. The generate button gets the accent colour
  // and an arrow, which marks it as step 3.
  ButtonFrame(painter, designer::kPreviewButtonBox, kFrame);

  const designer::Box generate = OnMask(designer::kGenerateButtonBox);
  Step(painter, 3, generate.top + 17, texts.generateStep);
  ArrowTo(painter, designer::kGenerateButtonBox);
  ButtonFrame(painter, designer::kGenerateButtonBox, kAccent);
  Field(painter, designer::kThemeNameBox, texts.themeName, texts.themeNameHint);

  ButtonFrame(painter, designer::kAboutButtonBox, kFrame);
}

// A search start page, barely lighter than the page, in the free right half.
void DrawStartPage(QPainter& painter, const MaskTexts& texts) {
  const double centre = 676;
  painter.setFont(designer::DesignerFont(44, true));
  painter.setPen(kFaint);
  painter.drawText(QRectF(centre - 150, 200, 300, 60), Qt::AlignCenter, QStringLiteral("Nerav"));

  constexpr double kLinkStep = 46;
  // Six 46 px slots start at centre - 138, so the links span 538 to 814, centred on 676.
  // startLinks is a std::array of six.
  double x = centre - kLinkStep * 3;
  for (const QString& link : texts.startLinks) {
    CentredText(painter, QRectF(x, 272, kLinkStep, 18), link, 12, false, kFaint);
    x += kLinkStep;
  }

  const QRectF box(centre - 180, 300, 290, 32);
  painter.setPen(QPen(kFaint, 1));
  painter.setBrush(QColor(0x36, 0x36, 0x36));
  painter.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
  // The box spans 496 to 786 and the button 792 to 856, so the pair together runs from 496 to 856,
  // centred on 676.
  const QRectF button(box.right() + 6, box.top(), 64, box.height());
  painter.setPen(Qt::NoPen);
  painter.setBrush(kFaint);
  painter.drawRoundedRect(button, 3, 3);
  CentredText(painter, button, texts.searchButton, 13, false, QColor(0x4a, 0x4a, 0x4a));

  // Four shortcut tiles under the search box.
  for (int tile = 0; tile < 4; ++tile) {
    // The tiles are 84 px wide on a 96 px step, giving 12 px gaps. They run from x 486 to 858.
    const QRectF at(centre - 190 + tile * 96, 372, 84, 56);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kFainter);
    painter.drawRoundedRect(at, 4, 4);
    painter.setBrush(kFaint);
    painter.drawEllipse(QPointF(at.center().x(), at.top() + 22), 10, 10);
    painter.fillRect(QRectF(at.left() + 22, at.bottom() - 14, at.width() - 44, 4), kFaint);
  }

  CentredText(painter, QRectF(centre - 200, 508, 400, 18), texts.startFooter, 11, false, kFaint);
}

}  // namespace

void DrawPage(QPainter& painter, const MaskTexts& texts) {
  // Columns 1 to 922 and rows 93 to 548, 456 rows in all. Column 0 and column 923 are left to
  // DrawFrameLines.
  const QRect page(1, kPageFirst, kWidth - 2, kPageLast - kPageFirst + 1);
  painter.save();
  // The clip keeps overhanging texts inside the page band. The matching restore also undoes the
  // font and pen that Text and CentredText leave set, so the painters DrawMask calls afterwards
  // start from the state it set.
  painter.setClipRect(page);
  painter.fillRect(page, QColor::fromRgb(kPageColour));
  // The mock-up is drawn first, so where the two overlap the steps' texts lie on top of it.
  DrawStartPage(painter, texts);
  DrawSteps(painter, texts);
  painter.restore();
}

}  // namespace nerav::masks
