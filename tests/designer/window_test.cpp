// The designer window: start state, the option groups, the canvas set-up, hooks and drops.
#include "designer/window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QUrl>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "designer/assets.h"
#include "designer/form_layout.h"
#include "designer/frame_texts.h"
#include "platform/qt/sprite_canvas.h"
#include "tests/designer/qt_application.h"

namespace nerav::test {
namespace {

using designer::NeravUI;

// The alignment boxes in the order in which the first ticked one wins: left, then right, then
// centre.
const char* const kAlignmentBoxes[] = {"选择_左对齐", "选择_右对齐", "选择_中对齐"};
const char* const kToneBoxes[] = {"选择_深色", "选择_浅色"};

// Holds a bare window with no actions or desktop; Find reports a missing control by name but still
// returns null.
class WindowTest : public WithApplication, public ::testing::Test {
 protected:
  template <class Control>
  Control* Find(const char* name) {
    auto* control = window.findChild<Control*>(QString::fromUtf8(name));
    EXPECT_NE(control, nullptr) << name;
    return control;
  }
  QCheckBox* Box(const char* name) { return Find<QCheckBox>(name); }
  platform::SpriteCanvas* Canvas() { return Find<platform::SpriteCanvas>("动画框1"); }
  // The names of the ticked boxes among these.
  template <std::size_t N>
  std::vector<std::string> Ticked(const char* const (&names)[N]) {
    std::vector<std::string> ticked;
    for (const char* name : names) {
      if (Box(name)->isChecked()) ticked.emplace_back(name);
    }
    return ticked;
  }

