// The dialog that names the run the window waits for, and the window kept painted meanwhile.
#include "designer/lock_wait_dialog.h"

#include <QApplication>
#include <QCoreApplication>
#include <QString>

#include "platform/printable.h"

namespace nerav::designer {
namespace {

constexpr const char* kContext = "LockWaitDialog";
constexpr const char* kTitle = QT_TRANSLATE_NOOP("LockWaitDialog", "Waiting for another run");
constexpr const char* kWaitingFor = QT_TRANSLATE_NOOP(
    "LockWaitDialog",
    "Another run (process %1) is using the working folders in %2.\nWaiting for it to finish…");
constexpr const char* kWaitingForUnknown = QT_TRANSLATE_NOOP(
    "LockWaitDialog", "Another run is using the working folders in %1.\nWaiting for it to finish…");
constexpr const char* kCancel = QT_TRANSLATE_NOOP("LockWaitDialog", "Cancel");

QString Translate(const char* text) {
  return QCoreApplication::translate(kContext, text);
}

}  // namespace

LockWaitDialog::~LockWaitDialog() {
  delete dialog_;
}

LockWait LockWaitDialog::Wait() {
  return {.onWaiting = [this](const LockHolder& holder) { Show(holder); },
          .keepWaiting = [this] { return KeepWaiting(); },
          .onWaitOver = [this] { delete dialog_; }};
}

void LockWaitDialog::Show(const LockHolder& holder) {
  const QString folder = QString::fromStdString(platform::Printable(holder.folder));
  const QString text = holder.pid == 0
                           ? Translate(kWaitingForUnknown).arg(folder)
                           : Translate(kWaitingFor).arg(QString::number(holder.pid), folder);
  dialog_ = new QProgressDialog(text, Translate(kCancel), 0, 0, &window_);
  dialog_->setObjectName(QStringLiteral("lockWait"));
  dialog_->setWindowTitle(Translate(kTitle));
  dialog_->setWindowModality(Qt::WindowModal);
  dialog_->setAutoClose(false);
  dialog_->setAutoReset(false);
  dialog_->setMinimumDuration(0);
  QObject::connect(dialog_, &QProgressDialog::canceled, [this] { cancelled_ = true; });
  // The busy cursor of the generation would hide that Cancel can be pressed.
  QApplication::setOverrideCursor(Qt::ArrowCursor);
  QObject::connect(dialog_, &QObject::destroyed, [] { QApplication::restoreOverrideCursor(); });
  dialog_->show();
}

bool LockWaitDialog::KeepWaiting() {
  // Before the dialog shows, nothing may change the draft being built: the window only paints.
  QCoreApplication::processEvents(dialog_ ? QEventLoop::AllEvents
                                          : QEventLoop::ExcludeUserInputEvents);
  return !cancelled_;
}

}  // namespace nerav::designer
