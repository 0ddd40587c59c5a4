// The main window's handlers and start-up on our controls alone, without a
// face: what they read, write and show is the same on every face.
#include "tunepack/window/form1.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <tuple>

#include "platform/app/application.h"
#include "platform/file_io/program_folder.h"
#include "platform/testing/temp_folder.h"
#include "platform/text/cp1251.h"
#include "tunepack/tests/form_fixture.h"
#include "platform/testing/user_input.h"
#include "tunepack/music/music_texts.h"

namespace tunepack {
namespace {

using platform::testing::ClickBox;
using platform::testing::ReadFile;
using platform::testing::SetReadOnly;

std::vector<std::string> Paths(int count) {
  std::vector<std::string> paths;
  for (int i = 1; i <= count; ++i) paths.push_back("/music/track " + std::to_string(i) + ".mp3");
  return paths;
}

using MusicForm = testing::FormFixture;

TEST_F(MusicForm, AddingFilesReplacesTheListAndWarnsAboveEleven) {
  auto form = Open();
  prompts.file_answers = {Paths(11), Paths(12), {"/other/José 日本.mp3"}};
  form->Button1.Click();
  EXPECT_EQ(form->ListBox1.Items(), Paths(11));
  EXPECT_TRUE(prompts.Messages().empty());
  ASSERT_EQ(prompts.requests.size(), 1u);
  EXPECT_EQ(prompts.requests[0].filter, "mp3|*.mp3");
  EXPECT_TRUE(prompts.requests[0].multi_select);

  form->Button1.Click();
  EXPECT_EQ(form->ListBox1.Items(), Paths(12));
  EXPECT_EQ(prompts.Messages(), std::vector<std::string>{texts::TooManyTracks()});

  form->Button1.Click();
  EXPECT_EQ(form->ListBox1.Items(), std::vector<std::string>{"/other/José 日本.mp3"});
}

TEST_F(MusicForm, CancellingTheDialogKeepsTheList) {
  auto form = Open();
  form->ListBox1.SetItems(Paths(3));
  form->Button1.Click();  // no answer queued: cancelled
  EXPECT_EQ(form->ListBox1.Items(), Paths(3));
}

// A drop, and the files given at start, go by one rule: the MP3 files
// among them (by name, any letter case, no folder) replace the list as a
// choice in the open dialog does, with its warning; without one nothing
// changes and nothing is shown.
TEST_F(MusicForm, DroppedFilesAreTakenAsTheDialogsChoice) {
  game.MakeDir("album");
  game.MakeDir("folder.mp3");
  const std::string before = "/before/kept.mp3";
  struct Case {
    const char* what;
    std::vector<std::string> dropped;
    std::vector<std::string> listed;  // the list afterwards
    bool warned;
  };
  std::vector<std::string> twelve = Paths(12);
  twelve.insert(twelve.begin() + 3, "/music/cover.jpg");
  const Case cases[] = {
      {"MP3s in any letter case", {"/m/a.mp3", "/m/B.MP3", "/m/c.Mp3"}, {"/m/a.mp3", "/m/B.MP3", "/m/c.Mp3"}, false},
      {"others left out, order kept", {"/m/x.wav", "/m/a.mp3", "/m/a.mp3.txt", "/m/b.mP3"}, {"/m/a.mp3", "/m/b.mP3"}, false},
      {"folders not searched", {game / "album", game / "folder.mp3", "/m/a.mp3"}, {"/m/a.mp3"}, false},
      {"no MP3 at all", {"/m/x.wav", "/m/notes.txt", game / "album"}, {before}, false},
      {"a name that only holds mp3", {"/m/mp3", "/m/a.mp3x"}, {before}, false},
      {"eleven", Paths(11), Paths(11), false},
      {"twelve MP3s among other files", twelve, Paths(12), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto form = Open();
    form->ListBox1.SetItems({before});
    prompts.shown.clear();
    form->FilesDropped(c.dropped);
    EXPECT_EQ(form->ListBox1.Items(), c.listed);
    EXPECT_EQ(prompts.Messages(), c.warned ? std::vector<std::string>{texts::TooManyTracks()}
                                           : std::vector<std::string>{});
    EXPECT_TRUE(prompts.requests.empty());
  }
}

// "tunepack FILE.mp3 ...": the game-folder prompt first, then the tracks by
// the rule of a drop, then the warning.
TEST_F(MusicForm, StartFilesComeAfterTheGameFolderPrompt) {
  std::remove((folder / "settings.ini").c_str());
  std::vector<std::string> order;
  prompts.folder_answers = {game / "game"};
  prompts.on_message = [&](const std::string&) { order.push_back("message"); };
  std::vector<std::string> given = Paths(12);
  given.push_back("/music/readme.txt");
  auto form = std::make_unique<TForm1>();
  form->SetStartFiles(given);
  form->OnShow = [&, show = form->OnShow] {
    show();
    order.push_back(prompts.folder_titles.empty() ? "no prompt" : "prompt");
  };
  form->Show();
  EXPECT_EQ(order, (std::vector<std::string>{"prompt", "message"}));
  EXPECT_EQ(form->ListBox1.Items(), Paths(12));
  EXPECT_EQ(form->GameDir(), game / "game");
}

TEST_F(MusicForm, StartFilesAreDroppedWhenThereIsNoGameFolder) {
  folder.Write("settings.ini", "");
  auto form = std::make_unique<TForm1>();
  form->SetStartFiles(Paths(12));
  form->Show();
  EXPECT_EQ(prompts.Messages(), std::vector<std::string>{texts::NoGameFolder()});
  EXPECT_TRUE(form->ListBox1.Items().empty());
}

TEST_F(MusicForm, RemovingSelectedEntriesKeepsTheOthersInOrder) {
  auto form = Open();
  form->ListBox1.SetItems(Paths(5));
  form->Button4.Click();
  EXPECT_EQ(form->ListBox1.Items(), Paths(5));
  for (int i : {0, 2, 3}) form->ListBox1.SetSelected(i, true);
  form->Button4.Click();
  EXPECT_EQ(form->ListBox1.Items(), (std::vector<std::string>{Paths(5)[1], Paths(5)[4]}));
  form->Button3.Click();
  EXPECT_TRUE(form->ListBox1.Items().empty());
  form->Button3.Click();
  EXPECT_TRUE(form->ListBox1.Items().empty());
}

// Delete in the list does as "Убрать из списка"; other keys are the list's.
TEST_F(MusicForm, DeleteInTheListRemovesTheSelectedEntries) {
  auto form = Open();
  form->ListBox1.SetItems(Paths(4));
  for (int i : {1, 3}) form->ListBox1.SetSelected(i, true);
  EXPECT_FALSE(form->ListBox1.KeyDown(0x28));  // the down arrow
  EXPECT_EQ(form->ListBox1.Items(), Paths(4));
  EXPECT_TRUE(form->ListBox1.KeyDown(platform::kKeyDelete));
  EXPECT_EQ(form->ListBox1.Items(), (std::vector<std::string>{Paths(4)[0], Paths(4)[2]}));
  EXPECT_TRUE(form->ListBox1.KeyDown(platform::kKeyDelete));  // nothing selected: nothing leaves
  EXPECT_EQ(form->ListBox1.Items().size(), 2u);
}

TEST_F(MusicForm, AllBoxSetsTheSixButNotTheOtherWayRound) {
  auto form = Open();
  platform::TCheckBox* six[] = {&form->CheckBox1, &form->CheckBox2, &form->CheckBox3,
                                &form->CheckBox4, &form->CheckBox5, &form->CheckBox6};
  form->CheckBox2.SetChecked(true);
  ClickBox(form->CheckBox7);
  for (auto* box : six) EXPECT_TRUE(box->Checked());
  ClickBox(form->CheckBox3);
  EXPECT_TRUE(form->CheckBox7.Checked());
  ClickBox(form->CheckBox7);
  for (auto* box : six) EXPECT_FALSE(box->Checked());
  for (auto* box : six) ClickBox(*box);
  EXPECT_FALSE(form->CheckBox7.Checked());
}

TEST_F(MusicForm, AllBoxAloneIsNoFaction) {
  auto form = Open();
  form->CheckBox7.SetChecked(true);
  form->Button2.Click();
  EXPECT_EQ(prompts.Messages(), std::vector<std::string>{texts::NoFaction()});
}

// The gauge as the window designs it, compared as one value with every
// setting: most equal the gauge's initial values, so one that the window's
// set-up gets wrong shows only here. Its text is the one at rest, not the
// designed "%d%%".
TEST_F(MusicForm, TheGaugeIsSetAsDesignedAndAtRest) {
  auto form = Open();
  const kro::TKroGauge& g = form->progressbar1;
  // The window's settings written out; the rest keep the initial values.
  kro::TGaugeProperties designed;
  designed.fore_color = platform::clNavy;
  designed.font.SetColor(platform::clBlack);
  designed.font.SetName("MS Sans Serif");
  designed.font.SetHeight(-11);
  designed.font.SetStyle(platform::TFontStyles());
  designed.font.SetColorOnFilled(platform::clWhite);
  designed.font.SetColorOnBackground(platform::clBlack);
  designed.font.SetFixTextColor(false);
  designed.progress = 0;
  designed.text = platform::Utf8ToCp1251("Добавьте свою музыку");  // the text at rest
  designed.transparent_fore = designed.transparent_back = designed.fore_as_blocks = false;
  designed.fore_block_size = 0;
  designed.text_in_center_fore = false;
  designed.pie_3d_height = 20;
  designed.pie_3d_color = platform::clBlack;
  designed.edge = 0;
  designed.running_strip = false;
  designed.runing_step = 1;
  EXPECT_TRUE(g.Properties() == designed);
  EXPECT_EQ(g.Parent(), form.get());
  EXPECT_EQ((std::array{g.Left(), g.Top(), g.Width(), g.Height()}), (std::array{8, 292, 625, 17}));
  EXPECT_TRUE(form->Button2.Font().Style().Contains(platform::fsBold));
  EXPECT_FALSE(form->Button1.Font().Style().Contains(platform::fsBold));
  EXPECT_EQ(form->GameDir(), game / "game");
  EXPECT_TRUE(prompts.folder_titles.empty());
  EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(MusicForm, TheTabKeyFollowsTheDesignedOrder) {
  auto form = Open();
  std::vector<std::string> chain;
  for (platform::TWinControl* control : platform::TabChain(*form)) chain.push_back(control->Name());
  EXPECT_EQ(chain, (std::vector<std::string>{"Button1", "Button2", "Button3", "ListBox1", "Button4",
                                             "CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4",
                                             "CheckBox5", "CheckBox6", "CheckBox7"}));
}

// The gauge's kind is its own property: the control classes keep no kind
// of theirs that would make the name ambiguous.
TEST_F(MusicForm, TheGaugeIsAHorizontalBar) {
  auto form = Open();
  EXPECT_EQ(form->progressbar1.Kind(), kro::kgkHorizontalBar);
}

TEST_F(MusicForm, FirstStartAsksForTheGameFolderWithoutAnErrorBox) {
  std::remove((folder / "settings.ini").c_str());
  prompts.folder_answers = {game / "game"};
  auto form = Open();
  EXPECT_TRUE(prompts.Errors().empty());
  EXPECT_EQ(prompts.folder_titles, std::vector<std::string>{texts::GameFolderPrompt()});
  EXPECT_EQ(ReadFile(folder / "settings.ini"), "GameFolder=" + (game / "game") + "\r\n");
  EXPECT_EQ(form->GameDir(), game / "game");
  EXPECT_EQ(form->progressbar1.Text(), texts::AtRest());
}

TEST_F(MusicForm, AnUnreadableSettingsFileShowsTheErrorThenAsks) {
  std::remove((folder / "settings.ini").c_str());
  folder.MakeDir("settings.ini");
  auto form = std::make_unique<TForm1>();
  ASSERT_EQ(prompts.Errors().size(), 1u);
  EXPECT_EQ(prompts.Errors()[0], "Cannot open file \"" + (folder / "settings.ini") + "\". Is a directory.");
  EXPECT_EQ(form->progressbar1.Text(), "%d%%");
}

TEST_F(MusicForm, ADismissedPromptEndsTheProgramAndLeavesTheFile) {
  folder.Write("settings.ini", "GameFolder=\r\nother=1\n");
  auto form = Open();
  EXPECT_EQ(prompts.Messages(), std::vector<std::string>{texts::NoGameFolder()});
  EXPECT_FALSE(form->Showing());
  EXPECT_EQ(ReadFile(folder / "settings.ini"), "GameFolder=\r\nother=1\n");
  EXPECT_TRUE(form->GameDir().empty());
}

// A path with a line break would stand in the file as two lines: it is
// refused and the prompt asks again, until a usable folder or a dismissal.
TEST_F(MusicForm, AGameFolderWithALineBreakIsRefusedAndAskedForAgain) {
  const std::string broken[] = {game / "game\nother", game / "game\r", game / "game\r\nx"};
  for (const std::string& answer : broken) {
    std::remove((folder / "settings.ini").c_str());
    prompts.shown.clear();
    prompts.folder_titles.clear();
    prompts.folder_answers = {answer, game / "game"};
    auto form = Open();
    EXPECT_EQ(prompts.Messages(), std::vector<std::string>{texts::GameFolderWithLineBreak()});
    EXPECT_EQ(prompts.folder_titles.size(), 2u);
    EXPECT_EQ(ReadFile(folder / "settings.ini"), "GameFolder=" + (game / "game") + "\r\n");
    EXPECT_EQ(form->GameDir(), game / "game");
    EXPECT_TRUE(form->Showing());
  }
  folder.Write("settings.ini", "other=1\r\n");
  prompts.shown.clear();
  prompts.folder_titles.clear();
  prompts.folder_answers = {game / "a\nb"};  // then dismissed
  auto form = Open();
  EXPECT_EQ(prompts.Messages(),
            (std::vector<std::string>{texts::GameFolderWithLineBreak(), texts::NoGameFolder()}));
  EXPECT_FALSE(form->Showing());
  EXPECT_EQ(ReadFile(folder / "settings.ini"), "other=1\r\n");
  EXPECT_TRUE(form->GameDir().empty());
}

TEST_F(MusicForm, ASettingsFileThatCannotBeWrittenLeavesNoGameFolder) {
  SetReadOnly(folder / "settings.ini", true);
  auto form = Open();
  ASSERT_EQ(prompts.Errors().size(), 1u);
  EXPECT_EQ(prompts.Errors()[0].rfind("Cannot create file \"" + (folder / "settings.ini") + "\". ", 0), 0u);
  EXPECT_TRUE(form->GameDir().empty());
  EXPECT_TRUE(form->Showing());
  form->CheckBox1.SetChecked(true);
  form->ListBox1.SetItems(Paths(1));
  form->Button2.Click();
  EXPECT_EQ(prompts.Messages(), std::vector<std::string>{texts::NoGameFolder()});
}

}  // namespace
}  // namespace tunepack
