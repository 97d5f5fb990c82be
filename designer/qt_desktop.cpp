// The window's desktop: shell open through platform::ShellOpen (with a busy cursor while the
// opener answers), questions and notices as application-modal message boxes in the window's
// language, with the normal cursor while they are shown.
#include "designer/qt_desktop.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "platform/shell.h"

namespace nerav::designer {
namespace {

constexpr const char* kContext = "QtDesktop";

QString Translated(const char* text) {
  return QCoreApplication::translate(kContext, text);
}

// Shows the box with the arrow cursor even while the action that asks keeps a busy cursor; the
// button clicked, or nullptr when the box was closed otherwise.
QAbstractButton* ShowBox(QMessageBox& box) {
  box.setWindowModality(Qt::ApplicationModal);
  QApplication::setOverrideCursor(Qt::ArrowCursor);
  box.exec();
  QApplication::restoreOverrideCursor();
  return box.clickedButton();
}

QMessageBox MakeBox(QWidget& window, QMessageBox::Icon icon, const std::string& text,
                    const std::string& title) {
  return {icon, QString::fromStdString(title), QString::fromStdString(text), QMessageBox::NoButton,
          &window};
}

}  // namespace

bool QtDesktop::Open(const std::string& path) {
  QApplication::setOverrideCursor(Qt::BusyCursor);
  const platform::OpenOutcome outcome = platform::ShellOpen(path);
  QApplication::restoreOverrideCursor();
  openFailure_ = outcome.cause;
  return outcome.opened;
}

bool QtDesktop::AskYesNo(const std::string& text, const std::string& title) {
  QMessageBox box = MakeBox(window_, QMessageBox::Warning, text, title);
  QPushButton* yes =
      box.addButton(Translated(QT_TRANSLATE_NOOP("QtDesktop", "Yes")), QMessageBox::YesRole);
  QPushButton* no =
      box.addButton(Translated(QT_TRANSLATE_NOOP("QtDesktop", "No")), QMessageBox::NoRole);
  box.setDefaultButton(no);
  box.setEscapeButton(no);
  return ShowBox(box) == yes;
}

AfterGeneration QtDesktop::AskAfterGeneration(const std::string& text, const std::string& title) {
  QMessageBox box = MakeBox(window_, QMessageBox::Information, text, title);
  QPushButton* install =
      box.addButton(Translated(QT_TRANSLATE_NOOP("QtDesktop", "Install")), QMessageBox::AcceptRole);
  QPushButton* folder = box.addButton(Translated(QT_TRANSLATE_NOOP("QtDesktop", "Open folder")),
                                      QMessageBox::ActionRole);
  QPushButton* close =
      box.addButton(Translated(QT_TRANSLATE_NOOP("QtDesktop", "Close")), QMessageBox::RejectRole);
  box.setDefaultButton(install);
  box.setEscapeButton(close);
  const QAbstractButton* clicked = ShowBox(box);
  if (clicked == install) return AfterGeneration::kInstall;
  return clicked == folder ? AfterGeneration::kOpenFolder : AfterGeneration::kClose;
}

void QtDesktop::Tell(const std::string& text, const std::string& title, bool problem) {
  QMessageBox box =
      MakeBox(window_, problem ? QMessageBox::Warning : QMessageBox::Information, text, title);
  box.addButton(Translated(QT_TRANSLATE_NOOP("QtDesktop", "OK")), QMessageBox::AcceptRole);
  ShowBox(box);
}

}  // namespace nerav::designer
