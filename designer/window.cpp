// NeravUI: builds the controls over the canvas and turns their clicks and drops into calls.
#include "designer/window.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QStandardPaths>
#include <initializer_list>

#include "designer/about_page.h"
#include "designer/assets.h"
#include "designer/canvas_setup.h"
#include "designer/fonts.h"
#include "designer/form_layout.h"
#include "designer/language.h"
#include "designer/options.h"
#include "platform/qt/drop_target.h"
#include "platform/qt/sprite_canvas.h"
#include "platform/shell.h"

namespace nerav::designer {
namespace {

// The same #333333 as in kButtonStyle, so buttons and the page share one background.
const QColor kPageColour(0x33, 0x33, 0x33);
constexpr const char* kDefaultStretchText = "265";
// Keeps the edit fields' starting text equal to the numeric default; changing kDefaultStretch
// alone fails the build.
static_assert(kDefaultStretch == 265);
// Pixel sizes handed to DesignerFont for buttons, the Generate button and the edit fields.
constexpr int kButtonPixels = 14;
constexpr int kGenerateButtonPixels = 19;
constexpr int kEditPixels = 12;

// A lighter background on hover and a darker one while pressed; a border of none drops the
// platform's button frame.
const char* const kButtonStyle =
    "QPushButton { color: white; background: #333333; border: none; }"
    "QPushButton:hover { background: #3e3e3e; }"
    "QPushButton:pressed { background: #2a2a2a; }";

// Each control gets its form name as its Qt object name and a fixed geometry taken from the
// layout's Box.
void Place(QWidget* control, Box box, const char* formName) {
  control->setObjectName(QString::fromUtf8(formName));
  control->setGeometry(box.left, box.top, box.width, box.height);
}

// Dark page colours for every control: #333333 backgrounds, white text.
QPalette PagePalette(QPalette palette) {
  // Background roles get the page colour and text roles get white, so palette-drawn controls match
  // the style sheet buttons.
  for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button}) {
    palette.setColor(role, kPageColour);
  }
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    palette.setColor(role, Qt::white);
  }
  return palette;
}

QCheckBox* MakeBox(QWidget* window, Box box, const char* formName, bool ticked) {
  auto* check = new QCheckBox(window);
  Place(check, box, formName);
  check->setChecked(ticked);
  // The box fills its own rectangle with the palette's page colour.
  check->setAutoFillBackground(true);
  check->setCursor(Qt::PointingHandCursor);
  return check;
}

QLineEdit* MakeEdit(QWidget* window, Box box, const char* formName, const char* text) {
  auto* edit = new QLineEdit(QString::fromUtf8(text), window);
  Place(edit, box, formName);
  edit->setFrame(false);
  edit->setFont(DesignerFont(kEditPixels));
  edit->setTextMargins(2, 0, 2, 0);
  // MakeEdit gives fields no frame, the edit font and 2-pixel text margins at left and right.
  edit->setAcceptDrops(false);  // a dropped picture goes to the window, not into the text
  return edit;
}

QPushButton* MakeButton(QWidget* window, Box box, const char* formName, const QString& caption,
                        int pixels) {
  auto* button = new QPushButton(caption, window);
  Place(button, box, formName);
  button->setFont(DesignerFont(pixels, true));
  button->setStyleSheet(QString::fromLatin1(kButtonStyle));
  button->setCursor(Qt::PointingHandCursor);
  // Qt::TabFocus takes focus only from the keyboard, so clicking a button leaves focus in the
  // field being typed in.
  button->setFocusPolicy(Qt::TabFocus);
  return button;
}

// Clears every other box of the group, then ticks the clicked one.
void TickOnly(std::initializer_list<QCheckBox*> group, QCheckBox* clicked) {
  // A click on an already ticked box unticks it first, and the final setChecked(true) ticks it
  // again. The group therefore always ends with exactly the clicked box ticked, as radio buttons
  // would.
  for (QCheckBox* box : group) {
    if (box != clicked) box->setChecked(false);
  }
  clicked->setChecked(true);
}

platform::SpriteCanvas* MakeCanvas(QWidget* window) {
  // The canvas takes its pixel size from kCanvasBox, the same box it is placed at.
  auto* canvas = new platform::SpriteCanvas(QSize(kCanvasBox.width, kCanvasBox.height), window);
  Place(canvas, kCanvasBox, "动画框1");
  return canvas;
}

}  // namespace

