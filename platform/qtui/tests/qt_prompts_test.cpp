#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <cerrno>
#include <cstdlib>
#include <functional>

#include "platform/file_io/file_errors.h"
#include "platform/qtui/qt_prompts.h"
#include "platform/qtui/qt_text.h"
#include "platform/qtui/qt_translations.h"
#include "platform/testing/names_with_own_letters.h"

namespace platform {
namespace {

TEST(QtPrompts, MessageBoxWrapsAtHalfTheScreenAndHasNoIcon) {
  int width = 0;
  QMessageBox::Icon icon = QMessageBox::Critical;
  QString caption;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    width = box->width();
    icon = box->icon();
    caption = box->windowTitle();
    box->accept();
  });
  QtPrompts().ShowMessage("Tunepack", std::string(2000, 'w') + " " + std::string(50, 'x'));
  EXPECT_EQ(icon, QMessageBox::NoIcon);
  EXPECT_EQ(caption, "Tunepack");
  EXPECT_GT(width, 0);
  EXPECT_LE(width, QGuiApplication::primaryScreen()->availableGeometry().width() / 2 + 100);
}

// A path in a box's text is shown with its own letters.
TEST(QtPrompts, PathsInABoxKeepTheirOwnLetters) {
  for (const char* name : testing::kNamesWithOwnLetters) {
    for (const bool error : {false, true}) {
      const std::string path = std::string("/home/me/") + name + "/guitar_1.ogg";
      QString shown;
      QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        shown = box->text();
        box->accept();
      });
      const std::string text = CannotCreateFileText(path, ENOENT);
      if (error)
        QtPrompts().ShowError("Tunepack", text);
      else
        QtPrompts().ShowMessage("Tunepack", text);
      EXPECT_TRUE(shown.contains(QString::fromUtf8("\"" + path + "\"."))) << name << " " << shown.toStdString();
    }
  }
}

// Both boxes stand with the centre of their frame on the centre of the screen.
TEST(QtPrompts, BoxesAreCentredOnTheScreen) {
  for (const bool error : {false, true}) {
    QRect frame;
    QTimer::singleShot(0, [&] {
      QWidget* box = QApplication::activeModalWidget();
      ASSERT_NE(box, nullptr);
      frame = box->frameGeometry();
      box->close();
    });
    if (error) {
      QtPrompts().ShowError("Tunepack", "Cannot open file \"x\". No such file or directory.");
    } else {
      QtPrompts().ShowMessage("Tunepack", "The conversion is done.");
    }
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_LE(std::abs(frame.center().x() - area.center().x()), 1) << error;
    EXPECT_LE(std::abs(frame.center().y() - area.center().y()), 1) << error;
  }
}

// The open dialog, shown through the prompts, answered by `answer` once it
// is up; what the prompts returned.
std::vector<std::string> ChooseAnswered(QtPrompts& prompts, const FileDialogRequest& request,
                                        const std::function<void(QFileDialog&)>& answer) {
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    answer(*dialog);
  });
  return prompts.ChooseFiles(request);
}

