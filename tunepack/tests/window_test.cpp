// The main window's handlers and start-up, on real widgets, headless.
#include <QApplication>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "platform/app/application.h"
#include "platform/file_io/file_access.h"
#include "platform/file_io/program_folder.h"
#include "platform/qtui/qt_text.h"
#include "platform/testing/recording_prompts.h"
#include "platform/testing/temp_folder.h"
#include "tunepack/music/music_texts.h"
#include "tunepack/tests/music_fixture.h"
#include "tunepack/window/tform1.h"

namespace tunepack {
namespace {

using platform::testing::ReadFile;
using platform::testing::RecordingPrompts;
using platform::testing::SetReadOnly;
using platform::testing::TempFolder;

std::vector<std::string> Paths(int count) {
  std::vector<std::string> paths;
  for (int i = 1; i <= count; ++i) paths.push_back("/music/track " + std::to_string(i) + ".mp3");
  return paths;
}

// A program folder with a settings file that names a game folder, so that
// start-up asks nothing.
class Window : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Application().ResetForTesting();
    platform::Application().SetPrompts(&prompts);
    platform::SetProgramFolderForTesting(folder.Path());
    folder.Write("settings.ini", "GameFolder=" + (game / "game") + "\r\n");
    game.MakeDir("game");
  }
  void TearDown() override {
    platform::SetProgramFolderForTesting("");
    platform::Application().ResetForTesting();
  }
  std::unique_ptr<TForm1> Open() {
    auto form = std::make_unique<TForm1>();
    form->show();
    return form;
  }

  TempFolder folder, game;
  RecordingPrompts prompts;
};

TEST_F(Window, AddingFilesReplacesTheListAndWarnsAboveEleven) {
  auto form = Open();
  prompts.file_answers = {Paths(11), Paths(12), {"/other/one.mp3"}};
  form->Button1->click();
  EXPECT_EQ(form->TrackPaths(), Paths(11));
  EXPECT_TRUE(prompts.Messages().empty());
  ASSERT_EQ(prompts.requests.size(), 1u);
  EXPECT_EQ(prompts.requests[0].filter, "mp3|*.mp3");
  EXPECT_TRUE(prompts.requests[0].multi_select);

  form->Button1->click();
  EXPECT_EQ(form->TrackPaths(), Paths(12));
  EXPECT_EQ(prompts.Messages(), std::vector<std::string>{texts::TooManyTracks()});

  form->Button1->click();
  EXPECT_EQ(form->TrackPaths(), std::vector<std::string>{"/other/one.mp3"});
}

TEST_F(Window, CancellingTheDialogKeepsTheList) {
  auto form = Open();
  form->SetTrackPaths(Paths(3));
  form->Button1->click();  // no answer queued: cancelled
  EXPECT_EQ(form->TrackPaths(), Paths(3));
}

TEST_F(Window, RemovingSelectedEntriesKeepsTheOthersInOrder) {
  auto form = Open();
  form->SetTrackPaths(Paths(5));
  form->Button4->click();
  EXPECT_EQ(form->TrackPaths(), Paths(5));
  for (int i : {0, 2, 3}) form->ListBox1->item(i)->setSelected(true);
  form->Button4->click();
  EXPECT_EQ(form->TrackPaths(), (std::vector<std::string>{Paths(5)[1], Paths(5)[4]}));
  form->Button3->click();
  EXPECT_TRUE(form->TrackPaths().empty());
  form->Button3->click();
  EXPECT_TRUE(form->TrackPaths().empty());
}

TEST_F(Window, AllBoxSetsTheSixButNotTheOtherWayRound) {
  auto form = Open();
  QCheckBox* six[] = {form->CheckBox1, form->CheckBox2, form->CheckBox3,
                      form->CheckBox4, form->CheckBox5, form->CheckBox6};
  form->CheckBox2->setChecked(true);
  form->CheckBox7->click();
  for (auto* box : six) EXPECT_TRUE(box->isChecked());
  form->CheckBox3->click();
  EXPECT_TRUE(form->CheckBox7->isChecked());
  form->CheckBox7->click();
  for (auto* box : six) EXPECT_FALSE(box->isChecked());
  for (auto* box : six) box->click();
  EXPECT_FALSE(form->CheckBox7->isChecked());
}

TEST_F(Window, AllBoxAloneIsNoFaction) {
  auto form = Open();
  form->CheckBox7->setChecked(true);
  form->Button2->click();
  EXPECT_EQ(prompts.Messages(), std::vector<std::string>{texts::NoFaction()});
}

