// NeravUI's frame text colours: the "Text colours…" button, the colour panel it opens, and the
// remedy button beside the contrast note.
#include <QPushButton>

#include "designer/colour_panel.h"
#include "designer/fonts.h"
#include "designer/form_layout.h"
#include "designer/window.h"

namespace nerav::designer {
namespace {

// Beside the contrast note, right of the tone group.
constexpr Box kColoursButtonBox{600, 391, 130, 20};
constexpr Box kRemedyButtonBox{740, 391, 180, 20};

}  // namespace

void NeravUI::SetUpColourControls() {
  auto* button = new QPushButton(tr("Text colours…"), this);
  button->setObjectName(QStringLiteral("textColours"));
  button->setGeometry(kColoursButtonBox.left, kColoursButtonBox.top, kColoursButtonBox.width,
                      kColoursButtonBox.height);
  button->setFont(DesignerFont(12));
  button->setToolTip(tr("A colour for each text of the browser's frame, and a shade behind them"));
  colourPanel_ = new ColourPanel(this);
  remedyButton_ = new QPushButton(tr("Make the texts readable"), this);
  remedyButton_->setObjectName(QStringLiteral("makeTextsReadable"));
  remedyButton_->setGeometry(kRemedyButtonBox.left, kRemedyButtonBox.top, kRemedyButtonBox.width,
                             kRemedyButtonBox.height);
  remedyButton_->setFont(DesignerFont(12));
  remedyButton_->setToolTip(ColourPanel::RemedyHint());
  remedyButton_->hide();
  connect(remedyButton_, &QPushButton::clicked, this, [this] { colourPanel_->Remedy(); });
  connect(button, &QPushButton::clicked, this, [this] {
    colourPanel_->show();
    colourPanel_->raise();
  });
}

void NeravUI::OfferRemedy(bool shown) {
  remedyButton_->setVisible(shown);
}

}  // namespace nerav::designer
