// The working-folder line: the folder named (shortened in the middle when long, whole in its
// tooltip), a folder dialog behind the button, and the keep-working-files box.
#include "designer/window_folder.h"

#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

#include "designer/fonts.h"
#include "designer/form_layout.h"

namespace nerav::designer {
namespace {

// The label's width here also bounds the elided text in ShowFolder, so widening this box lets more
// of a long path show before it is shortened in the middle.
constexpr Box kFolderLabelBox{72, 524, 520, 18};
constexpr Box kChangeButtonBox{600, 522, 130, 21};
constexpr Box kKeepBox{740, 522, 185, 21};
constexpr int kPixels = 12;

// Gives a control its object name, its fixed place on the page and the line's font size. The
// keyboard set-up finds "changeWorkFolder" and "keepWorkingFiles" by these names for the tab
// order, so renaming them takes them out of it.
void Place(QWidget* control, Box box, const char* name) {
  control->setObjectName(QString::fromLatin1(name));
  control->setGeometry(box.left, box.top, box.width, box.height);
  control->setFont(DesignerFont(kPixels));
}

// decodeName reads the path in the local file-name encoding; PickFolder converts back with
// encodeName, so folder_ stays in that encoding both ways.
QString FromLocal(const std::string& path) {
  return QFile::decodeName(path.c_str());
}

}  // namespace

FolderLine::FolderLine(QWidget& window, const std::string& folder, bool keepWork,
                       FolderPicked picked)
    : QObject(&window),
      window_(window),
      label_(new QLabel(&window)),
      change_(new QPushButton(tr("Change folder…"), &window)),
      keep_(new QCheckBox(tr("Keep working files"), &window)),
      picked_(std::move(picked)) {
  Place(label_, kFolderLabelBox, "workFolder");
  Place(change_, kChangeButtonBox, "changeWorkFolder");
  Place(keep_, kKeepBox, "keepWorkingFiles");
  label_->setStyleSheet(QStringLiteral("color: white; background: #333333;"));
  keep_->setAutoFillBackground(true);  // over the faint footer of the mock-up's page
  keep_->setChecked(keepWork);
  keep_->setToolTip(tr("Keep temp/temp.bmp and temp/prepare/ when the window closes"));
  change_->setCursor(Qt::PointingHandCursor);
  change_->setStyleSheet(FramedButtonStyle());
  connect(change_, &QPushButton::clicked, this, [this] { PickFolder(); });
  // Children added to a window that is already visible stay hidden until shown, so each control is
  // shown here.
  for (QWidget* control : std::initializer_list<QWidget*>{label_, change_, keep_}) control->show();
  ShowFolder(folder);
}

void FolderLine::ShowFolder(const std::string& folder) {
  folder_ = folder;
  // The tooltip keeps the whole text, while the label gets it shortened in the middle to the label
  // box's width in the label's own font, keeping both ends of a long path.
  const QString text = tr("Files go to %1").arg(FromLocal(folder));
  label_->setText(
      QFontMetrics(label_->font()).elidedText(text, Qt::ElideMiddle, kFolderLabelBox.width));
  label_->setToolTip(text);
}

bool FolderLine::KeepWork() const {
  return keep_->isChecked();
}

void FolderLine::SetKeepWork(bool keep) {
  keep_->setChecked(keep);
}

void FolderLine::PickFolder() {
  const QString chosen = QFileDialog::getExistingDirectory(
      &window_, tr("Folder for the theme files"), FromLocal(folder_));
  // A cancelled dialog returns an empty string: the folder, the label and the callback are all
  // left as they were.
  if (chosen.isEmpty()) return;
  std::string folder = QFile::encodeName(chosen).toStdString();
  // Keeps FolderPicked's promise of a trailing '/', e.g. "/a/Themes" becomes "/a/Themes/". The
  // label is updated before the callback runs.
  if (!folder.ends_with('/')) folder += '/';
  ShowFolder(folder);
  if (picked_) picked_(folder);
}

}  // namespace nerav::designer
