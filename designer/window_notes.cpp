// NeravUI's notes on the picture: the frame texts' contrast beside the tone group and what the
// browser shows of a small picture.
#include <QCheckBox>
#include <QLabel>

#include "designer/contrast.h"
#include "designer/fonts.h"
#include "designer/form_layout.h"
#include "designer/picture_fit.h"
#include "designer/window.h"

namespace nerav::designer {
namespace {

constexpr Box kContrastBox{210, 374, 420, 18};
constexpr Box kFitNoteBox{260, 412, 660, 21};
constexpr int kNotePixels = 12;

// Builds a note label in its fixed box, with the note font and style, and shows it.
QLabel* MakeNote(QWidget* window, Box box, const char* name) {
  auto* label = new QLabel(window);
  label->setObjectName(QString::fromLatin1(name));
  label->setGeometry(box.left, box.top, box.width, box.height);
  label->setFont(DesignerFont(kNotePixels));
  label->setStyleSheet(QStringLiteral("color: white; background: #333333;"));
  label->show();
  return label;
}

}  // namespace

void NeravUI::SetDarkTone(bool dark) {
  SelectTone(dark ? darkToneBox : lightToneBox);
}

void NeravUI::ShowContrast(std::optional<double> ratio, const std::string& place) {
  // The label is made on the first call, so it appears only once a contrast is first shown.
  if (contrastLabel_ == nullptr) contrastLabel_ = MakeNote(this, kContrastBox, "textContrast");
  // With no ratio to show, the note is emptied but the label stays.
  if (!ratio) {
    contrastLabel_->clear();
    return;
  }
  // One decimal place, e.g. a ratio of 4.47 shows as "4.5".
  const QString figure = QString::number(*ratio, 'f', 1);
  const QString where = QString::fromStdString(place);
  // Three bands: below kPoorContrast it warns and suggests the other tone, below kGoodContrast it
  // cautions, and otherwise it names the worst place plainly. Each band sets its own colour.
  if (*ratio < kPoorContrast) {
    contrastLabel_->setStyleSheet(QStringLiteral("color: #ff6b5b; background: #333333;"));
    contrastLabel_->setText(
        tr("⚠ Text contrast %1:1 at the %2: hard to read, try the other tone").arg(figure, where));
  } else if (*ratio < kGoodContrast) {
    contrastLabel_->setStyleSheet(QStringLiteral("color: #ffc857; background: #333333;"));
    contrastLabel_->setText(tr("● Text contrast %1:1 at the %2: below 4.5:1").arg(figure, where));
  } else {
    contrastLabel_->setStyleSheet(QStringLiteral("color: white; background: #333333;"));
    contrastLabel_->setText(tr("Text contrast %1:1 (worst: %2)").arg(figure, where));
  }
}

void NeravUI::ShowFitNote(bool lowerThanTopBand, bool narrowerThanFrame, int width, int height) {
  // Made on the first call, like the contrast note.
  if (fitNoteLabel_ == nullptr) fitNoteLabel_ = MakeNote(this, kFitNoteBox, "pictureFitNote");
  QStringList notes;
  // Up to two sentences, joined by a space; when neither case holds, the label is emptied.
  if (lowerThanTopBand) {
    // %1 is the picture's height in rows and %2 is kTopBandRows.
    notes << tr("The picture is %1 rows high: the browser shows its own frame below row %1 of "
                "the %2-row top band.")
                 .arg(height)
                 .arg(kTopBandRows);
  }
  if (narrowerThanFrame) {
    notes << tr("It is %1 columns wide: the browser repeats its middle strip across the rest.")
                 .arg(width);
  }
  fitNoteLabel_->setText(notes.join(QLatin1Char(' ')));
}

}  // namespace nerav::designer
