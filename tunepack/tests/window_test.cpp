// The main window on the Qt face, driven through its real widgets,
// headless: layout, clicks, closing.
#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "platform/app/application.h"
#include "platform/file_io/file_access.h"
#include "platform/file_io/program_folder.h"
#include "platform/qtui/qt_face.h"
#include "platform/testing/qt_widgets.h"
#include "platform/qtui/qt_text.h"
#include "platform/testing/qt_drop.h"
#include "platform/testing/temp_folder.h"
#include "tunepack/tests/form_fixture.h"
#include "tunepack/music/music_texts.h"
#include "tunepack/tests/music_fixture.h"
#include "tunepack/window/form1.h"

namespace tunepack {
namespace {

using platform::QtWidget;
using platform::testing::ReadFile;

class Window : public testing::FormFixture {
 protected:
  static void Click(const platform::TControl& control) {
    static_cast<QAbstractButton*>(QtWidget(control))->click();
  }

  platform::QtFace face;
};

TEST_F(Window, LayoutAsDesigned) {
  auto form = Open();
  QWidget* window = QtWidget(*form);
  EXPECT_EQ(window->size(), QSize(642, 312));
  EXPECT_EQ(window->minimumSize(), window->maximumSize());  // not resizable
  EXPECT_EQ(window->windowTitle(), "S.T.A.L.K.E.R. Tunepack v.1.1");
  EXPECT_EQ(QtWidget(form->progressbar1)->geometry(), QRect(8, 292, 625, 17));
  EXPECT_EQ(QtWidget(form->ListBox1)->geometry(), QRect(0, 0, 642, 201));
  EXPECT_EQ(QtWidget(form->CheckBox7)->geometry(), QRect(8, 24, 65, 17));
  EXPECT_EQ(QtWidget(form->CheckBox7)->parentWidget(), QtWidget(form->GroupBox1));
  auto* create = static_cast<QPushButton*>(QtWidget(form->Button2));
  EXPECT_EQ(create->text(), platform::ToQt(texts::Cp("Создать музыку")));
  EXPECT_TRUE(create->font().bold());
  EXPECT_FALSE(QtWidget(form->Button1)->font().bold());
  EXPECT_EQ(static_cast<QListWidget*>(QtWidget(form->ListBox1))->selectionMode(),
            QAbstractItemView::ExtendedSelection);
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  EXPECT_TRUE(form->Button1.Focused());  // the focus starts on "Добавить файлы..."
}

// Files from a file manager dropped on the track list reach the form's
// rule: the MP3s become the list, with the warning above eleven.
TEST_F(Window, FilesDroppedOnTheListBecomeTheTracks) {
  auto form = Open();
  game.MakeDir("album");
  std::vector<std::string> dropped;
  for (int i = 1; i <= 12; ++i) dropped.push_back(game / ("Трек " + std::to_string(i) + ".MP3"));
  dropped.push_back(game / "album");
  dropped.push_back(game / "cover.jpg");
  auto* list = static_cast<QListWidget*>(QtWidget(form->ListBox1));
  ASSERT_TRUE(platform::testing::DropFiles(list->viewport(), dropped));
  dropped.resize(12);
  EXPECT_EQ(form->ListBox1.Items(), dropped);
  ASSERT_EQ(list->count(), 12);
  EXPECT_EQ(list->item(0)->text(), platform::PathToQt(dropped[0]));
  EXPECT_EQ(prompts.Messages(), std::vector<std::string>{texts::TooManyTracks()});

  // A drag without an MP3 is taken by the window too; the rule leaves the list.
  EXPECT_TRUE(platform::testing::DropFiles(QtWidget(*form), {game / "cover.jpg"}));
  EXPECT_EQ(form->ListBox1.Items().size(), 12u);
}

TEST_F(Window, ClicksAndSelectionsOnTheWidgetsReachTheHandlers) {
  auto form = Open();
  form->ListBox1.SetItems({"/music/a.mp3", "/music/José 日本.mp3", "/music/c.mp3"});
  auto* list = static_cast<QListWidget*>(QtWidget(form->ListBox1));
  ASSERT_EQ(list->count(), 3);
  EXPECT_EQ(list->item(1)->text(), QString::fromUtf8("/music/José 日本.mp3"));
  list->item(0)->setSelected(true);
  list->item(2)->setSelected(true);
  Click(form->Button4);
  EXPECT_EQ(form->ListBox1.Items(), std::vector<std::string>{"/music/José 日本.mp3"});
  EXPECT_EQ(list->count(), 1);

  Click(form->CheckBox7);
  EXPECT_TRUE(static_cast<QCheckBox*>(QtWidget(form->CheckBox4))->isChecked());
  Click(form->CheckBox4);
  EXPECT_FALSE(form->CheckBox4.Checked());
  EXPECT_TRUE(form->CheckBox7.Checked());
}

TEST_F(Window, ADismissedPromptClosesTheWindow) {
  folder.Write("settings.ini", "GameFolder=\r\n");
  auto form = Open();
  EXPECT_EQ(prompts.Messages(), std::vector<std::string>{texts::NoGameFolder()});
  QApplication::processEvents();
  EXPECT_FALSE(QtWidget(*form)->isVisible());
  EXPECT_FALSE(form->Showing());
}

// Closing the window while outside programs run: the run goes on to its
// end, its later messages close by themselves, no program is left running.
TEST_F(Window, ClosingDuringARunLetsTheRunFinish) {
  testing::WriteFakeDecoder(folder.Path(), "echo $$ >> \"$log/pids\"; sleep 0.2");
  testing::WriteFakeEncoder(folder.Path(), "echo $$ >> \"$log/pids\"");
  folder.Write("a.mp3", testing::FakeWav("sound"));
  QGuiApplication::setQuitOnLastWindowClosed(false);
  platform::Application().SetProcessMessages([] { QCoreApplication::processEvents(); });
  auto form = Open();
  form->ListBox1.SetItems({folder / "a.mp3", folder / "a.mp3", folder / "a.mp3"});
  form->CheckBox1.SetChecked(true);
  QTimer::singleShot(50, QtWidget(*form), [&] { QtWidget(*form)->close(); });
  Click(form->Button2);
  EXPECT_TRUE(platform::Application().Terminated());
  EXPECT_FALSE(QtWidget(*form)->isVisible());
  EXPECT_TRUE(prompts.Messages().empty());  // "Конвертирование завершено!" closed by itself
  const std::string music = game / "game/gamedata/sounds/characters_voice/human_03/dolg/music/";
  EXPECT_EQ(ReadFile(music + "guitar_3.ogg"), testing::FakeOgg("sound"));
  EXPECT_FALSE(platform::FileExists(folder / "guitar_3.ogg"));
  EXPECT_EQ(form->progressbar1.Text(), texts::AtRest());
  EXPECT_EQ(testing::LiveProcesses(folder.Path()), std::vector<int>{});
  QGuiApplication::setQuitOnLastWindowClosed(true);
}

}  // namespace
}  // namespace tunepack