  NeravUI window;
};

// Every control's geometry must equal its layout box; three constants are also pinned, since a
// shifted layout would otherwise move both sides together unnoticed.
TEST_F(WindowTest, ControlsLieWhereTheFormPutsThem) {
  const std::map<std::string, designer::Box> boxes = {
      {"动画框1", designer::kCanvasBox},          {"选择_左对齐", designer::kLeftAlignBox},
      {"选择_右对齐", designer::kRightAlignBox},  {"选择_中对齐", designer::kCentreAlignBox},
      {"裁切_左", designer::kLeftStretchBox},     {"裁切_右", designer::kRightStretchBox},
      {"选择_深色", designer::kDarkToneBox},      {"选择_浅色", designer::kLightToneBox},
      {"超级按钮2", designer::kPreviewButtonBox}, {"超级按钮1", designer::kGenerateButtonBox},
      {"编辑框3", designer::kThemeNameBox},       {"超级按钮3", designer::kAboutButtonBox},
  };
  EXPECT_EQ(designer::kCanvasBox.left, 8);
  EXPECT_EQ(designer::kLeftAlignBox.left, 78);
  EXPECT_EQ(designer::kGenerateButtonBox.height, 24);
  for (const auto& [name, box] : boxes) {
    const QWidget* control = Find<QWidget>(name.c_str());
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->geometry(), QRect(box.left, box.top, box.width, box.height)) << name;
  }
  // The size equals the minimum size, so the window cannot shrink below the form.
  EXPECT_EQ(window.size(), QSize(940, 590));
  EXPECT_EQ(window.minimumSize(), QSize(940, 590));
  EXPECT_FALSE(window.windowTitle().isEmpty());
  EXPECT_FALSE(window.windowIcon().isNull());
}

// A new window starts right-aligned on the light tone, with both stretch widths at 265; the
// alignment boxes carry no text.
TEST_F(WindowTest, StartState) {
  EXPECT_EQ(Ticked(kAlignmentBoxes), std::vector<std::string>{"选择_右对齐"});
  EXPECT_EQ(Ticked(kToneBoxes), std::vector<std::string>{"选择_浅色"});
  EXPECT_EQ(window.ReadAlignment(), designer::Alignment::kRight);
  EXPECT_FALSE(window.DarkToneChosen());
  EXPECT_EQ(window.LeftStretchText(), "265");
  EXPECT_EQ(window.RightStretchText(), "265");
  EXPECT_EQ(window.ThemeName(), "1MySkin");
  EXPECT_EQ(Find<QPushButton>("超级按钮2")->text(), QStringLiteral("点击这里进行预览"));
  EXPECT_EQ(Find<QPushButton>("超级按钮1")->text(), QStringLiteral("点击这里生成"));
  EXPECT_EQ(Find<QPushButton>("超级按钮3")->text(), QStringLiteral("关于本软件"));
  EXPECT_EQ(Find<QPushButton>("超级按钮1")->font().pixelSize(), 19);
  EXPECT_TRUE(Find<QPushButton>("超级按钮3")->font().bold());
  for (const char* name : kAlignmentBoxes) EXPECT_TRUE(Box(name)->text().isEmpty());
}

// Three objects are stacked with the mask last, that is on top, and on layer 0; the mask template
// is 924 by 574, while the background template has height 0.
TEST_F(WindowTest, SetUpCanvasPutsTheMaskOverTwoEmptyObjects) {
  const std::vector<int> stack = Canvas()->StackingOrder();
  ASSERT_EQ(stack.size(), 3u);
  EXPECT_EQ(stack.back(), window.maskObjectId());
  EXPECT_EQ(Canvas()->LayerOf(window.maskObjectId()), 0);
  EXPECT_EQ(window.canvas().TemplateWidth(designer::Template::kMask), 924);
  EXPECT_EQ(window.canvas().TemplateHeight(designer::Template::kMask), 574);
  EXPECT_EQ(window.canvas().TemplateHeight(designer::Template::kBackground), 0);
}

// Each case builds a fresh window so that clicks never carry over; codes are 1 left, 2 right, 3
// centre, and clicking a ticked box again leaves it ticked.
TEST_F(WindowTest, EveryClickLeavesOneBoxOfEachGroupTicked) {
  const struct {
    std::vector<const char*> clicks;
    int alignment;
    bool dark;
  } cases[] = {
      {{}, 2, false},
      {{"选择_左对齐"}, 1, false},
      {{"选择_中对齐"}, 3, false},
      {{"选择_右对齐"}, 2, false},
      {{"选择_左对齐", "选择_左对齐"}, 1, false},
      {{"选择_中对齐", "选择_左对齐", "选择_右对齐"}, 2, false},
      {{"选择_深色"}, 2, true},
      {{"选择_深色", "选择_深色"}, 2, true},
      {{"选择_浅色"}, 2, false},
      {{"选择_深色", "选择_中对齐", "选择_浅色", "选择_深色"}, 3, true},
  };
  // Index 0 stays empty because no case expects code 0.
  const char* const kAlignmentByCode[] = {"", "选择_左对齐", "选择_右对齐", "选择_中对齐"};
  for (const auto& c : cases) {
    NeravUI fresh;
    std::string trace;
    for (const char* name : c.clicks) {
      fresh.findChild<QCheckBox*>(QString::fromUtf8(name))->click();
      trace += std::string(name) + " ";
    }
    SCOPED_TRACE(trace);
    std::vector<std::string> alignment;
    for (const char* name : kAlignmentBoxes) {
      if (fresh.findChild<QCheckBox*>(QString::fromUtf8(name))->isChecked()) {
        alignment.emplace_back(name);
      }
    }
    EXPECT_EQ(alignment, std::vector<std::string>{kAlignmentByCode[c.alignment]});
    EXPECT_EQ(AlignmentCode(fresh.ReadAlignment()), c.alignment);
    EXPECT_EQ(fresh.DarkToneChosen(), c.dark);
    // Exactly one tone box is ticked after every sequence of clicks.
    EXPECT_NE(fresh.findChild<QCheckBox*>(QStringLiteral("选择_深色"))->isChecked(),
              fresh.findChild<QCheckBox*>(QStringLiteral("选择_浅色"))->isChecked());
  }
}

// setChecked can leave no box or several boxes ticked; with none, the reading falls back to right
// (2), and with all three, left (1) wins.
TEST_F(WindowTest, ReadAlignmentTakesTheFirstTickedBoxElseRight) {
  const struct {
    bool left, right, centre;
    int code;
  } cases[] = {{false, false, false, 2},
               {true, false, true, 1},
               {false, true, true, 2},
               {false, false, true, 3},
               {true, true, true, 1}};
  for (const auto& c : cases) {
    Box("选择_左对齐")->setChecked(c.left);
    Box("选择_右对齐")->setChecked(c.right);
    Box("选择_中对齐")->setChecked(c.centre);
    EXPECT_EQ(AlignmentCode(window.ReadAlignment()), c.code) << c.left << c.right << c.centre;
  }
}

// Ticking the dark tone alone does not repaint the canvas; only ResetCanvas with new colours does.
TEST_F(WindowTest, TickingTheDarkToneLeavesTheCanvasAlone) {
  const QImage before = Canvas()->Composition().copy();
  Box("选择_深色")->click();
  EXPECT_EQ(Canvas()->Composition(), before);
}

// After a reset only the mask remains, now on layer 1; resetting back to light reproduces the
// start picture pixel for pixel.
TEST_F(WindowTest, ResetCanvasLeavesTheMaskAloneOnLayerOne) {
  const QImage light = Canvas()->Composition().copy();
  window.ResetCanvas(designer::TemplateColours(true));
  EXPECT_EQ(Canvas()->StackingOrder(), std::vector<int>{window.maskObjectId()});
  EXPECT_EQ(Canvas()->LayerOf(window.maskObjectId()), 1);
  const QImage dark = Canvas()->Composition().copy();
  EXPECT_NE(dark, light);
  window.ResetCanvas(designer::TemplateColours(false));
  EXPECT_EQ(Canvas()->Composition(), light);
  // A preview object lies under the mask: the page hides it, the top band shows it.
  QImage strip(924, 574, QImage::Format_RGB32);
  strip.fill(qRgb(0, 200, 0));
  window.canvas().SetTemplatePicture(designer::Template::kStrip, Encode(strip, "BMP"));
  window.canvas().CreateObject(designer::Template::kStrip, 0, 0);
  EXPECT_EQ(Canvas()->StackingOrder().back(), window.maskObjectId());
  // (400, 300) lies on the page, where the mask covers the strip; (400, 80) lies in the top band,
  // where the strip shows through.
  EXPECT_EQ(Canvas()->Composition().pixel(400, 300), light.pixel(400, 300));
  EXPECT_EQ(Canvas()->Composition().pixel(400, 80), qRgb(0, 200, 0));
}

// The mask is drawn at (8, 8), matching kCanvasBox.left of 8, so each mask point (x, y) is checked
// at (x + 8, y + 8).
TEST_F(WindowTest, GrabShowsTheCheckerboardThroughTheTopBandAndThePageElsewhere) {
  window.show();
  QApplication::processEvents();
  const QImage shot = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(shot.size(), QSize(940, 590));
  const auto bytes = designer::assets::MaskPng();
  // The mask as the canvas shows it: with the light template's frame texts.
  const QImage mask = designer::MaskWithFrameTexts(
      QImage::fromData(bytes.data(), static_cast<int>(bytes.size()), "PNG"),
      designer::TemplateColours(false), designer::Language::kChinese);
  ASSERT_FALSE(mask.isNull());
  int seen = 0;
  for (int y = 1; y <= 92; ++y) {
    for (int x = 0; x < 924; ++x) {
      if (qAlpha(mask.pixel(x, y)) != 0) continue;
      // The board has 8-pixel squares: (3, 3) is white, while (10, 3) is #CCCCCC because x % 16 <
      // 8 and y % 16 < 8 disagree.
      const QRgb board = ((x % 16 < 8) == (y % 16 < 8)) ? qRgb(255, 255, 255) : qRgb(204, 204, 204);
      ASSERT_EQ(shot.pixel(x + 8, y + 8), board) << x << "," << y;
      ++seen;
    }
  }
  // Requiring more than a third of the band's pixels keeps the check from passing with almost no
  // transparent points.
  EXPECT_GT(seen, 924 * 92 / 3);
  // The page between the controls: every spot the mask leaves plain is #333333 on screen.
  const QRgb page = qRgb(0x33, 0x33, 0x33);
  // Every third point in rows 93 to 548 is sampled; only points where the mask is opaque #333333
  // are checked, skipping those covered by a control other than the canvas.
  for (int y = 93; y <= 548; y += 3) {
    for (int x = 1; x < 923; x += 3) {
      if (mask.pixel(x, y) != 0xFF333333) continue;
      const QWidget* over = window.childAt(x + 8, y + 8);
      if (over != nullptr && over->objectName() != QStringLiteral("动画框1")) continue;
      ASSERT_EQ(shot.pixel(x + 8, y + 8), page) << x << "," << y;
    }
  }
}

TEST_F(WindowTest, ButtonsRunTheirHooks) {
  // The first click comes before any hook is set; the counts below show it was not run later.
  Find<QPushButton>("超级按钮2")->click();  // no hook yet: nothing happens
  int previews = 0;
  int generations = 0;
  window.SetPreviewHandler([&] { ++previews; });
  window.SetGenerateHandler([&] { ++generations; });
  Find<QPushButton>("超级按钮2")->click();
  Find<QPushButton>("超级按钮2")->click();
  Find<QPushButton>("超级按钮1")->click();
  EXPECT_EQ(previews, 2);
  EXPECT_EQ(generations, 1);
}

// Only local files pass on, in their order and with web addresses dropped; a list with no local
// file is refused at enter, and its drop calls no hook, which leaves drops with one entry.
TEST_F(WindowTest, DroppedLocalFilesReachTheDropHook) {
  std::vector<std::vector<std::string>> drops;
  window.SetDropHandler([&](const std::vector<std::string>& paths) { drops.push_back(paths); });
  const struct {
    QList<QUrl> urls;
    bool accepted;
  } cases[] = {
      {{QUrl::fromLocalFile(QStringLiteral("/pictures/a b.png")),
        QUrl(QStringLiteral("https://example.org/c.png")),
        QUrl::fromLocalFile(QStringLiteral("/pictures/背景.jpg"))},
       true},
      {{QUrl(QStringLiteral("https://example.org/c.png"))}, false},
      {{}, false},
  };
  for (const auto& c : cases) {
    QMimeData data;
    data.setUrls(c.urls);
    const QPoint at(400, 300);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &enter);
    EXPECT_EQ(enter.isAccepted(), c.accepted);
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &drop);
  }
  ASSERT_EQ(drops.size(), 1u);
  EXPECT_EQ(drops[0], (std::vector<std::string>{"/pictures/a b.png", "/pictures/背景.jpg"}));
}

// The About button writes the page to a file and hands its path to the opener; the page must have
// its {{version}} placeholder filled in.
TEST_F(WindowTest, AboutPageIsWrittenAndHandedToTheOpener) {
  std::vector<std::string> opened;
  window.SetPageOpener([&](const std::string& path) {
    opened.push_back(path);
    return true;
  });
  Find<QPushButton>("超级按钮3")->click();
  ASSERT_EQ(opened.size(), 1u);
  std::ifstream page(opened[0]);
  std::stringstream text;
  text << page.rdbuf();
  EXPECT_NE(text.str().find("Nerav"), std::string::npos);
  EXPECT_NE(text.str().find("GPL-3.0-or-later"), std::string::npos);
  EXPECT_EQ(text.str().find("{{version}}"), std::string::npos);
}

}  // namespace
}  // namespace nerav::test
