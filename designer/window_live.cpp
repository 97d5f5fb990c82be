// NeravUI's live side: every control reports its change at once (typing once it pauses), the
// controls show a draft's options, refused fields are marked, and the undo and redo buttons.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTimer>
#include <tuple>
#include <vector>

#include "designer/fonts.h"
#include "designer/form_layout.h"
#include "designer/window.h"
#include "platform/text.h"

namespace nerav::designer {
namespace {

// Above the About button, in the page's free corner.
constexpr Box kUndoButtonBox{470, 163, 92, 21};
constexpr Box kRedoButtonBox{566, 163, 92, 21};
constexpr int kHistoryPixels = 12;
// The property in which a control keeps its own tooltip. MarkField restores it when a field is
// unmarked, and the picture controls set a property under the same name, so both spellings must
// match.
constexpr const char* kHintProperty = "hint";
// Put on each control of a refused field; an empty style sheet takes it off again.
const char* const kMarkedStyle = "border: 1px solid #ff6b5b;";
const char* const kHistoryStyle =
    "QPushButton { color: white; background: #333333; border: 1px solid #555555; }"
    "QPushButton:disabled { color: #777777; }";

// A timer started by each change of the text in `edit`, that runs out once typing pauses.
QTimer* TypingPause(QLineEdit* edit) {
  // Parented to the edit, so the timer goes with the field. Each textChanged restarts the
  // single-shot timer, so timeout fires once, kTypingPauseMs after the last keystroke.
  auto* pause = new QTimer(edit);
  pause->setSingleShot(true);
  pause->setInterval(NeravUI::kTypingPauseMs);
  QObject::connect(edit, &QLineEdit::textChanged, pause, qOverload<>(&QTimer::start));
  return pause;
}

QPushButton* MakeHistoryButton(QWidget* window, Box box, const char* name) {
  auto* button = new QPushButton(window);
  button->setObjectName(QString::fromLatin1(name));
  button->setGeometry(box.left, box.top, box.width, box.height);
  button->setFont(DesignerFont(kHistoryPixels));
  button->setStyleSheet(QString::fromLatin1(kHistoryStyle));
  button->setEnabled(false);
  button->setFocusPolicy(Qt::TabFocus);
  return button;
}

}  // namespace

void NeravUI::SetUpLiveControls() {
  // Not tied to any edit here. It sits in typingPauses_ with kPart, so that FlushTyping also
  // reports a pending part change.
  widthPause_ = new QTimer(this);
  widthPause_->setSingleShot(true);
  widthPause_->setInterval(kTypingPauseMs);
  // Each timer is paired with the change it reports; FlushTyping walks the same list.
  typingPauses_ = {std::pair{TypingPause(stretchLeftEdit), DraftChange::kStretchLeft},
                   {TypingPause(stretchRightEdit), DraftChange::kStretchRight},
                   {TypingPause(nameEdit), DraftChange::kName},
                   {widthPause_, DraftChange::kPart}};
  for (const auto& [pause, change] : typingPauses_) {
    // The init-capture copies the change into each lambda, so every timer reports its own field.
    connect(pause, &QTimer::timeout, this, [this, change = change] { Report(change); });
  }
  undoButton_ = MakeHistoryButton(this, kUndoButtonBox, "undoButton");
  redoButton_ = MakeHistoryButton(this, kRedoButtonBox, "redoButton");
  // Both buttons start disabled, with their plain captions and tooltips.
  ShowHistory({}, {});
  connect(undoButton_, &QPushButton::clicked, this, [this] {
    // false asks for undo and true for redo. Without a handler, a click does nothing.
    if (historyHandler_) historyHandler_(false);
  });
  connect(redoButton_, &QPushButton::clicked, this, [this] {
    if (historyHandler_) historyHandler_(true);
  });
}

void NeravUI::Report(DraftChange change) {
  // showing_ is set while ShowOptions writes a draft's values into the controls, so the signals
  // those writes raise are not reported back as changes by the user.
  if (!showing_ && changeHandler_) changeHandler_(change);
}

// Run before an action that reads the controls, as ChangeColours does first. Typing that is still
// waiting for its pause is reported now, and its timer is stopped so it is not reported a second
// time later.
void NeravUI::FlushTyping() {
  for (const auto& [pause, change] : typingPauses_) {
    if (!pause->isActive()) continue;
    pause->stop();
    Report(change);
  }
}

void NeravUI::ShowOptions(const DesignerOptions& options) {
  showing_ = true;
  // Any alignment other than left or right selects the centre box.
  SelectAlignment(options.alignment == Alignment::kLeft    ? alignLeftBox
                  : options.alignment == Alignment::kRight ? alignRightBox
                                                           : alignCentreBox);
  SetDarkTone(options.texts.Dark());
  // A field whose text already reads as the number keeps it as typed (full-width digits).
  for (const auto& [edit, width, field] :
       {std::tuple{stretchLeftEdit, options.stretchLeft, DraftChange::kStretchLeft},
        {stretchRightEdit, options.stretchRight, DraftChange::kStretchRight}}) {
    // The text is replaced only when the number it reads as differs from the width. If the field
    // reads as 12 and the width is 12, it stays as typed; if it reads as 13, it becomes "12".
    if (platform::ReadWholeNumber(edit->text().toStdString(), kMaxStretch) != width) {
      edit->setText(QString::number(width));
    }
    // Showing a draft clears the marks on both stretch fields, and further down on the part
    // controls.
    MarkField(field, {});
  }
  // An equal name is not written again, so the field's cursor and selection are left alone.
  if (nameEdit->text().toStdString() != options.name) {
    nameEdit->setText(QString::fromStdString(options.name));
  }
  SetPictureChoice(options.choice);
  MarkField(DraftChange::kPart, {});
  showing_ = false;
}

// An empty problem unmarks the field; any other text marks it and becomes its tooltip.
void NeravUI::MarkField(DraftChange field, const QString& problem) {
  std::vector<QWidget*> controls;
  switch (field) {
    case DraftChange::kStretchLeft:
      controls = {stretchLeftEdit};
      break;
    case DraftChange::kStretchRight:
      controls = {stretchRightEdit};
      break;
    case DraftChange::kName:
      controls = {nameEdit};
      break;
    case DraftChange::kPart:
      // The part is three controls, and all of them are marked or unmarked together.
      controls = {static_cast<QWidget*>(widthBox_), topRowSpin_, leftColumnSpin_};
      break;
    case DraftChange::kPicture:
    case DraftChange::kAlignment:
    case DraftChange::kColours:
      // These changes have no field to mark.
      return;
  }
  for (QWidget* control : controls) {
    control->setStyleSheet(problem.isEmpty() ? QString() : QString::fromLatin1(kMarkedStyle));
    // Unmarked, a control shows its own hint again.
    control->setToolTip(problem.isEmpty() ? control->property(kHintProperty).toString() : problem);
  }
}

// An empty caption means there is no step to undo or redo: the button is disabled and shows its
// plain label. Otherwise the caption becomes the button's text.
void NeravUI::ShowHistory(const QString& undo, const QString& redo) {
  undoButton_->setEnabled(!undo.isEmpty());
  undoButton_->setText(undo.isEmpty() ? tr("Undo") : undo);
  undoButton_->setToolTip(tr("Undo (Ctrl+Z)"));
  redoButton_->setEnabled(!redo.isEmpty());
  redoButton_->setText(redo.isEmpty() ? tr("Redo") : redo);
  redoButton_->setToolTip(tr("Redo (Ctrl+Shift+Z, Ctrl+Y)"));
}

}  // namespace nerav::designer
