// End-to-end tests of the window's actions (offscreen): real drops on the window, the buttons,
// and the composed canvas checked pixel by pixel wherever the mask lets the picture through.
#include "designer/window_actions.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QUrl>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "bitmap/bitmap.h"
#include "designer/assets.h"
#include "designer/frame_texts.h"
#include "designer/language.h"
#include "designer/window.h"
#include "designer/window_settings.h"
#include "platform/file.h"
#include "platform/qt/sprite_canvas.h"
#include "tests/designer/qt_application.h"
#include "tests/designer/window_fixture.h"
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
    // The mask as the canvas shows it: with the light template's frame texts.
    mask = designer::MaskWithFrameTexts(
        QImage::fromData(designer::assets::MaskPng().data(),
                         static_cast<int>(designer::assets::MaskPng().size())),
        designer::TemplateColours(false), designer::Language::kChinese);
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
    // trunc(j * 100 / 824), j = x + 1; index 0 takes the nearest strip column, the first.
    const int source = (x + 1) * 100 / 824;
    return 100 + std::max(source, 1);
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
  const InEnglish english;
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
  EXPECT_EQ(desktop->asked, std::vector<std::string>{"生成完毕！|生成成功！主题包已保存为：\n" +
                                                     (release / "窗口主题.vxtheme").string() +
                                                     "\n现在安装这个主题吗？"});
  EXPECT_EQ(desktop->opened, std::vector<std::string>{(release / "窗口主题.vxtheme").string()});
  EXPECT_EQ(desktop->cursorWhileOpening, Qt::WaitCursor);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(WindowActionsTest, GenerateRefusalIsToldAndNothingAsked) {
  const InEnglish english;
  DropFiles({WritePicture("a.bmp", 67, 300)});
  Find<QLineEdit>("编辑框3")->setText(QStringLiteral("../up"));
  Find<QPushButton>("超级按钮1")->click();
  ASSERT_EQ(desktop->problems.size(), 1U);
  EXPECT_NE(desktop->problems[0].find("theme name"), std::string::npos);
  EXPECT_TRUE(desktop->asked.empty());
  EXPECT_FALSE(fs::exists(dir.path() / "release" / "up.vxtheme"));
}

