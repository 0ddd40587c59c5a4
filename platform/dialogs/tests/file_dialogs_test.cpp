#include <gtest/gtest.h>

#include "platform/dialogs/file_dialogs.h"
#include "platform/testing/recording_prompts.h"

namespace platform {
namespace {
using testing::RecordingPrompts;

TEST(WithDefaultExt, AppendsOnlyToANameWithoutExtension) {
  EXPECT_EQ(WithDefaultExt("/p/quest", "qti"), "/p/quest.qti");
  EXPECT_EQ(WithDefaultExt("/p/quest.qti", "qti"), "/p/quest.qti");
  EXPECT_EQ(WithDefaultExt("/p/quest.txt", "qti"), "/p/quest.txt");
  EXPECT_EQ(WithDefaultExt("/p.d/quest", "qti"), "/p.d/quest.qti");
  EXPECT_EQ(WithDefaultExt("/p/.hidden", "qti"), "/p/.hidden.qti");
  EXPECT_EQ(WithDefaultExt("/p/quest", ""), "/p/quest");
}

TEST(TFileDialog, KeepsItsSettingsAndRemembersTheConfirmedFile) {
  RecordingPrompts prompts;
  TSaveDialog dialog;
  dialog.Title = "T";
  dialog.DefaultExt = "qti";
  dialog.InitialDir = "/p/";
  prompts.file_answers.push_back({"/p/q1"});
  ASSERT_TRUE(dialog.Execute());
  EXPECT_EQ(dialog.FileName, "/p/q1.qti");
  EXPECT_TRUE(prompts.requests[0].save);

  EXPECT_FALSE(dialog.Execute());  // cancelled: the name stays
  EXPECT_EQ(dialog.FileName, "/p/q1.qti");
  EXPECT_EQ(prompts.requests[1].file_name, "/p/q1.qti");
  EXPECT_EQ(prompts.requests[1].initial_dir, "/p/");
}

TEST(TOpenDialog, EmptiesItsChosenFilesEachTimeItIsShown) {
  RecordingPrompts prompts;
  TOpenDialog dialog;
  dialog.AllowMultiSelect = true;
  prompts.file_answers.push_back({"/m/a.mp3", "/m/b.mp3"});
  ASSERT_TRUE(dialog.Execute());
  EXPECT_EQ(dialog.Files, (std::vector<std::string>{"/m/a.mp3", "/m/b.mp3"}));
  EXPECT_FALSE(dialog.Execute());
  EXPECT_TRUE(dialog.Files.empty());
}

TEST(TBrowseFolderDlg, LeavesTheFolderOnCancel) {
  RecordingPrompts prompts;
  TBrowseFolderDlg picker;
  std::string folder = "old";
  picker.SelectFolder("title", folder);
  EXPECT_EQ(folder, "old");
  prompts.folder_answers.push_back("/games/stalker");
  picker.SelectFolder("title", folder);
  EXPECT_EQ(folder, "/games/stalker");
  EXPECT_EQ(prompts.folder_titles, (std::vector<std::string>{"title", "title"}));
}

}  // namespace
}  // namespace platform
