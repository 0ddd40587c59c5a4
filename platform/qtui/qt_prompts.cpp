#include "platform/qtui/qt_prompts.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QScreen>
#include <QStringList>

#include "platform/qtui/qt_text.h"

namespace platform {
namespace {

// A message box centred on the screen. Qt places a box without a parent
// before it has its final size, and 40 pixels higher for the title bar it
// guesses when it sees no window frame; the box centres its frame once shown.
class CentredBox : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;

 protected:
  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);
    const QRect area = screen()->availableGeometry();
    const QRect frame = frameGeometry();
    move(area.x() + (area.width() - frame.width()) / 2, area.y() + (area.height() - frame.height()) / 2);
  }
};

// The box's answer: the button pressed.
QMessageBox::StandardButton Box(QMessageBox::Icon icon, const std::string& caption, const std::string& text,
                                QMessageBox::StandardButtons buttons = QMessageBox::Ok) {
  CentredBox box(icon, ToQt(caption), ToQt(text), buttons);
  // The text wraps at half the screen's width at most.
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    box.setStyleSheet(QString("QLabel { max-width: %1px; }").arg(screen->availableGeometry().width() / 2));
  if (buttons & QMessageBox::No) {
    // Escape and a close of the box answer No.
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
  }
  box.exec();
  return box.standardButton(box.clickedButton());
}

}  // namespace

void QtPrompts::ShowMessage(const std::string& caption, const std::string& text) {
  Box(QMessageBox::NoIcon, caption, text);
}

void QtPrompts::ShowError(const std::string& caption, const std::string& text) {
  Box(QMessageBox::Critical, caption, text);
}

bool QtPrompts::Ask(const std::string& caption, const std::string& text) {
  return Box(QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

QString QtFilter(const std::string& filter) {
  const QStringList parts = ToQt(filter).split('|');
  QStringList entries;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QStringList patterns = parts[i + 1].split(';');
    // "*.*" stands for every file, as on Windows, not only names with a dot.
    for (QString& pattern : patterns)
      if (pattern == "*.*") pattern = "*";
    entries << parts[i] + " (" + patterns.join(' ') + ")";
  }
  return entries.join(";;");
}

std::vector<std::string> QtPrompts::ChooseFiles(const FileDialogRequest& asked) {
  const FileDialogRequest request = start_folder_.Apply(asked);
  QFileDialog dialog(QApplication::activeWindow(), ToQt(request.title));
  dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(request.save ? QFileDialog::AnyFile
                     : request.multi_select ? QFileDialog::ExistingFiles
                                            : QFileDialog::AnyFile);
  dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
  if (!request.filter.empty()) dialog.setNameFilter(QtFilter(request.filter));
  if (!request.default_ext.empty()) dialog.setDefaultSuffix(ToQt(request.default_ext));
  if (!request.initial_dir.empty()) dialog.setDirectory(PathToQt(request.initial_dir));
  if (!request.file_name.empty()) dialog.selectFile(PathToQt(request.file_name));
  std::vector<std::string> chosen;
  if (dialog.exec() != QDialog::Accepted) return chosen;
  for (const QString& file : dialog.selectedFiles()) chosen.push_back(PathFromQt(file));
  start_folder_.Confirmed(chosen);
  return chosen;
}

std::optional<std::string> QtPrompts::ChooseFolder(const std::string& title) {
  const QString folder = QFileDialog::getExistingDirectory(
      QApplication::activeWindow(), ToQt(title), QString(), QFileDialog::ShowDirsOnly);
  if (folder.isEmpty()) return std::nullopt;
  return PathFromQt(QDir::toNativeSeparators(folder));
}

}  // namespace platform
