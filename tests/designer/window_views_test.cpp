// The views beside the designer (offscreen): the window resizes, the frame view shows the browser's
// frame at the target width with the picture laid out for the alignment, and the overview's drag
// and wheel change the part of the photo.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSpinBox>
#include <QWheelEvent>
#include <array>
#include <cmath>
#include <fstream>

#include "bitmap/bitmap.h"
#include "designer/form_layout.h"
#include "designer/frame_picture.h"
#include "designer/frame_view.h"
#include "designer/photo_overview.h"
#include "designer/picture_fit.h"
#include "tests/designer/window_fixture.h"

namespace nerav::test {
namespace {

constexpr Pixel kRed = 0x0000FF, kGreen = 0x00FF00, kBlue = 0xFF0000;
const QSize kRoomy(1600, 1000);

class WindowViewsTest : public WindowFixture {
 protected:
  // 1200 x 200: columns 0-399 black (cut away by first column 400), then 100 red, 600 green and
  // 100 blue: with stretch widths of 100 the red and blue columns are the two fixed margins.
  std::string WriteBands() {
    Bitmap picture;
    picture.SetSize(200, 1200);
    for (std::int32_t row = 1; row <= 200; ++row) {
      for (std::int32_t col = 1; col <= 1200; ++col) {
        picture.SetPixel(row, col,
                         col <= 400    ? 0
                         : col <= 500  ? kRed
                         : col <= 1100 ? kGreen
                                       : kBlue);
      }
    }
    EXPECT_TRUE(picture.SaveBmp(dir.File("bands.bmp")));
    return dir.File("bands.bmp");
  }
  // Resizes the shown window (a window not shown yet is laid out when it shows).
  void Resize(QSize size) {
    window.show();
    window.resize(size);
    QApplication::processEvents();
  }
  // The width in the working BMP's header.
  int WorkingBmpWidth() {
    std::ifstream bmp(dir.path() / "temp" / "temp.bmp", std::ios::binary);
    std::array<unsigned char, 22> header{};
    bmp.read(reinterpret_cast<char*>(header.data()), header.size());
    return header[18] | header[19] << 8 | header[20] << 16 | header[21] << 24;
  }
  designer::FrameView* Frame() { return Find<designer::FrameView>("frameView"); }
  designer::PhotoOverview* Overview() { return Find<designer::PhotoOverview>("photoOverview"); }
  void Send(QWidget* to, QEvent::Type type, QPointF at, Qt::MouseButton button,
            Qt::MouseButtons buttons) {
    QMouseEvent event(type, at, to->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(to, &event);
  }
};

TEST_F(WindowViewsTest, WindowResizesAndTheViewsTakeTheRoomBesideTheDesigner) {
  EXPECT_EQ(window.minimumSize(), QSize(designer::kWindowWidth, designer::kWindowHeight));
  EXPECT_GT(window.maximumWidth(), 4000);
  EXPECT_GT(window.maximumHeight(), 4000);
  // At the designer's own size the views have no room and hide.
  EXPECT_EQ(window.size(), QSize(940, 590));
  EXPECT_TRUE(Frame()->isHidden());
  EXPECT_TRUE(Overview()->isHidden());
  Resize(kRoomy);
  EXPECT_FALSE(Frame()->isHidden());
  EXPECT_FALSE(Overview()->isHidden());
  EXPECT_EQ(Frame()->geometry(), QRect(0, 590, 1600, 410));
  EXPECT_EQ(Overview()->geometry(), QRect(940, 0, 660, 590));
  // The designer keeps its size and places.
  EXPECT_EQ(Find<QWidget>("动画框1")->geometry(),
            QRect(designer::kCanvasBox.left, designer::kCanvasBox.top, designer::kCanvasBox.width,
                  designer::kCanvasBox.height));
  Resize({940, 590});
  EXPECT_TRUE(Frame()->isHidden());
}

// The picture at its own width, 1200 columns from the first column 400, under the frame of 1200
// columns: left alignment puts the picture at the left and repeats the green strip to the right;
// right alignment the other way round; centre stretches the strip up to the right margin.
TEST_F(WindowViewsTest, FrameShowsThePictureAsTheBrowserLaysItOut) {
  Resize(kRoomy);
  Drop(WriteBands());
  Find<QLineEdit>("裁切_左")->setText(QStringLiteral("100"));
  Find<QLineEdit>("裁切_右")->setText(QStringLiteral("100"));
  Find<QSpinBox>("leftColumn")->setValue(400);
  struct Case {
    const char* box;
    std::vector<std::pair<int, Pixel>> columns;  // a frame column and the colour there
  };
  const Case cases[] = {
      {"选择_左对齐", {{50, kRed}, {400, kGreen}, {750, kBlue}, {1000, kGreen}, {1150, kGreen}}},
      {"选择_右对齐", {{50, kGreen}, {300, kGreen}, {450, kRed}, {800, kGreen}, {1150, kBlue}}},
      {"选择_中对齐", {{50, kGreen}, {450, kGreen}, {1050, kGreen}, {1150, kBlue}}},
  };
  for (const Case& c : cases) {
    Find<QCheckBox>(c.box)->click();
    actions->Preview();
    ASSERT_TRUE(desktop->problems.empty()) << desktop->problems.front();
    // The frame at the target width, 1200 columns, scaled to fit.
    const QPointF origin = Frame()->OnView({0, 0});
    const QPointF far = Frame()->OnView({1200, designer::kFrameRows});
    EXPECT_NEAR((far.x() - origin.x()) / (far.y() - origin.y()) / (1200.0 / designer::kFrameRows),
                1, 0.01);
    const QImage shown = Frame()->grab().toImage();
    // Row 26: the title bar below its texts and buttons; the status bar's middle row, between
    // its texts at the two ends.
    const double statusRow = designer::kFrameRows - designer::kFrameStatusRows + 12.5;
    for (const auto& [column, colour] : c.columns) {
      const QColor expected(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                            static_cast<int>(colour >> 16));
      EXPECT_EQ(shown.pixelColor(Frame()->OnView({column + 0.5, 26.5}).toPoint()), expected)
          << c.box << " column " << column;
      if (column < 150 || column > 1200 - 150) continue;
      EXPECT_EQ(shown.pixelColor(Frame()->OnView({column + 0.5, statusRow}).toPoint()), expected)
          << c.box << " status bar, column " << column;
    }
  }
}

TEST_F(WindowViewsTest, FrameTakesTheChosenWidth) {
  Resize(kRoomy);
  Drop(WritePicture("a.bmp", 200, 1000));
  auto* width = Find<QComboBox>("pictureWidth");
  width->setCurrentIndex(width->findData(1920));
  const QPointF origin = Frame()->OnView({0, 0});
  const QPointF far = Frame()->OnView({1920, designer::kFrameRows});
  EXPECT_NEAR((far.x() - origin.x()) / (far.y() - origin.y()) / (1920.0 / designer::kFrameRows), 1,
              0.01);
}

// A drag of the marked part moves the top row and the first column by the photo's pixels under
// the mouse's way, in one step to undo; the wheel scales the photo by a tenth a notch.
TEST_F(WindowViewsTest, OverviewDragMovesThePartAndTheWheelChangesTheWidth) {
  Resize(kRoomy);
  Drop(WritePicture("a.bmp", 1000, 2000));
  designer::PhotoOverview* overview = Overview();
  const QRectF picture = overview->PictureRect();
  ASSERT_FALSE(picture.isEmpty());
  const double perPixel = 2000 / picture.width();
  const QPointF from = overview->PartRect().center();
  Send(overview, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
  for (const QPointF step : {QPointF(5, 2), QPointF(12, 6), QPointF(20, 10)}) {
    Send(overview, QEvent::MouseMove, from + step, Qt::NoButton, Qt::LeftButton);
  }
  Send(overview, QEvent::MouseButtonRelease, from + QPointF(20, 10), Qt::LeftButton, Qt::NoButton);
  const int left = static_cast<int>(std::lround(20 * perPixel));
  const int top = static_cast<int>(std::lround(10 * perPixel));
  EXPECT_EQ(Find<QSpinBox>("leftColumn")->value(), left);
  EXPECT_EQ(Find<QSpinBox>("topRow")->value(), top);
  EXPECT_EQ(actions->Draft().Options().choice.left, left);
  EXPECT_EQ(actions->Draft().Options().choice.top, top);
  EXPECT_EQ(window.canvas().TemplateWidth(designer::Template::kBackground), 2000 - left);
  actions->WaitForWorkingBmp();
  EXPECT_EQ(WorkingBmpWidth(), 2000 - left);
  EXPECT_NEAR(overview->PartRect().left(), picture.left() + left / perPixel, 1);
  ASSERT_EQ(actions->Draft().NextUndo(), designer::DraftChange::kPart);
  actions->Undo();
  EXPECT_EQ(actions->Draft().Options().choice.left, 0);
  EXPECT_EQ(actions->Draft().Options().choice.top, 0);
  EXPECT_EQ(actions->Draft().NextUndo(), designer::DraftChange::kPicture);

  // Two notches up, then the pause: one step, the box and the preview at 2000 x 1.1 x 1.1.
  auto* width = Find<QComboBox>("pictureWidth");
  for (int notch = 0; notch < 2; ++notch) {
    QWheelEvent wheel(from, overview->mapToGlobal(from), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(overview, &wheel);
  }
  EXPECT_EQ(width->currentData().toInt(), 2420);
  EXPECT_EQ(width->currentText(), QStringLiteral("2420"));
  window.FlushTyping();
  EXPECT_EQ(actions->Draft().Options().choice.width, 2420);
  EXPECT_EQ(window.canvas().TemplateWidth(designer::Template::kBackground), 2420);
  actions->Undo();
  EXPECT_EQ(width->currentIndex(), 0);
  EXPECT_FALSE(actions->Draft().Options().choice.width);
}

// A width the photo cannot be scaled to (here a remembered one) marks the width box with the
// widths that can be chosen; the part stays as it was.
TEST_F(WindowViewsTest, WidthPastTheLimitMarksTheBoxWithTheRange) {
  const InEnglish english;
  Drop(WritePicture("a.bmp", 1000, 2000));
  auto* width = Find<QComboBox>("pictureWidth");
  window.SetPictureChoice({.width = 20000});
  const QString widest = QString::number(designer::WidestScaledWidth(2000, 1000));
  EXPECT_TRUE(width->toolTip().contains(QStringLiteral("from 1 to ") + widest))
      << width->toolTip().toStdString();
  EXPECT_FALSE(width->styleSheet().isEmpty());
  EXPECT_FALSE(actions->Draft().Options().choice.width);
  window.SetPictureChoice({.width = 1920});
  EXPECT_TRUE(width->styleSheet().isEmpty());
  EXPECT_EQ(actions->Draft().Options().choice.width, 1920);
}

}  // namespace
}  // namespace nerav::test
