// End-to-end tests of the window's actions (offscreen): real drops on the window, the buttons,
// and the composed canvas checked pixel by pixel wherever the mask lets the picture through.
#include "designer/window_actions.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QShortcut>
#include <QUrl>
#include <filesystem>
#include <fstream>
#include <functional>

#include "bitmap/bitmap.h"
#include "designer/assets.h"
#include "designer/window.h"
#include "platform/file.h"
#include "platform/qt/sprite_canvas.h"
#include "tests/designer/qt_application.h"
#include "tests/support/pictures.h"
#include "tests/support/temp_dir.h"

namespace nerav::test {
namespace {

namespace fs = std::filesystem;

// Records what the actions ask of the desktop, and the cursor shown meanwhile.
class RecordingDesktop : public designer::Desktop {
 public:
  bool Open(const std::string& path) override {
    opened.push_back(path);
    cursorWhileOpening = QApplication::overrideCursor() != nullptr
                             ? QApplication::overrideCursor()->shape()
                             : Qt::ArrowCursor;
    return true;
  }
  bool AskYesNo(const std::string& text, const std::string& title) override {
    asked.push_back(title + "|" + text);
    return answer;
  }
  void Tell(const std::string& text, const std::string& /*title*/, bool problem) override {
    (problem ? problems : notices).push_back(text);
  }
  bool answer = false;
  std::vector<std::string> opened, asked, problems, notices;
  Qt::CursorShape cursorWhileOpening = Qt::ArrowCursor;
};

// Expected picture column (1-based) under canvas column x, or 0 for black, per alignment, for
// the 300-column picture with both stretch widths 100.
using ColumnRule = std::function<int(int x)>;

int Wrap(int value, int period) {
  return ((value % period) + period) % period;
}

class WindowActionsTest : public WithApplication, public ::testing::Test {
 protected:
  WindowActionsTest() {
    auto recording = std::make_unique<RecordingDesktop>();
    desktop = recording.get();
    actions = new designer::WindowActions(window, std::move(recording),
                                          designer::WorkPaths(dir.path().string()));
    canvas = window.findChild<platform::SpriteCanvas*>(QStringLiteral("动画框1"));
    mask = QImage::fromData(designer::assets::LightMaskPng().data(),
                            static_cast<int>(designer::assets::LightMaskPng().size()));
  }

  template <class Control>
  Control* Find(const char* name) {
    return window.findChild<Control*>(QString::fromUtf8(name));
  }

  void DropFiles(const std::vector<std::string>& paths) {
    QMimeData data;
    QList<QUrl> urls;
    for (const std::string& path : paths)
      urls.push_back(QUrl::fromLocalFile(QString::fromStdString(path)));
    data.setUrls(urls);
    QDragEnterEvent enter(QPoint(400, 300), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &enter);
    QDropEvent drop(QPointF(400, 300), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &drop);
  }

  std::string WritePicture(const std::string& name, std::int32_t height, std::int32_t width) {
    Bitmap picture = MakeCoded(height, width);
    EXPECT_TRUE(picture.SaveBmp(dir.File(name)));
    return dir.File(name);
  }

  // Every canvas pixel of the two bands that the mask leaves fully transparent shows the
  // picture's pixel that the rule names (rows 1 to 67 at the top and at the bottom).
  void ExpectBands(const ColumnRule& column) {
    const QImage& shown = canvas->Composition();
    int checked = 0;
    for (int y = 0; y < 574; ++y) {
      const bool top = y < 67;
      if (!top && y < 507) continue;
      const int row = top ? y + 1 : y - 507 + 1;
      for (int x = 0; x < 924; ++x) {
        if (qAlpha(mask.pixel(x, y)) != 0) continue;
        const int col = column(x);
        const Pixel want = col == 0 ? 0 : Code(row, col);
        const QRgb got = shown.pixel(x, y);
        ASSERT_EQ(static_cast<Pixel>(qRed(got) | qGreen(got) << 8 | qBlue(got) << 16), want)
            << "x " << x << " y " << y;
        ++checked;
      }
    }
    EXPECT_GT(checked, 924 * 20);
  }

