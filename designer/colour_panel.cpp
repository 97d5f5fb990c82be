// The colour panel's rows, its field checks, the picker and the remedy.
#include "designer/colour_panel.h"

#include <QColorDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

#include "designer/scrim.h"

namespace nerav::designer {
namespace {

const char* const kMarkedField = "QLineEdit { border: 2px solid #d83b3b; }";

// Colour keeps red in the low byte, then green, then blue: 0x3C2B1A becomes red 0x1A, green 0x2B,
// blue 0x3C.
QColor ToQColor(Colour colour) {
  return QColor(static_cast<int>(colour & 0xFF), static_cast<int>(colour >> 8 & 0xFF),
                static_cast<int>(colour >> 16 & 0xFF));
}

// Packs the channels back in the same byte order; the QColor's alpha is dropped.
Colour FromQColor(const QColor& colour) {
  return static_cast<Colour>(colour.red()) | static_cast<Colour>(colour.green()) << 8 |
         static_cast<Colour>(colour.blue()) << 16;
}

// One decimal only, so a ratio of 4.47 reads "4.5:1" even though it fails 4.5; the failure mark in
// Show comes from the unrounded ratio.
QString Ratio(double ratio) {
  return QStringLiteral("%1:1").arg(ratio, 0, 'f', 1);
}

}  // namespace

QString ColourPanel::PlaceText(ColourKey key) {
  switch (key) {
    case ColourKey::kTitle:
      return tr("Title");
    case ColourKey::kInactiveTitle:
      return tr("Inactive title");
    case ColourKey::kSeparators:
      return tr("Separators");
    case ColourKey::kToolbar:
      return tr("Toolbar");
    case ColourKey::kToolbarHover:
      return tr("Toolbar hover");
    case ColourKey::kAddressText:
      return tr("Address text");
    case ColourKey::kAddressDomain:
      return tr("Address domain");
    case ColourKey::kAddressHint:
      return tr("Address hint");
    case ColourKey::kSearchText:
      return tr("Search text");
    case ColourKey::kSearchHint:
      return tr("Search hint");
    case ColourKey::kTabs:
      return tr("Tabs");
    case ColourKey::kCurrentTab:
      return tr("Current tab");
    case ColourKey::kStatusBar:
      return tr("Status bar");
  }
  // Reached only for a value outside the listed keys; it yields an empty name.
  return {};
}

QString ColourPanel::RemedyHint() {
  return tr(
      "Colours from the picture, then the least shade behind the texts with which every "
      "text reaches 4.5:1");
}

// Qt::Tool makes the panel a tool window. Each key gets the grid row equal to its enum value, and
// the four columns are name, swatch, field and contrast.
ColourPanel::ColourPanel(QWidget* parent) : QWidget(parent, Qt::Tool) {
  setObjectName(QStringLiteral("colourPanel"));
  setWindowTitle(tr("Text colours"));
  auto* layout = new QVBoxLayout(this);
  auto* grid = new QGridLayout();
  layout->addLayout(grid);
  for (const ColourKey key : AllColourKeys()) {
    const int at = static_cast<int>(key);
    grid->addWidget(new QLabel(PlaceText(key), this), at, 0);
    // MakeRow must come before the addWidget calls below, since it creates the widgets stored in
    // rows_.
    MakeRow(key, at);
    grid->addWidget(rows_[static_cast<std::size_t>(at)].swatch, at, 1);
    grid->addWidget(rows_[static_cast<std::size_t>(at)].hex, at, 2);
    grid->addWidget(rows_[static_cast<std::size_t>(at)].contrast, at, 3);
  }
  worst_ = new QLabel(this);
  worst_->setObjectName(QStringLiteral("worstText"));
  layout->addWidget(worst_);
  fromPicture_ = new QPushButton(tr("Colours from the picture"), this);
  fromPicture_->setObjectName(QStringLiteral("coloursFromPicture"));
  // Handlers stay empty until SetHandlers, so every callback checks for one before calling it.
  connect(fromPicture_, &QPushButton::clicked, this, [this] {
    if (handlers_.fromPicture) handlers_.fromPicture();
  });
  layout->addWidget(fromPicture_);
  remedy_ = new QPushButton(tr("Make every text readable"), this);
  remedy_->setObjectName(QStringLiteral("remedy"));
  remedy_->setToolTip(RemedyHint());
  connect(remedy_, &QPushButton::clicked, this, [this] { Remedy(); });
  layout->addWidget(remedy_);
  auto* scrimRow = new QHBoxLayout();
  scrimRow->addWidget(new QLabel(tr("Shade behind the texts"), this));
  scrim_ = new QSlider(Qt::Horizontal, this);
  scrim_->setObjectName(QStringLiteral("scrim"));
  scrim_->setRange(0, kMaxScrimPercent);
  // valueChanged fires for drags and for setValue alike; Show blocks it, so only the user's moves
  // reach scrimChosen.
  connect(scrim_, &QSlider::valueChanged, this, [this](int percent) {
    scrimValue_->setText(tr("%1 %").arg(percent));
    if (handlers_.scrimChosen) handlers_.scrimChosen(percent);
  });
  // One loop wires both ends of a drag: pressing reports true and releasing reports false. The
  // init-capture copies each flag into its own lambda.
  for (const auto& [signal, started] :
       {std::pair{&QSlider::sliderPressed, true}, std::pair{&QSlider::sliderReleased, false}}) {
    connect(scrim_, signal, this, [this, started = started] {
      if (handlers_.scrimDragged) handlers_.scrimDragged(started);
    });
  }
  scrimRow->addWidget(scrim_);
  // Starts at 0, the slider's value after setRange(0, …).
  scrimValue_ = new QLabel(tr("%1 %").arg(0), this);
  scrimRow->addWidget(scrimValue_);
  layout->addLayout(scrimRow);
}

void ColourPanel::MakeRow(ColourKey key, int at) {
  Row& row = rows_[static_cast<std::size_t>(at)];
  // The key's INI name becomes each widget's object name (the field itself, plus "_pick" and
  // "_contrast"), so each row's widgets can be found by name.
  const QString name =
      QString::fromLatin1(IniKeyName(key).data(), static_cast<qsizetype>(IniKeyName(key).size()));
  row.swatch = new QToolButton(this);
  row.swatch->setObjectName(name + QStringLiteral("_pick"));
  row.swatch->setFixedSize(36, 20);
  row.swatch->setToolTip(tr("Choose the colour"));
  connect(row.swatch, &QToolButton::clicked, this, [this, key] { Pick(key); });
  row.hex = new QLineEdit(this);
  row.hex->setObjectName(name);
  // Seven characters is exactly "#RRGGBB".
  row.hex->setMaxLength(7);
  row.hex->setFixedWidth(80);
  row.hex->setToolTip(tr("# and six hexadecimal digits, as #1A2B3C"));
  // editingFinished comes on Return or when the field loses focus, not on each keystroke.
  connect(row.hex, &QLineEdit::editingFinished, this, [this, key] { TakeField(key); });
  row.contrast = new QLabel(this);
  row.contrast->setObjectName(name + QStringLiteral("_contrast"));
  row.contrast->setMinimumWidth(90);
}

void ColourPanel::TakeField(ColourKey key) {
  Row& row = rows_[static_cast<std::size_t>(key)];
  // Surrounding spaces are trimmed before parsing. Text that fails to parse leaves colours_ as it
  // is and calls no handler.
  const std::optional<Colour> colour = ParseHexColour(row.hex->text().trimmed().toStdString());
  if (!colour) {
    row.hex->setStyleSheet(QString::fromLatin1(kMarkedField));
    row.hex->setToolTip(tr("Not a colour: write # and six hexadecimal digits, as #1A2B3C"));
    return;
  }
  row.hex->setStyleSheet({});
  row.hex->setToolTip(tr("# and six hexadecimal digits, as #1A2B3C"));
  // Only a real change is reported, so leaving a field untouched raises nothing. colours_ is not
  // updated here; the new value shows once the owner calls Show again.
  if (*colour != colours_[key] && handlers_.colourChosen) handlers_.colourChosen(key, *colour);
}

void ColourPanel::Pick(ColourKey key) {
  // The dialog opens on the current colour, titled with the place's name. A cancelled dialog
  // returns an invalid colour, which is ignored.
  const QColor chosen = QColorDialog::getColor(ToQColor(colours_[key]), this, PlaceText(key));
  if (chosen.isValid() && FromQColor(chosen) != colours_[key] && handlers_.colourChosen) {
    handlers_.colourChosen(key, FromQColor(chosen));
  }
}

void ColourPanel::Show(const ColourSet& colours, int scrimPercent,
                       const std::optional<ToneContrast>& contrast) {
  // Kept so TakeField and Pick can tell whether a choice differs from what is shown. Every
  // contrast label is cleared first, so a key missing from contrast->places shows nothing.
  colours_ = colours;
  for (const ColourKey key : AllColourKeys()) {
    Row& row = rows_[static_cast<std::size_t>(key)];
    row.swatch->setStyleSheet(QStringLiteral("background: %1; border: 1px solid #777777;")
                                  .arg(ToQColor(colours[key]).name()));
    row.hex->setText(QString::fromStdString(FormatHexColour(colours[key])));
    row.hex->setStyleSheet({});
    row.contrast->clear();
  }
  bool below = false;
  if (contrast) {
    for (const PlaceContrast& place : contrast->places) {
      // Compared unrounded against each key's own requirement, so 4.46 shows as "● 4.5:1" in red.
      const bool fails = place.ratio < RequiredContrast(place.key);
      below = below || fails;
      QLabel* label = rows_[static_cast<std::size_t>(place.key)].contrast;
      label->setText(fails ? tr("● %1").arg(Ratio(place.ratio)) : Ratio(place.ratio));
      label->setStyleSheet(fails ? QStringLiteral("color: #d83b3b;") : QString());
    }
  }
  // Without a measurement, or when no place was reached, the panel asks for a picture instead.
  if (contrast && contrast->worst) {
    worst_->setText(tr("Worst text: %1, %2")
                        .arg(PlaceText(contrast->worst->key), Ratio(contrast->worst->ratio)));
  } else {
    worst_->setText(tr("Drop a picture to measure the texts"));
  }
  // "Colours from the picture" needs a measured picture. The remedy button shows only while some
  // text fails.
  fromPicture_->setEnabled(contrast.has_value());
  remedy_->setVisible(below);
  // Blocks the slider's signals until Show returns, so setValue calls no handler; the value label
  // is set by hand because its lambda is blocked too.
  const QSignalBlocker quiet(scrim_);
  scrim_->setValue(scrimPercent);
  scrimValue_->setText(tr("%1 %").arg(scrimPercent));
}

}  // namespace nerav::designer
