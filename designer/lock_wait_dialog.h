// The window's wait for another run holding the working folders: said aloud, with a Cancel.
#pragma once

#include <QPointer>
#include <QProgressDialog>
#include <QWidget>

#include "designer/work_lock.h"

namespace nerav::designer {

// Hooks for one generation's WorkLock. While it waits, the window keeps painting (its input
// waits); after a second a window-modal dialog (object name "lockWait") names the run that holds
// the folders, with its process id, and offers Cancel, which stops the wait: the generation then
// fails without having written anything, and Cancelled() tells the caller not to report it.
class LockWaitDialog {
 public:
  explicit LockWaitDialog(QWidget& window) : window_(window) {}
  LockWaitDialog(const LockWaitDialog&) = delete;
  LockWaitDialog& operator=(const LockWaitDialog&) = delete;
  ~LockWaitDialog();

  // The hooks; they refer to this object, which must outlive the wait.
  LockWait Wait();
  bool Cancelled() const { return cancelled_; }

 private:
  void Show(const LockHolder& holder);
  bool KeepWaiting();

  QWidget& window_;
  QPointer<QProgressDialog> dialog_;
  bool cancelled_ = false;
};

}  // namespace nerav::designer
