// The window's desktop: shell open through platform::ShellOpen, questions and notices as
// application-modal message boxes with the normal cursor while they are shown.
#include "designer/qt_desktop.h"

#include <QApplication>
#include <QMessageBox>

#include "platform/shell.h"

namespace nerav::designer {
namespace {

// Shows the box with the arrow cursor even while the action that asks keeps a busy cursor.
QMessageBox::StandardButton ShowBox(QWidget& window, QMessageBox::Icon icon,
                                    const std::string& text, const std::string& title,
                                    QMessageBox::StandardButtons buttons) {
  QMessageBox box(icon, QString::fromStdString(title), QString::fromStdString(text), buttons,
                  &window);
  box.setWindowModality(Qt::ApplicationModal);
  QApplication::setOverrideCursor(Qt::ArrowCursor);
  const auto answer = static_cast<QMessageBox::StandardButton>(box.exec());
  QApplication::restoreOverrideCursor();
  return answer;
}

}  // namespace

bool QtDesktop::Open(const std::string& path) {
  return platform::ShellOpen(path);
}

bool QtDesktop::AskYesNo(const std::string& text, const std::string& title) {
  return ShowBox(window_, QMessageBox::Information, text, title,
                 QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void QtDesktop::Tell(const std::string& text, const std::string& title, bool problem) {
  ShowBox(window_, problem ? QMessageBox::Warning : QMessageBox::Information, text, title,
          QMessageBox::Ok);
}

}  // namespace nerav::designer
