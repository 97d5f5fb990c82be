// NeravUI, the designer's one window: the sprite canvas with the option controls over it.
//
// The window only turns clicks and drops into calls. The preview and the generation are
// plain code that the program hooks in with SetPreviewHandler, SetGenerateHandler and
// SetDropHandler; they read the options through the getters below and draw through canvas().
#pragma once

#include <QCoreApplication>
#include <QStringList>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "designer/canvas_setup.h"
#include "designer/options.h"
#include "designer/qt_canvas.h"
#include "designer/theme_draft.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QSpinBox;
class QTimer;
class QLineEdit;
class QPushButton;
class QResizeEvent;

namespace platform {
class DropTarget;
class SpriteCanvas;
}  // namespace platform

namespace nerav::designer {

class FrameView;
class PhotoOverview;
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
  // Empties the canvas and puts the mask back, its frame texts in these colours.
  void ResetCanvas(const ColourSet& textColours);
  void SelectAlignment(QCheckBox* clicked);
  void SelectTone(QCheckBox* clicked);
  void OpenAboutPage();

  // The options, read afresh from the controls at every call.
  // By the first ticked of 选择_左对齐, 选择_右对齐, 选择_中对齐; else right.
  Alignment ReadAlignment() const;
  bool DarkToneChosen() const;           // 选择_深色 ticked
  std::string LeftStretchText() const;   // 裁切_左, UTF-8
  std::string RightStretchText() const;  // 裁切_右, UTF-8
  std::string ThemeName() const;         // 编辑框3, UTF-8

  // The width, top row and first column chosen for the package picture (width: own, 1920,
  // 2560, 3840 or the screen's; top row and first column: the spin boxes, or a drag on the
  // preview's top band).
  PictureChoice ReadPictureChoice() const;
  void SetPictureChoice(const PictureChoice& choice);
  // Chooses the screen's width, where there is a screen (the window's default until the user
  // chooses another width, which is remembered).
  void ChooseScreenWidth();

  // Every control that changes the draft reports here, at once (a click, a choice) or once
  // typing pauses for kTypingPauseMs (the stretch fields, the name). A drag on the top band
  // reports kPart at its start and at every move, between the gesture handler's calls.
  using ChangeHandler = std::function<void(DraftChange)>;
  void SetChangeHandler(ChangeHandler handler) { changeHandler_ = std::move(handler); }
  using GestureHandler = std::function<void(bool started)>;
  void SetGestureHandler(GestureHandler handler) { gestureHandler_ = std::move(handler); }
  static constexpr int kTypingPauseMs = 150;
  // Reports the typing that waits for its pause now (before a generation).
  void FlushTyping();
  // Sets every control to the options without reporting a change (after an undo, an opened
  // package, a tone chosen for a picture).
  void ShowOptions(const DesignerOptions& options);
  // Marks the control of the field as refused, `problem` (with the allowed range) in its tooltip;
  // an empty problem takes the mark away.
  void MarkField(DraftChange field, const QString& problem);
  // The undo and redo buttons: enabled with their captions naming the step, or disabled.
  void ShowHistory(const QString& undo, const QString& redo);
  // The top row and first column boxes reach as far as the (scaled) picture's last row and
  // column, so that a larger number typed stops there.
  void LimitPart(int lastRow, int lastColumn);
  void SetHistoryHandler(std::function<void(bool redo)> handler) {
    historyHandler_ = std::move(handler);
  }

  // Ticks the dark or the light tone box, as a click on it would.
  void SetDarkTone(bool dark);
  // Beside the tone group: the chosen tone's worst text contrast and where, marked below
  // kGoodContrast and warned about below kPoorContrast; nothing when not measured.
  void ShowContrast(std::optional<double> ratio, const std::string& place);
  // Under the preview button: what the browser shows of a picture lower than the top band or
  // narrower than the frame; nothing when it fills both.
  void ShowFitNote(bool lowerThanTopBand, bool narrowerThanFrame, int width, int height);
  // Below those: the notes on surprising sizes (NoteOddSizes), in the window's language.
  void ShowSizeNotes(const QStringList& notes);

  // Beside the designer, in the room a larger window gives: the browser's frame at the target
  // width below it (FrameView), the overview of the whole photo right of it (PhotoOverview).
  // At the designer's own size neither shows. The views show the draft; they are drawn only
  // while they have room, and the handler is asked for the draft when they get room again.
  void ShowViews(const ThemeDraft& draft);
  void SetViewsHandler(Handler handler) { viewsHandler_ = std::move(handler); }
  // The window's size at start: as much of the screen as kRoomySize asks, never less than the
  // designer's own size (kWindowWidth x kWindowHeight), which is also the smallest it can be.
  void SizeToScreen();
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

 protected:
  void resizeEvent(QResizeEvent* event) override;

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
  void SetUpLiveControls();
  void Report(DraftChange change);
  QComboBox* widthBox_ = nullptr;       // the package picture's width
  QSpinBox* topRowSpin_ = nullptr;      // its top row
  QSpinBox* leftColumnSpin_ = nullptr;  // its first column
  QPushButton* undoButton_ = nullptr;
  QPushButton* redoButton_ = nullptr;
  ChangeHandler changeHandler_;
  GestureHandler gestureHandler_;
  std::function<void(bool redo)> historyHandler_;
  bool showing_ = false;  // while ShowOptions sets the controls
  // The pauses of typing in the stretch fields and the name, and of turning the wheel over the
  // overview, and what each reports.
  std::array<std::pair<QTimer*, DraftChange>, 4> typingPauses_{};
  void SetUpViews();
  // Lays the views out in the room beside the designer; a view without room hides.
  void PlaceViews();
  // Selects the width in the width box, with an item of its own for a width not listed.
  void ShowWidth(int width);
  FrameView* frameView_ = nullptr;
  PhotoOverview* overview_ = nullptr;
  QTimer* widthPause_ = nullptr;
  Handler viewsHandler_;
  QLabel* contrastLabel_ = nullptr;  // made at the first ShowContrast
  QLabel* fitNoteLabel_ = nullptr;   // made at the first ShowFitNote or ShowSizeNotes
  QStringList fitNotes_;
  QStringList sizeNotes_;
  void ShowNotes();
  void SetUpColourControls();
  ColourPanel* colourPanel_ = nullptr;  // a tool window, made with the window
  QPushButton* remedyButton_ = nullptr;
  platform::DropTarget* dropTarget_ = nullptr;  // 拖放对象1, once SetUpCanvas has bound it
  QtCanvas canvas_;
  Language language_;  // of the mask pictures and the About page: the default locale's
  int maskObjectId_ = 0;
  Handler previewHandler_;
  Handler generateHandler_;
  DropHandler dropHandler_;
  PageOpener pageOpener_;
};

}  // namespace nerav::designer
