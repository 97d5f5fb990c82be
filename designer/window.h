// NeravUI, the designer's one window: the sprite canvas with the option controls over it.
//
// The window only turns clicks and drops into calls. The preview and the generation are
// plain code that the program hooks in with SetPreviewHandler, SetGenerateHandler and
// SetDropHandler; they read the options through the getters below and draw through canvas().
#pragma once

#include <QCoreApplication>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "designer/canvas_setup.h"
#include "designer/options.h"
#include "designer/qt_canvas.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QSpinBox;
class QLineEdit;
class QPushButton;

namespace platform {
class DropTarget;
class SpriteCanvas;
}  // namespace platform

namespace nerav::designer {

class ColourPanel;

class NeravUI : public QWidget {
  Q_DECLARE_TR_FUNCTIONS(NeravUI)

 public:
  using Handler = std::function<void()>;
  using DropHandler = std::function<void(const std::vector<std::string>& paths)>;
  // Opens a local file (the About page) in the desktop's browser; false when it could not.
  using PageOpener = std::function<bool(const std::string& path)>;

  explicit NeravUI(QWidget* parent = nullptr);

  // Handlers of the window (SetUpCanvas runs once, from the constructor).
  void SetUpCanvas();
  void ResetCanvas(bool dark);
  void SelectAlignment(QCheckBox* clicked);
  void SelectTone(QCheckBox* clicked);
  void OpenAboutPage();

  // The options, read afresh from the controls at every call.
  // 1 left, 2 right, 3 centre, by the first ticked of 选择_左对齐, 选择_右对齐, 选择_中对齐;
  // else 2.
  int ReadAlignment() const;
  bool DarkToneChosen() const;           // 选择_深色 ticked
  std::string LeftStretchText() const;   // 裁切_左, UTF-8
  std::string RightStretchText() const;  // 裁切_右, UTF-8
  std::string ThemeName() const;         // 编辑框3, UTF-8

  // The width and top row chosen for the package picture (width: own, 1920, 2560, 3840 or the
  // screen's; top row: the spin box, or a vertical drag on the preview's top band).
  PictureChoice ReadPictureChoice() const;
  void SetPictureChoice(const PictureChoice& choice);
  // Runs when the width or the top row changes.
  void SetPictureChoiceHandler(Handler handler) { pictureChoiceHandler_ = std::move(handler); }

  // Ticks the dark or the light tone box, as a click on it would.
  void SetDarkTone(bool dark);
  // Beside the tone group: the chosen tone's worst text contrast and where, marked below
  // kGoodContrast and warned about below kPoorContrast; nothing when not measured.
  void ShowContrast(std::optional<double> ratio, const std::string& place);
  // Under the preview button: what the browser shows of a picture lower than the top band or
  // narrower than the frame; nothing when it fills both.
  void ShowFitNote(bool lowerThanTopBand, bool narrowerThanFrame, int width, int height);

  // The frame texts' colours set over the tone's template's, and the scrim behind them (per
  // cent): what the preview draws and the package will hold.
  const ColourChanges& colourChanges() const { return colourChanges_; }
  const Scrim& scrim() const { return scrim_; }
  void SetColours(const ColourChanges& changes, const Scrim& scrim);
  // The tone's template colours with the changes over them.
  ColourSet FrameColours() const;
  // Beside the contrast note, a button that makes every text readable in one click (the colour
  // panel's remedy), shown while a text stays below what it must reach.
  void OfferRemedy(bool shown);
  // The colour panel the "Text colours…" button opens.
  ColourPanel& colourPanel() { return *colourPanel_; }

  // The canvas's mask object, as set by SetUpCanvas and ResetCanvas.
  int maskObjectId() const { return maskObjectId_; }
  Canvas& canvas() { return canvas_; }

  // Hooks: 超级按钮2 runs the preview handler, 超级按钮1 the generation handler; files dropped
  // anywhere on the window reach the drop handler. Without a hook the event does nothing.
  void SetPreviewHandler(Handler handler) { previewHandler_ = std::move(handler); }
  void SetGenerateHandler(Handler handler) { generateHandler_ = std::move(handler); }
  void SetDropHandler(DropHandler handler) { dropHandler_ = std::move(handler); }
  // Replaces how the About page is opened (the default is platform::ShellOpen).
  void SetPageOpener(PageOpener opener) { pageOpener_ = std::move(opener); }

 private:
  void RunPreview();
  void GeneratePackage();
  void BindDropTarget();

  // The form's controls; each one's objectName is its form name, given beside it.
  platform::SpriteCanvas* canvasView;  // 动画框1
  QCheckBox* alignLeftBox;             // 选择_左对齐
  QCheckBox* alignRightBox;            // 选择_右对齐
  QCheckBox* alignCentreBox;           // 选择_中对齐
  QLineEdit* stretchLeftEdit;          // 裁切_左
  QLineEdit* stretchRightEdit;         // 裁切_右
  QCheckBox* darkToneBox;              // 选择_深色
  QCheckBox* lightToneBox;             // 选择_浅色
  QPushButton* previewButton;          // 超级按钮2
  QPushButton* generateButton;         // 超级按钮1
  QLineEdit* nameEdit;                 // 编辑框3
  QPushButton* aboutButton;            // 超级按钮3

  void SetUpPictureControls();
  void SetUpColourControls();
  ColourPanel* colourPanel_ = nullptr;  // a tool window, made with the window
  QPushButton* remedyButton_ = nullptr;
  Scrim scrim_;
  QComboBox* widthBox_ = nullptr;   // the package picture's width
  QSpinBox* topRowSpin_ = nullptr;  // its top row
  Handler pictureChoiceHandler_;
  QLabel* contrastLabel_ = nullptr;             // made at the first ShowContrast
  QLabel* fitNoteLabel_ = nullptr;              // made at the first ShowFitNote
  platform::DropTarget* dropTarget_ = nullptr;  // 拖放对象1, once SetUpCanvas has bound it
  QtCanvas canvas_;
  Language language_;            // of the mask pictures and the About page: the default locale's
  ColourChanges colourChanges_;  // the frame texts' colours set over the tone's template's
  int maskObjectId_ = 0;
  Handler previewHandler_;
  Handler generateHandler_;
  DropHandler dropHandler_;
  PageOpener pageOpener_;
};

}  // namespace nerav::designer