// The dialogs of one session return to the folder of the last confirmed
// choice, as on Windows; a folder the program names anew is kept.
TEST(QtPrompts, FileDialogsReturnToTheFolderOfTheLastChoice) {
  QTemporaryDir where;
  ASSERT_TRUE(where.isValid());
  const QString start = where.filePath("start"), music = where.filePath("music"), other = where.filePath("other");
  for (const QString& folder : {start, music, other}) ASSERT_TRUE(QDir().mkpath(folder));
  QFile track(music + "/a.mp3");
  ASSERT_TRUE(track.open(QIODevice::WriteOnly));
  track.close();

  QtPrompts prompts;
  FileDialogRequest request;
  request.initial_dir = PathFromQt(start);
  request.multi_select = true;
  QString opened_in;
  const auto cancel_noting_folder = [&](QFileDialog& dialog) {
    opened_in = dialog.directory().absolutePath();
    dialog.reject();
  };

  EXPECT_TRUE(ChooseAnswered(prompts, request, cancel_noting_folder).empty());
  EXPECT_EQ(opened_in, start);
  const std::vector<std::string> chosen = ChooseAnswered(prompts, request, [&](QFileDialog& dialog) {
    dialog.setDirectory(music);
    dialog.selectFile("a.mp3");
    static_cast<QDialog&>(dialog).accept();  // as the Open button does
  });
  EXPECT_EQ(chosen, std::vector<std::string>{PathFromQt(music + "/a.mp3")});
  ChooseAnswered(prompts, request, cancel_noting_folder);
  EXPECT_EQ(opened_in, music);
  ChooseAnswered(prompts, request, cancel_noting_folder);  // a cancel changes nothing
  EXPECT_EQ(opened_in, music);

  FileDialogRequest elsewhere = request;
  elsewhere.initial_dir = PathFromQt(other);
  ChooseAnswered(prompts, elsewhere, cancel_noting_folder);
  EXPECT_EQ(opened_in, other);
  // Another session starts afresh.
  QtPrompts next_session;
  ChooseAnswered(next_session, request, cancel_noting_folder);
  EXPECT_EQ(opened_in, start);
}

// The texts of the buttons (with their tool tips) and labels of a window
// that hold a Latin letter: Qt's English, where its translation is missing.
QStringList EnglishTexts(const QWidget& window, bool with_labels) {
  static const QRegularExpression latin("[A-Za-z]");
  QStringList found;
  for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
    if (!button->isVisibleTo(&window)) continue;
    for (const QString& text : {button->text(), button->toolTip()})
      if (text.contains(latin)) found << text;
  }
  if (with_labels)
    for (const QLabel* label : window.findChildren<QLabel*>())
      if (label->isVisibleTo(&window) && label->text().contains(latin)) found << label->text();
  return found;
}

// With Qt's Russian translation loaded (as start-up does), every box and
// dialog the prompts show has Russian buttons, and the dialogs Russian labels.
TEST(QtPrompts, EveryBoxAndDialogSpeaksRussian) {
  ASSERT_TRUE(LoadQtRussianTranslation(*QCoreApplication::instance()))
      << "Qt's translations are missing in " << QtTranslationsFolder().toStdString();
  QTemporaryDir where;
  ASSERT_TRUE(where.isValid());
  QtPrompts prompts;
  FileDialogRequest open;
  open.initial_dir = PathFromQt(where.path());
  open.filter = "mp3|*.mp3";
  open.multi_select = true;
  FileDialogRequest save = open;
  save.save = true;
  save.multi_select = false;
  struct Window {
    const char* name;
    bool with_labels;
    std::function<void()> show;
  };
  const Window windows[] = {
      {"message box", false, [&] { prompts.ShowMessage("Tunepack", "x"); }},
      {"error box", false, [&] { prompts.ShowError("Tunepack", "Cannot open file x"); }},
      {"question box", false, [&] { prompts.Ask("Tunepack", "x"); }},
      {"open dialog", true, [&] { prompts.ChooseFiles(open); }},
      {"save dialog", true, [&] { prompts.ChooseFiles(save); }},
      {"folder dialog", true, [&] { prompts.ChooseFolder("t"); }},
  };
  for (const Window& window : windows) {
    QStringList english;
    bool shown = false;
    QTimer::singleShot(0, [&] {
      QWidget* modal = QApplication::activeModalWidget();
      ASSERT_NE(modal, nullptr);
      shown = true;
      english = EnglishTexts(*modal, window.with_labels);
      modal->close();
    });
    window.show();
    EXPECT_TRUE(shown) << window.name;
    EXPECT_TRUE(english.isEmpty()) << window.name << ": " << english.join(" | ").toStdString();
  }
}

}  // namespace
}  // namespace platform