// Each check box starts ticked only when it matches the default alignment or tone. The edits start
// with the default stretch text and theme name. pageOpener_ defaults to the shell's open and
// reports whether the page opened.
NeravUI::NeravUI(QWidget* parent)
    : QWidget(parent),
      canvasView(MakeCanvas(this)),
      alignLeftBox(
          MakeBox(this, kLeftAlignBox, "选择_左对齐", kDefaultAlignment == Alignment::kLeft)),
      alignRightBox(
          MakeBox(this, kRightAlignBox, "选择_右对齐", kDefaultAlignment == Alignment::kRight)),
      alignCentreBox(
          MakeBox(this, kCentreAlignBox, "选择_中对齐", kDefaultAlignment == Alignment::kCentre)),
      stretchLeftEdit(MakeEdit(this, kLeftStretchBox, "裁切_左", kDefaultStretchText)),
      stretchRightEdit(MakeEdit(this, kRightStretchBox, "裁切_右", kDefaultStretchText)),
      darkToneBox(MakeBox(this, kDarkToneBox, "选择_深色", kDefaultTone == Tone::kDark)),
      lightToneBox(MakeBox(this, kLightToneBox, "选择_浅色", kDefaultTone == Tone::kLight)),
      previewButton(MakeButton(this, kPreviewButtonBox, "超级按钮2", tr("Click here to preview"),
                               kButtonPixels)),
      generateButton(
          MakeButton(this, kGenerateButtonBox, "超级按钮1", tr("Generate"), kGenerateButtonPixels)),
      nameEdit(MakeEdit(this, kThemeNameBox, "编辑框3", kDefaultThemeName)),
      aboutButton(
          MakeButton(this, kAboutButtonBox, "超级按钮3", tr("About this program"), kButtonPixels)),
      canvas_(*canvasView),
      language_(SpeaksEnglish() ? Language::kEnglish : Language::kChinese),
      pageOpener_([](const std::string& page) { return platform::ShellOpen(page).opened; }) {
  setObjectName(QStringLiteral("NeravUI"));
  setWindowTitle(tr("Nerav Browser Theme Designer"));
  QPixmap icon;
  const auto iconBytes = assets::IconPng();
  // The icon comes from embedded PNG bytes; if they do not load, the pixmap stays null.
  icon.loadFromData(iconBytes.data(), static_cast<uint>(iconBytes.size()), "PNG");
  setWindowIcon(icon);
  // The minimum equals the starting size, so the window cannot be shrunk below its layout.
  setMinimumSize(kWindowWidth, kWindowHeight);
  resize(kWindowWidth, kWindowHeight);
  setPalette(PagePalette(palette()));
  setAutoFillBackground(true);

  // Each click first ticks only its own box and then reports the matching change.
  for (QCheckBox* box : {alignLeftBox, alignRightBox, alignCentreBox}) {
    connect(box, &QCheckBox::clicked, this, [this, box] {
      SelectAlignment(box);
      Report(DraftChange::kAlignment);
    });
  }
  for (QCheckBox* box : {darkToneBox, lightToneBox}) {
    connect(box, &QCheckBox::clicked, this, [this, box] {
      SelectTone(box);
      Report(DraftChange::kColours);
    });
  }
  connect(previewButton, &QPushButton::clicked, this, [this] { RunPreview(); });
  connect(generateButton, &QPushButton::clicked, this, [this] { GeneratePackage(); });
  connect(aboutButton, &QPushButton::clicked, this, [this] { OpenAboutPage(); });

  SetUpPictureControls();
  SetUpLiveControls();
  SetUpViews();
  SetUpColourControls();
  // The canvas and its drop target are set up after the other controls.
  SetUpCanvas();
}

void NeravUI::SetUpCanvas() {
  // Frame texts start with the light tone's template colours (TemplateColours(false)). The mask
  // object id is kept from the set-up.
  canvas_.SetFrameTexts(language_, TemplateColours(false));
  maskObjectId_ = designer::SetUpCanvas(canvas_, language_);
  BindDropTarget();
}

void NeravUI::BindDropTarget() {
  // A second call keeps the one existing target.
  if (dropTarget_ != nullptr) return;
  // 拖放对象1: bound to the whole window, so that a drop on a control over the canvas counts.
  dropTarget_ = new platform::DropTarget(this, [this](const std::vector<std::string>& paths) {
    // The handler is looked up at drop time, so a drop before one is set is ignored.
    if (dropHandler_) dropHandler_(paths);
  });
  dropTarget_->setObjectName(QStringLiteral("拖放对象1"));
}

void NeravUI::ResetCanvas(const ColourSet& textColours) {
  canvas_.SetFrameTexts(language_, textColours);
  maskObjectId_ = designer::ResetCanvas(canvas_, language_);
}

void NeravUI::SelectAlignment(QCheckBox* clicked) {
  TickOnly({alignLeftBox, alignRightBox, alignCentreBox}, clicked);
}

void NeravUI::SelectTone(QCheckBox* clicked) {
  TickOnly({darkToneBox, lightToneBox}, clicked);
}

// Checked in the order left, right, centre; with no box ticked the answer falls back to kRight.
Alignment NeravUI::ReadAlignment() const {
  if (alignLeftBox->isChecked()) return Alignment::kLeft;
  if (alignRightBox->isChecked()) return Alignment::kRight;
  if (alignCentreBox->isChecked()) return Alignment::kCentre;
  return Alignment::kRight;
}

// Any state other than dark ticked reads as the light tone.
bool NeravUI::DarkToneChosen() const {
  return darkToneBox->isChecked();
}

std::string NeravUI::LeftStretchText() const {
  return stretchLeftEdit->text().toStdString();
}

std::string NeravUI::RightStretchText() const {
  return stretchRightEdit->text().toStdString();
}

std::string NeravUI::ThemeName() const {
  return nameEdit->text().toStdString();
}

void NeravUI::OpenAboutPage() {
  const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
  // The about page is written under the cache location. An empty path means nothing was written,
  // and then no page is opened.
  const std::string page =
      WriteAboutPage(QFile::encodeName(cache).toStdString(), NERAV_VERSION, language_);
  if (!page.empty() && pageOpener_) pageOpener_(page);
}

void NeravUI::RunPreview() {
  // With no handler set, the click does nothing; the same holds for GeneratePackage.
  if (previewHandler_) previewHandler_();
}

void NeravUI::GeneratePackage() {
  if (generateHandler_) generateHandler_();
}

}  // namespace nerav::designer