TEST_F(Window, LayoutAndGaugeAtRest) {
  auto form = Open();
  EXPECT_EQ(form->size(), QSize(642, 312));
  EXPECT_EQ(form->progressbar1->geometry(), QRect(8, 292, 625, 17));
  EXPECT_EQ(form->ListBox1->geometry(), QRect(0, 0, 642, 201));
  EXPECT_EQ(form->Button2->text(), platform::ToQt(texts::Cp("Создать музыку")));
  EXPECT_TRUE(form->Button2->font().bold());
  EXPECT_EQ(form->progressbar1->Text(), texts::AtRest());
  EXPECT_EQ(form->progressbar1->Progress(), 0);
  EXPECT_EQ(form->progressbar1->ForeColor(), platform::clNavy);
  EXPECT_EQ(form->progressbar1->Font().ColorOnFilled(), platform::clWhite);
  EXPECT_EQ(form->GameDir(), game / "game");
  EXPECT_TRUE(prompts.folder_titles.empty());
  EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(Window, FirstStartAsksForTheGameFolderWithoutAnErrorBox) {
  std::remove((folder / "settings.ini").c_str());
  prompts.folder_answers = {game / "game"};
  auto form = Open();
  EXPECT_TRUE(prompts.Errors().empty());
  EXPECT_EQ(prompts.folder_titles, std::vector<std::string>{texts::GameFolderPrompt()});
  EXPECT_EQ(ReadFile(folder / "settings.ini"), "GameFolder=" + (game / "game") + "\r\n");
  EXPECT_EQ(form->GameDir(), game / "game");
  EXPECT_EQ(form->progressbar1->Text(), texts::AtRest());
}

TEST_F(Window, AnUnreadableSettingsFileShowsTheErrorThenAsks) {
  std::remove((folder / "settings.ini").c_str());
  folder.MakeDir("settings.ini");
  auto form = std::make_unique<TForm1>();
  ASSERT_EQ(prompts.Errors().size(), 1u);
  EXPECT_EQ(prompts.Errors()[0], "Cannot open file \"" + (folder / "settings.ini") + "\". Is a directory.");
  EXPECT_EQ(form->progressbar1->Text(), "%d%%");
}

TEST_F(Window, ADismissedPromptEndsTheProgramAndLeavesTheFile) {
  folder.Write("settings.ini", "GameFolder=\r\nother=1\n");
  auto form = Open();
  EXPECT_EQ(prompts.Messages(), std::vector<std::string>{texts::NoGameFolder()});
  QApplication::processEvents();
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(ReadFile(folder / "settings.ini"), "GameFolder=\r\nother=1\n");
  EXPECT_TRUE(form->GameDir().empty());
}

TEST_F(Window, ASettingsFileThatCannotBeWrittenLeavesNoGameFolder) {
  SetReadOnly(folder / "settings.ini", true);
  auto form = Open();
  ASSERT_EQ(prompts.Errors().size(), 1u);
  EXPECT_EQ(prompts.Errors()[0].rfind("Cannot create file \"" + (folder / "settings.ini") + "\". ", 0), 0u);
  EXPECT_TRUE(form->GameDir().empty());
  EXPECT_TRUE(form->isVisible());
  form->CheckBox1->setChecked(true);
  form->SetTrackPaths(Paths(1));
  form->Button2->click();
  EXPECT_EQ(prompts.Messages(), std::vector<std::string>{texts::NoGameFolder()});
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
  form->SetTrackPaths({folder / "a.mp3", folder / "a.mp3", folder / "a.mp3"});
  form->CheckBox1->setChecked(true);
  QTimer::singleShot(50, form.get(), [&] { form->close(); });
  form->Button2->click();
  EXPECT_TRUE(platform::Application().Terminated());
  EXPECT_FALSE(form->isVisible());
  EXPECT_TRUE(prompts.Messages().empty());  // "Конвертирование завершено!" closed by itself
  const std::string music = game / "game/gamedata/sounds/characters_voice/human_03/dolg/music/";
  EXPECT_EQ(ReadFile(music + "guitar_3.ogg"), testing::FakeOgg("sound"));
  EXPECT_FALSE(platform::FileExists(folder / "guitar_3.ogg"));
  EXPECT_EQ(form->progressbar1->Text(), texts::AtRest());
  EXPECT_FALSE(form->Installer().Running());
  EXPECT_EQ(testing::LiveProcesses(folder.Path()), std::vector<int>{});
  QGuiApplication::setQuitOnLastWindowClosed(true);
}

}  // namespace
}  // namespace tunepack