  TempDir dir;
  designer::NeravUI window;
  RecordingDesktop* desktop;
  designer::WindowActions* actions;
  platform::SpriteCanvas* canvas;
  QImage mask;
};

TEST_F(WindowActionsTest, DropAndPreviewShowThePictureForEachAlignment) {
  Find<QLineEdit>("裁切_左")->setText(QStringLiteral("100"));
  Find<QLineEdit>("裁切_右")->setText(QStringLiteral("100"));
  Find<QCheckBox>("选择_左对齐")->click();
  DropFiles({WritePicture("a.bmp", 67, 300)});
  ASSERT_TRUE(desktop->problems.empty()) << desktop->problems.front();
  // Left: the picture at 0..299, strip copies (columns 101..200) from 300 on.
  ExpectBands([](int x) { return x < 300 ? x + 1 : 101 + (x - 300) % 100; });

  Find<QCheckBox>("选择_右对齐")->click();
  Find<QPushButton>("超级按钮2")->click();
  // Right: the picture at 624..923, strip copies ending at 623.
  ExpectBands([](int x) { return x >= 624 ? x - 623 : 101 + Wrap(x - 524, 100); });

  Find<QCheckBox>("选择_中对齐")->click();
  Find<QPushButton>("超级按钮2")->click();
  // Centre: the strip stretched to 824 columns over the picture, whose last 100 show at 824.
  ExpectBands([](int x) {
    if (x >= 824) return x - 623;
    const int source = (x + 1) * 100 / 824;  // trunc(j * 100 / 824), j = x + 1
    return source == 0 ? 0 : 100 + source;
  });
}

// A strip wider than the canvas: only the picture's own copies, at its edge.
TEST_F(WindowActionsTest, WideStripShowsOnlyThePicture) {
  Find<QLineEdit>("裁切_左")->setText(QStringLiteral("100"));
  Find<QLineEdit>("裁切_右")->setText(QStringLiteral("100"));
  Find<QCheckBox>("选择_左对齐")->click();
  DropFiles({WritePicture("wide.bmp", 67, 1500)});
  ExpectBands([](int x) { return x + 1; });
  Find<QCheckBox>("选择_右对齐")->click();
  Find<QPushButton>("超级按钮2")->click();
  ExpectBands([](int x) { return x + 577; });  // the picture starts at column 924 - 1500
}

// The default "265" on a 300-column picture: left alignment cuts only the left margin, so
// 35-column strips (picture columns 266 to 300) repeat right of the picture.
TEST_F(WindowActionsTest, DefaultStretchOnNarrowPicture) {
  Find<QCheckBox>("选择_左对齐")->click();
  DropFiles({WritePicture("a.bmp", 67, 300)});
  ExpectBands([](int x) { return x < 300 ? x + 1 : 266 + (x - 300) % 35; });
}

// Ctrl+O (the platform's Open key) is bound, for those who cannot drag.
TEST_F(WindowActionsTest, OpenKeyIsBound) {
  int bound = 0;
  for (const QShortcut* shortcut : window.findChildren<QShortcut*>()) {
    bound += shortcut->key() == QKeySequence(QKeySequence::Open) ? 1 : 0;
  }
  EXPECT_EQ(bound, 1);
}

TEST_F(WindowActionsTest, UnreadableDropKeepsTheCanvasAndSaysWhy) {
  DropFiles({WritePicture("a.bmp", 67, 300)});
  const QImage before = canvas->Composition().copy();
  const std::string text = dir.File("notes.txt");
  ASSERT_TRUE(platform::WriteWholeFile(text, std::vector<std::uint8_t>{'n', 'o'}));
  DropFiles({text});
  ASSERT_EQ(desktop->problems.size(), 1U);
  EXPECT_NE(desktop->problems[0].find(text), std::string::npos);
  EXPECT_EQ(canvas->Composition(), before);
}

TEST_F(WindowActionsTest, SeveralFilesUseTheFirstAndSaySo) {
  DropFiles({WritePicture("a.bmp", 20, 40), WritePicture("b.bmp", 30, 50)});
  EXPECT_EQ(window.canvas().TemplateWidth(designer::Template::kBackground), 40);
  ASSERT_EQ(desktop->notices.size(), 1U);
  EXPECT_NE(desktop->notices[0].find("1 other file was ignored"), std::string::npos);
}

TEST_F(WindowActionsTest, GenerateButtonBuildsAsksAndOpens) {
  DropFiles({WritePicture("a.bmp", 67, 300)});
  Find<QLineEdit>("编辑框3")->setText(QStringLiteral("窗口主题"));
  desktop->answer = true;
  Find<QPushButton>("超级按钮1")->click();
  ASSERT_TRUE(desktop->problems.empty()) << desktop->problems.front();
  const fs::path release = fs::absolute(dir.path() / "release").lexically_normal();
  EXPECT_TRUE(fs::is_regular_file(release / "窗口主题.vxtheme"));
  EXPECT_TRUE(fs::is_regular_file(release / "窗口主题.jpg"));
  EXPECT_EQ(
      desktop->asked,
      std::vector<std::string>{"生成完毕！|生成成功！已经保存到该文件夹的【窗口主题.vxtheme】文件，"
                               "是否安装该主题？"});
  EXPECT_EQ(desktop->opened, (std::vector<std::string>{release.string() + "/",
                                                       (release / "窗口主题.vxtheme").string()}));
  EXPECT_EQ(desktop->cursorWhileOpening, Qt::WaitCursor);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(WindowActionsTest, GenerateRefusalIsToldAndNothingAsked) {
  DropFiles({WritePicture("a.bmp", 67, 300)});
  Find<QLineEdit>("编辑框3")->setText(QStringLiteral("../up"));
  Find<QPushButton>("超级按钮1")->click();
  ASSERT_EQ(desktop->problems.size(), 1U);
  EXPECT_NE(desktop->problems[0].find("theme name"), std::string::npos);
  EXPECT_TRUE(desktop->asked.empty());
  EXPECT_FALSE(fs::exists(dir.path() / "release" / "up.vxtheme"));
}

// A working BMP left by an earlier session is not what this window shows: with no picture
// dropped, the preview and generate buttons say so and write nothing.
TEST_F(WindowActionsTest, StaleWorkingBmpWithoutDropBuildsNothing) {
  fs::create_directories(dir.path() / "temp" / "prepare");
  ASSERT_TRUE(MakeCoded(67, 300).SaveBmp((dir.path() / "temp" / "temp.bmp").string()));
  std::ofstream(dir.path() / "temp" / "prepare" / "overlay.png") << "stale";
  const auto before = [this] {
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(dir.path())) {
      names.push_back(entry.path().string());
    }
    return names;
  }();
  desktop->answer = true;
  Find<QPushButton>("超级按钮2")->click();
  Find<QPushButton>("超级按钮1")->click();
  ASSERT_EQ(desktop->problems.size(), 2U);
  const std::string dropFirst =
      QCoreApplication::translate("WindowActions", "No picture is shown: drop a picture first.")
          .toStdString();
  for (const std::string& problem : desktop->problems) EXPECT_EQ(problem, dropFirst);
  EXPECT_TRUE(desktop->asked.empty());
  EXPECT_TRUE(desktop->opened.empty());
  std::vector<std::string> after;
  for (const auto& entry : fs::recursive_directory_iterator(dir.path())) {
    after.push_back(entry.path().string());
  }
  EXPECT_EQ(after, before);
}

}  // namespace
}  // namespace nerav::test
