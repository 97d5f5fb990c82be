// The working-folder line under the generate step: where the files go (the folder holding
// temp/ and release/), a button to choose another folder, and whether the working files stay
// when the window closes (what `nerav make --keep-work` does for one run).
#pragma once

#include <QCoreApplication>
#include <QObject>
#include <functional>
#include <string>

class QCheckBox;
class QLabel;
class QPushButton;
class QWidget;

namespace nerav::designer {

class FolderLine : public QObject {
  Q_DECLARE_TR_FUNCTIONS(FolderLine)

 public:
  // Runs with the folder the user picked (absolute, ending in '/').
  using FolderPicked = std::function<void(const std::string& folder)>;

  // Made over `window`, which owns it; shows `folder`.
  FolderLine(QWidget& window, const std::string& folder, bool keepWork, FolderPicked picked);

  void ShowFolder(const std::string& folder);
  bool KeepWork() const;
  void SetKeepWork(bool keep);

 private:
  void PickFolder();

  QWidget& window_;
  QLabel* label_;
  QPushButton* change_;
  QCheckBox* keep_;
  std::string folder_;
  FolderPicked picked_;
};

}  // namespace nerav::designer
