// The window by keyboard and mouse (offscreen): option labels toggle their boxes, a ring marks
// the option with the keyboard focus, Enter in the name field generates, Tab follows the page,
// and step 1 has an "Open picture…" button naming Ctrl+O.
#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <filesystem>

#include "designer/form_layout.h"
#include "tests/designer/window_fixture.h"

namespace nerav::test {
namespace {

// A left click at a window point, delivered to the canvas under it.
void ClickCanvasAt(QWidget& canvas, QPoint windowPoint) {
  const QPointF at = windowPoint - canvas.pos();
  for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent event(type, at, canvas.mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&canvas, &event);
  }
}

// A click on the label beside a box (where the mask prints "Left", "Dark" …) ticks that box.
TEST_F(WindowFixture, LabelsToggleTheirBoxes) {
  QWidget* canvas = Find<QWidget>("动画框1");
  const std::pair<designer::Box, const char*> cases[] = {
      {designer::kLeftAlignBox, "选择_左对齐"},
      {designer::kCentreAlignBox, "选择_中对齐"},
      {designer::kDarkToneBox, "选择_深色"},
      {designer::kLightToneBox, "选择_浅色"},
  };
  for (const auto& [box, name] : cases) {
    ClickCanvasAt(*canvas, QPoint(box.left + box.width + 30, box.top + box.height / 2));
    EXPECT_TRUE(Find<QCheckBox>(name)->isChecked()) << name;
  }
  EXPECT_FALSE(Find<QCheckBox>("选择_左对齐")->isChecked());
  EXPECT_FALSE(Find<QCheckBox>("选择_深色")->isChecked());
  // Between the options nothing is ticked.
  ClickCanvasAt(*canvas, QPoint(designer::kLeftAlignBox.left - 40, designer::kLeftAlignBox.top));
  EXPECT_TRUE(Find<QCheckBox>("选择_中对齐")->isChecked());
}

// Focus from the keyboard shows a ring around the whole option (box and label); it goes with
// the focus.
TEST_F(WindowFixture, FocusRingSurroundsTheWholeOption) {
  auto* box = Find<QCheckBox>("选择_右对齐");
  QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
  QApplication::sendEvent(box, &in);
  std::vector<QWidget*> rings;
  for (QWidget* child : window.findChildren<QWidget*>()) {
    if (child->testAttribute(Qt::WA_TransparentForMouseEvents) && child->isVisibleTo(&window)) {
      rings.push_back(child);
    }
  }
  ASSERT_EQ(rings.size(), 1U);
  EXPECT_TRUE(rings[0]->geometry().contains(box->geometry()));
  EXPECT_GE(rings[0]->width(), 90) << "the label is inside the ring too";
  QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(box, &out);
  EXPECT_FALSE(rings[0]->isVisibleTo(&window));
}

TEST_F(WindowFixture, EnterInTheNameFieldGenerates) {
  Drop(WritePicture("a.bmp", 100, 300));
  auto* name = Find<QLineEdit>("编辑框3");
  name->setText(QStringLiteral("Enter"));
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(name, &enter);
  EXPECT_TRUE(std::filesystem::is_regular_file(dir.path() / "release" / "Enter.vxtheme"));
}

// Tab walks the page from step 1 down: the open button, the options of step 2, the name and
// the generate button of step 3, then the folder line and the About button.
TEST_F(WindowFixture, TabFollowsThePage) {
  const std::vector<QString> page = {
      "openPicture", "pictureWidth",     "topRow",           "选择_左对齐",
      "选择_右对齐", "选择_中对齐",      "裁切_左",          "裁切_右",
      "选择_深色",   "选择_浅色",        "超级按钮2",        "编辑框3",
      "超级按钮1",   "changeWorkFolder", "keepWorkingFiles", "超级按钮3"};
  std::vector<QString> walked;
  QWidget* at = Find<QWidget>("openPicture");
  ASSERT_NE(at, nullptr);
  for (int step = 0; step < 200 && walked.size() < page.size(); ++step) {
    if (std::find(page.begin(), page.end(), at->objectName()) != page.end() &&
        std::find(walked.begin(), walked.end(), at->objectName()) == walked.end()) {
      walked.push_back(at->objectName());
    }
    at = at->nextInFocusChain();
  }
  EXPECT_EQ(walked, page);
}

TEST_F(WindowFixture, OpenPictureButtonNamesItsShortcut) {
  const auto* open = Find<QPushButton>("openPicture");
  ASSERT_NE(open, nullptr);
  EXPECT_TRUE(open->text().contains(QKeySequence(QKeySequence::Open).toString()))
      << open->text().toStdString();
  EXPECT_TRUE(open->isVisibleTo(&window));
}

}  // namespace
}  // namespace nerav::test
