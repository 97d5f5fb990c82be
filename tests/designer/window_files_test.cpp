// Where the window's files go, what it says when something cannot be opened, its notes on
// surprising sizes and its questions (offscreen).
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <filesystem>

#include "designer/qt_desktop.h"
#include "platform/file.h"
#include "tests/designer/window_fixture.h"

namespace nerav::test {
namespace {

namespace fs = std::filesystem;
using designer::AfterGeneration;

std::string Absolute(const fs::path& path) {
  return fs::absolute(path).lexically_normal().string();
}

// The folder is shown and can be changed; the package goes there and the question after a
// generation names it by its full path.
TEST_F(WindowFixture, ShowsAndChangesItsWorkingFolder) {
  const QLabel* folder = Find<QLabel>("workFolder");
  ASSERT_NE(folder, nullptr);
  EXPECT_TRUE(folder->toolTip().contains(QString::fromStdString(dir.path().string())))
      << folder->toolTip().toStdString();
  Drop(WritePicture("a.bmp", 100, 300));
  const fs::path other = dir.path() / "other";
  actions->UseWorkFolder(other.string() + "/");
  EXPECT_TRUE(folder->toolTip().contains(QString::fromStdString(other.string())));
  Find<QPushButton>("超级按钮1")->click();
  ASSERT_TRUE(desktop->problems.empty()) << desktop->problems.front();
  const std::string package = Absolute(other / "release" / "1MySkin.vxtheme");
  EXPECT_TRUE(fs::is_regular_file(package));
  ASSERT_EQ(desktop->asked.size(), 1U);
  EXPECT_NE(desktop->asked[0].find("\n" + package + "\n"), std::string::npos) << desktop->asked[0];
  // The first folder's working files went when the folder changed.
  EXPECT_FALSE(fs::exists(dir.path() / "temp"));
}

// Closing removes the working files (not the package), unless they are to be kept.
TEST_F(WindowFixture, WorkingFilesGoWhenTheWindowClosesUnlessKept) {
  for (const bool keep : {false, true}) {
    Find<QCheckBox>("keepWorkingFiles")->setChecked(keep);
    Drop(WritePicture("a.bmp", 100, 300));
    Find<QPushButton>("超级按钮1")->click();
    ASSERT_TRUE(fs::is_regular_file(dir.path() / "temp" / "temp.bmp"));
    actions->ClearWorkingFiles();
    EXPECT_EQ(fs::exists(dir.path() / "temp"), keep);
    EXPECT_EQ(fs::exists(dir.path() / "temp" / "prepare" / "overlay.png"), keep);
    EXPECT_TRUE(fs::is_regular_file(dir.path() / "release" / "1MySkin.vxtheme"));
  }
}

// "Open folder" opens the release folder and asks again; "Install" opens the package.
TEST_F(WindowFixture, OpenFolderOpensItAndAsksAgain) {
  Drop(WritePicture("a.bmp", 100, 300));
  desktop->answers = {AfterGeneration::kOpenFolder, AfterGeneration::kInstall};
  Find<QPushButton>("超级按钮1")->click();
  EXPECT_EQ(desktop->asked.size(), 2U);
  EXPECT_EQ(desktop->opened,
            (std::vector<std::string>{Absolute(dir.path() / "release") + "/",
                                      Absolute(dir.path() / "release" / "1MySkin.vxtheme")}));
  EXPECT_TRUE(desktop->notices.empty());
}

// The package, the folder and the About page that cannot be opened are told with the cause.
TEST_F(WindowFixture, FailuresToOpenAreToldWithTheirCause) {
  Drop(WritePicture("a.bmp", 100, 300));
  desktop->openWorks = false;
  const std::string cause = ": no program is set to open this kind of file.";
  const std::pair<AfterGeneration, std::string> cases[] = {
      {AfterGeneration::kInstall, "The package " +
                                      Absolute(dir.path() / "release" / "1MySkin.vxtheme") +
                                      " could not be opened" + cause},
      {AfterGeneration::kOpenFolder,
       "The folder " + Absolute(dir.path() / "release") + "/ could not be opened" + cause},
  };
  for (const auto& [answer, notice] : cases) {
    desktop->answers = {answer};
    desktop->notices.clear();
    Find<QPushButton>("超级按钮1")->click();
    EXPECT_EQ(desktop->notices, std::vector<std::string>{notice});
  }
  Find<QPushButton>("超级按钮3")->click();
  ASSERT_EQ(desktop->problems.size(), 1U);
  EXPECT_TRUE(desktop->problems[0].starts_with("The About page "));
  EXPECT_TRUE(desktop->problems[0].ends_with(cause)) << desktop->problems[0];
}

// The notes under the preview: stretch widths past a small picture, an enlargement, and
// transparency laid on white; none for a picture that needs none.
TEST_F(WindowFixture, NotesSurprisingSizesUnderThePreview) {
  const InEnglish english;
  const QLabel* notes = nullptr;
  Drop(WritePicture("wide.bmp", 200, 2000));
  notes = Find<QLabel>("pictureFitNote");
  ASSERT_NE(notes, nullptr);
  EXPECT_TRUE(notes->text().isEmpty()) << notes->text().toStdString();
  EXPECT_TRUE(notes->wordWrap());

  Drop(WritePicture("tiny.bmp", 20, 50));
  EXPECT_TRUE(notes->text().contains(
      QStringLiteral("The stretch widths 265 + 265 are wider than the picture (50 pixels)")))
      << notes->text().toStdString();
  auto* width = Find<QComboBox>("pictureWidth");
  width->setCurrentIndex(width->findData(1920));
  EXPECT_TRUE(notes->text().contains(QStringLiteral("enlarged 38.4 times")))
      << notes->text().toStdString();

  QImage clear(300, 100, QImage::Format_ARGB32);
  clear.fill(QColor(200, 40, 40, 128));
  const std::string png = dir.File("clear.png");
  ASSERT_TRUE(platform::WriteWholeFile(png, Encode(clear, "PNG")));
  width->setCurrentIndex(0);
  Drop(png);
  EXPECT_TRUE(notes->text().contains(QStringLiteral("laid on white")))
      << notes->text().toStdString();
  EXPECT_TRUE(desktop->problems.empty());
}

// The top row box stops at the picture's last row: no refusal for a row past its end.
TEST_F(WindowFixture, TopRowStaysInThePicture) {
  Drop(WritePicture("a.bmp", 120, 300));
  auto* topRow = Find<QSpinBox>("topRow");
  topRow->setValue(99999);
  EXPECT_EQ(topRow->value(), 119);
  EXPECT_TRUE(desktop->problems.empty()) << desktop->problems.front();
  // A larger width makes more rows; the box follows.
  auto* width = Find<QComboBox>("pictureWidth");
  width->setCurrentIndex(width->findData(1920));
  topRow->setValue(99999);
  EXPECT_EQ(topRow->value(), 767);  // 120 x 1920 / 300 rows
  EXPECT_TRUE(desktop->problems.empty());
}

// The question before replacing a package is a warning whose default answer is No; Escape
// answers No too.
TEST_F(WindowFixture, ReplaceQuestionIsAWarningWithNoFocused) {
  designer::QtDesktop qtDesktop(window);
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QMessageBox::ButtonRole defaultRole = QMessageBox::InvalidRole;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    icon = box->icon();
    defaultRole = box->buttonRole(box->defaultButton());
    box->reject();
  });
  EXPECT_FALSE(qtDesktop.AskYesNo("x already exists. Replace it?", "Replace the package?"));
  EXPECT_EQ(icon, QMessageBox::Warning);
  EXPECT_EQ(defaultRole, QMessageBox::NoRole);
}

}  // namespace
}  // namespace nerav::test
