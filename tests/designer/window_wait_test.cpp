// The window's generation while another run holds the working folders (offscreen): it says
// whom it waits for, keeps painting, and Cancel leaves everything as it was.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "tests/designer/window_fixture.h"

namespace nerav::test {
namespace {

namespace fs = std::filesystem;

// The working folders' lock, held as another run holds it (its own open file, its process id in
// it), until Release.
class HeldLock {
 public:
  explicit HeldLock(const std::string& file) {
    fs::create_directories(fs::path(file).parent_path());
    fd_ = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    const std::string pid = std::to_string(getpid()) + "\n";
    EXPECT_EQ(flock(fd_, LOCK_EX | LOCK_NB), 0);
    EXPECT_EQ(write(fd_, pid.data(), pid.size()), static_cast<ssize_t>(pid.size()));
  }
  HeldLock(const HeldLock&) = delete;
  HeldLock& operator=(const HeldLock&) = delete;
  ~HeldLock() { Release(); }
  void Release() {
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
  }

 private:
  int fd_ = -1;
};

// Counts the paint events of a widget.
class PaintCounter : public QObject {
 public:
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
  int paints = 0;
};

// Every file under the folder, by path relative to it.
std::set<std::string> FilesUnder(const fs::path& folder) {
  std::set<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    files.insert(fs::relative(entry.path(), folder).string());
  }
  return files;
}

class WindowWaitTest : public WindowFixture {
 protected:
  // Presses Generate while the lock is held; once the waiting dialog shows and the window has
  // painted again, `answer` is called with it. The text the dialog showed.
  QString GenerateWhileHeld(const std::function<void(QProgressDialog&)>& answer) {
    window.show();
    PaintCounter counter;
    window.installEventFilter(&counter);
    QString shown;
    int paintsAtShow = -1;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
      auto* dialog = window.findChild<QProgressDialog*>(QStringLiteral("lockWait"));
      if (dialog == nullptr || !dialog->isVisible() || !shown.isEmpty()) return;
      if (paintsAtShow < 0) {
        paintsAtShow = counter.paints;
        window.update();
        return;
      }
      if (counter.paints == paintsAtShow) return;
      shown = dialog->labelText();
      answer(*dialog);
    });
    look.start(20);
    Find<QPushButton>("超级按钮1")->click();
    window.removeEventFilter(&counter);
    return shown;
  }
};

TEST_F(WindowWaitTest, NamesTheHolderAndCancelLeavesAllAsItWas) {
  const InEnglish english;
  Drop(WritePicture("a.bmp", 100, 300));
  HeldLock held(actions->Paths().LockFile());
  const std::set<std::string> before = FilesUnder(dir.path());
  const designer::DesignerOptions options = actions->Draft().Options();
  const designer::Picture* chosen = actions->Draft().Chosen();
  const QString shown = GenerateWhileHeld([](QProgressDialog& dialog) {
    auto* cancel = dialog.findChild<QPushButton*>();
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(cancel->text(), QStringLiteral("Cancel"));
    cancel->click();
  });
  EXPECT_TRUE(shown.contains(
      QStringLiteral("Another run (process %1) is using the working folders").arg(getpid())))
      << shown.toStdString();
  EXPECT_EQ(FilesUnder(dir.path()), before);
  EXPECT_EQ(actions->Draft().Options(), options);
  EXPECT_EQ(actions->Draft().Chosen(), chosen);
  // Nothing was asked or told: the user cancelled.
  EXPECT_TRUE(desktop->problems.empty());
  EXPECT_TRUE(desktop->asked.empty());
  EXPECT_EQ(window.findChild<QProgressDialog*>(QStringLiteral("lockWait")), nullptr);
}

TEST_F(WindowWaitTest, GeneratesOnceTheHolderLetsGo) {
  Drop(WritePicture("a.bmp", 100, 300));
  HeldLock held(actions->Paths().LockFile());
  const QString shown = GenerateWhileHeld([&held](QProgressDialog&) { held.Release(); });
  EXPECT_TRUE(shown.contains(QString::number(getpid()))) << shown.toStdString();
  EXPECT_TRUE(desktop->problems.empty()) << desktop->problems.front();
  EXPECT_TRUE(fs::is_regular_file(dir.path() / "release" / "1MySkin.vxtheme"));
  EXPECT_EQ(desktop->asked.size(), 1U);
  EXPECT_EQ(window.findChild<QProgressDialog*>(QStringLiteral("lockWait")), nullptr);
}

}  // namespace
}  // namespace nerav::test