// The working BMP is written while the preview shows: a write that fails leaves the picture
// shown and is told once it has failed, naming the file and the cause.
TEST_F(WindowActionsTest, FailedWorkingBmpIsToldAfterThePreview) {
  fs::create_directories(dir.path() / "temp" / "temp.bmp");  // a folder in the file's place
  DropFiles({WritePicture("a.bmp", 67, 300)});
  EXPECT_EQ(window.canvas().TemplateWidth(designer::Template::kBackground), 300);
  for (int i = 0; i < 1000 && desktop->problems.empty(); ++i) {
    QApplication::processEvents();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ASSERT_EQ(desktop->problems.size(), 1U);
  EXPECT_NE(desktop->problems[0].find("temp.bmp"), std::string::npos) << desktop->problems[0];
  EXPECT_NE(desktop->problems[0].find("那里已有一个同名文件夹"), std::string::npos)
      << desktop->problems[0];
  Find<QPushButton>("超级按钮2")->click();  // the preview still works, and tells nothing more
  EXPECT_EQ(desktop->problems.size(), 1U);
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

// A plain picture of one colour, 574 x 924, written as a BMP.
std::string WriteFilled(TempDir& dir, const std::string& name, Pixel colour) {
  Bitmap picture;
  picture.SetSize(574, 924);
  std::fill(picture.Pixels().begin(), picture.Pixels().end(), colour);
  EXPECT_TRUE(picture.SaveBmp(dir.File(name)));
  return dir.File(name);
}

// Each drop picks the tone whose texts contrast better (the worst text, then the next), and the
// worst shows beside the tone group: black gives the dark tone, whose hover text is black
// (1.0:1); white the light tone, whose address hint #ccffcc is pale (1.1:1); a click on the
// other tone keeps it and shows its worst; mid-grey gives the dark tone (its inactive title,
// 1.7:1, beats the light tone's address hint).
TEST_F(WindowActionsTest, DropPicksTheBetterToneAndShowsItsContrast) {
  const InEnglish english;
  auto* dark = Find<QCheckBox>("选择_深色");
  auto* light = Find<QCheckBox>("选择_浅色");
  DropFiles({WriteFilled(dir, "black.bmp", 0)});
  auto* label = window.findChild<QLabel*>(QStringLiteral("textContrast"));
  ASSERT_NE(label, nullptr);
  EXPECT_TRUE(dark->isChecked());
  EXPECT_FALSE(light->isChecked());
  EXPECT_EQ(label->text(), QStringLiteral("⚠ Texts hard to read: 1.0:1 (toolbar hover)"));

  DropFiles({WriteFilled(dir, "white.bmp", 0xFFFFFF)});
  EXPECT_TRUE(light->isChecked());
  EXPECT_EQ(label->text(), QStringLiteral("⚠ Texts hard to read: 1.1:1 (address hint)"));

  dark->click();  // shown at once, before the preview
  EXPECT_EQ(label->text(), QStringLiteral("⚠ Texts hard to read: 1.0:1 (title)"));
  Find<QPushButton>("超级按钮2")->click();
  EXPECT_TRUE(dark->isChecked());
  EXPECT_EQ(label->text(), QStringLiteral("⚠ Texts hard to read: 1.0:1 (title)"));

  DropFiles({WriteFilled(dir, "grey.bmp", 0x808080)});
  EXPECT_TRUE(dark->isChecked());
  EXPECT_EQ(label->text(), QStringLiteral("⚠ Texts hard to read: 1.7:1 (inactive title)"));
}

// The colour panel on a black picture: a field refuses what is not #RRGGBB and is marked; a
// colour typed in reaches the preview's title text and the figures; the remedy makes every
// text readable and then hides; the package holds the colours.
TEST_F(WindowActionsTest, ColourPanelSetsTheTextColours) {
  const InEnglish english;
  DropFiles({WriteFilled(dir, "black.bmp", 0)});
  auto* panel = window.findChild<QWidget*>(QStringLiteral("colourPanel"));
  ASSERT_NE(panel, nullptr);
  auto* title = panel->findChild<QLineEdit*>(QStringLiteral("frame_border_title_activate_color"));
  auto* remedy = panel->findChild<QPushButton*>(QStringLiteral("remedy"));
  auto* worst = panel->findChild<QLabel*>(QStringLiteral("worstText"));
  ASSERT_TRUE(title != nullptr && remedy != nullptr && worst != nullptr);
  EXPECT_EQ(title->text(), QStringLiteral("#ffffff"));
  EXPECT_FALSE(remedy->isHidden());
  auto* readable = Find<QPushButton>("makeTextsReadable");  // the same remedy, in the window
  ASSERT_NE(readable, nullptr);
  EXPECT_FALSE(readable->isHidden());

  title->setText(QStringLiteral("#12345g"));
  emit title->editingFinished();
  EXPECT_FALSE(title->styleSheet().isEmpty());
  EXPECT_EQ(actions->Draft().Options().texts.changes[0], std::nullopt);

  title->setText(QStringLiteral("#FF0000"));
  emit title->editingFinished();
  EXPECT_TRUE(title->styleSheet().isEmpty());
  EXPECT_EQ(actions->Draft().Options().texts.changes[0], std::optional<designer::Colour>(0x0000FF));
  EXPECT_EQ(actions->Draft().NextUndo(), designer::DraftChange::kColours);
  // The title's text on the canvas is now red.
  const QImage& shown = canvas->Composition();
  int red = 0;
  for (int y = 8 + 3; y < 8 + 25; ++y) {
    for (int x = 8 + 30; x < 8 + 200; ++x) {
      const QRgb pixel = shown.pixel(x, y);
      red += qRed(pixel) > 150 && qGreen(pixel) < 60 && qBlue(pixel) < 60;
    }
  }
  EXPECT_GT(red, 20);

  readable->click();
  EXPECT_TRUE(remedy->isHidden());
  EXPECT_TRUE(readable->isHidden());
  EXPECT_TRUE(worst->text().startsWith(QStringLiteral("Worst text: ")));
  auto* label = window.findChild<QLabel*>(QStringLiteral("textContrast"));
  EXPECT_TRUE(label->text().startsWith(QStringLiteral("Text contrast ")));
  // The remedy is one step: undo brings back the red title and the unreadable texts.
  actions->Undo();
  EXPECT_EQ(title->text(), QStringLiteral("#ff0000"));
  EXPECT_FALSE(readable->isHidden());
  actions->Undo();
  EXPECT_EQ(title->text(), QStringLiteral("#ffffff"));
}

// A 50 x 20 picture is lower than the top band and narrower than the frame: the window says
// what the browser shows; a picture that fills both gets no note.
TEST_F(WindowActionsTest, SmallPictureGetsANote) {
  const InEnglish english;
  DropFiles({WritePicture("small.bmp", 20, 50)});
  ASSERT_TRUE(desktop->problems.empty());
  auto* note = window.findChild<QLabel*>(QStringLiteral("pictureFitNote"));
  ASSERT_NE(note, nullptr);
  EXPECT_TRUE(note->text().contains(QStringLiteral("20 rows high"))) << note->text().toStdString();
  EXPECT_TRUE(note->text().contains(QStringLiteral("50 columns wide")))
      << note->text().toStdString();
  DropFiles({WriteFilled(dir, "big.bmp", 0x808080)});
  EXPECT_TRUE(note->text().isEmpty()) << note->text().toStdString();
}

// The width box and the top row re-import the dropped picture: 300 x 67 scaled to 1920 is
// 1920 x 429; top row 29 leaves 400 rows; a drag on the top band 20 pixels up adds 20 rows.
TEST_F(WindowActionsTest, WidthAndTopRowReshapeThePicture) {
  DropFiles({WritePicture("a.bmp", 67, 300)});
  auto* width = Find<QComboBox>("pictureWidth");
  auto* top = Find<QSpinBox>("topRow");
  ASSERT_TRUE(width != nullptr && top != nullptr);
  EXPECT_EQ(width->currentIndex(), 0);
  width->setCurrentIndex(width->findData(1920));
  EXPECT_EQ(window.canvas().TemplateWidth(designer::Template::kBackground), 1920);
  EXPECT_EQ(window.canvas().TemplateHeight(designer::Template::kBackground), 429);
  top->setValue(29);
  EXPECT_EQ(window.canvas().TemplateHeight(designer::Template::kBackground), 400);

  // A drag on the top band, 20 pixels up and 30 to the left, is one step to undo.
  const QPointF from(100, 50), to(70, 30);
  QMouseEvent press(QEvent::MouseButtonPress, from, canvas->mapToGlobal(from), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QMouseEvent move(QEvent::MouseMove, (from + to) / 2, canvas->mapToGlobal((from + to) / 2),
                   Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QMouseEvent end(QEvent::MouseMove, to, canvas->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                  Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, to, canvas->mapToGlobal(to), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  for (QMouseEvent* event : {&press, &move, &end, &release}) QApplication::sendEvent(canvas, event);
  EXPECT_EQ(top->value(), 49);
  EXPECT_EQ(Find<QSpinBox>("leftColumn")->value(), 30);
  EXPECT_EQ(window.canvas().TemplateHeight(designer::Template::kBackground), 380);
  EXPECT_EQ(window.canvas().TemplateWidth(designer::Template::kBackground), 1890);
  ASSERT_TRUE(desktop->problems.empty()) << desktop->problems.front();
  EXPECT_EQ(actions->Draft().NextUndo(), designer::DraftChange::kPart);
  actions->Undo();
  EXPECT_EQ(top->value(), 29);
  EXPECT_EQ(Find<QSpinBox>("leftColumn")->value(), 0);
  EXPECT_EQ(window.canvas().TemplateHeight(designer::Template::kBackground), 400);
  actions->Redo();
  EXPECT_EQ(top->value(), 49);

  top->setValue(5000);  // below the picture: the box stops at its last row, without a word
  EXPECT_TRUE(desktop->problems.empty());
  EXPECT_EQ(top->value(), 428);
  EXPECT_EQ(window.canvas().TemplateHeight(designer::Template::kBackground), 1);
}

// A package of the same name is replaced only after a Yes: No leaves it as it was and asks
// nothing more.
TEST_F(WindowActionsTest, GeneratingOverAPackageAsksFirst) {
  const InEnglish english;
  DropFiles({WritePicture("a.bmp", 67, 300)});
  Find<QPushButton>("超级按钮1")->click();
  const std::string package = (dir.path() / "release" / "1MySkin.vxtheme").string();
  ASSERT_TRUE(fs::is_regular_file(package));
  std::ofstream(package, std::ios::binary) << "earlier";
  desktop->asked.clear();
  Find<QPushButton>("超级按钮1")->click();
  ASSERT_EQ(desktop->asked.size(), 1U);
  EXPECT_NE(desktop->asked[0].find("1MySkin.vxtheme already exists. Replace it?"),
            std::string::npos)
      << desktop->asked[0];
  EXPECT_EQ(fs::file_size(package), 7U);
  desktop->answer = true;
  desktop->asked.clear();
  Find<QPushButton>("超级按钮1")->click();
  EXPECT_EQ(desktop->asked.size(), 2U);  // replace?, then install?
  EXPECT_GT(fs::file_size(package), 7U);
}

// The width starts as the screen's; alignment, stretch widths, tone, width, name and the last
// folder come back in a new window.
TEST(WindowSettings, AreRememberedAcrossWindows) {
  WithApplication application;
  TempDir dir;
  const QString file = QString::fromStdString(dir.File("settings.ini"));
  {
    designer::NeravUI window;
    auto* actions = new designer::WindowActions(window, std::make_unique<RecordingDesktop>(),
                                                designer::WorkPaths(dir.path().string()));
    actions->UseSettings(std::make_unique<QSettings>(file, QSettings::IniFormat));
    // Nothing remembered yet: the width is the screen's (the offscreen screen is 800 wide).
    EXPECT_EQ(window.ReadPictureChoice().width, 800);
    window.findChild<QCheckBox*>(QStringLiteral("选择_中对齐"))->click();
    window.findChild<QCheckBox*>(QStringLiteral("选择_深色"))->click();
    window.findChild<QLineEdit*>(QStringLiteral("裁切_左"))->setText(QStringLiteral("12"));
    window.findChild<QLineEdit*>(QStringLiteral("裁切_右"))->setText(QStringLiteral("３４"));
    window.findChild<QLineEdit*>(QStringLiteral("编辑框3"))->setText(QStringLiteral("晚霞"));
    auto* width = window.findChild<QComboBox*>(QStringLiteral("pictureWidth"));
    width->setCurrentIndex(width->findData(2560));
    Bitmap picture = MakeCoded(20, 30);
    fs::create_directories(dir.path() / "pictures");
    ASSERT_TRUE(picture.SaveBmp((dir.path() / "pictures" / "p.bmp").string()));
    actions->Drop({(dir.path() / "pictures" / "p.bmp").string()});
  }
  designer::NeravUI window;
  auto* actions = new designer::WindowActions(window, std::make_unique<RecordingDesktop>(),
                                              designer::WorkPaths(dir.path().string()));
  auto settings = std::make_unique<QSettings>(file, QSettings::IniFormat);
  EXPECT_EQ(designer::LastPictureFolder(*settings).toStdString(),
            fs::absolute(dir.path() / "pictures").lexically_normal().string());
  actions->UseSettings(std::move(settings));
  EXPECT_EQ(window.ReadAlignment(), designer::Alignment::kCentre);
  EXPECT_TRUE(window.DarkToneChosen());
  EXPECT_EQ(window.LeftStretchText(), "12");
  EXPECT_EQ(window.RightStretchText(), "３４");
  EXPECT_EQ(window.ThemeName(), "晚霞");
  EXPECT_EQ(window.ReadPictureChoice().width, 2560);
}

}  // namespace
}  // namespace nerav::test
