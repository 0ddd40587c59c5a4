// "settings.ini" and the game-folder prompt.
#include "tunepack/music/game_folder_settings.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/errors/errors.h"
#include "platform/file_io/sys_error.h"
#include "platform/testing/error_codes.h"
#include "platform/testing/temp_folder.h"
#include "platform/testing/user_lookalikes.h"
#include "platform/text/cp1251.h"

namespace tunepack {
namespace {

using platform::testing::ReadFile;
using platform::testing::SetReadOnly;
using platform::testing::TempFolder;

struct Start {
  std::optional<std::string> game_dir;
  int prompts = 0;
};

// One start-up: load the file, then make sure of the game folder, with a
// prompt that answers `answer` (empty: dismissed).
Start RunStart(const std::string& path, const std::string& answer) {
  platform::TStringList settings;
  LoadSettings(settings, path);
  Start start;
  start.game_dir = EnsureGameFolder(settings, path, [&](std::string& folder) {
    ++start.prompts;
    if (!answer.empty()) folder = answer;
  });
  return start;
}

TEST(Settings, StartUpCases) {
  struct Case {
    const char* name;
    const char* file;  // nullptr: no file
    const char* answer;
    std::optional<std::string> game_dir;
    int prompts;
    const char* written;  // file afterwards
  } cases[] = {
      {"first start", nullptr, "/games/Stalker", "/games/Stalker", 1, "GameFolder=/games/Stalker\r\n"},
      {"known", "GameFolder=/g\r\n", "", "/g", 0, "GameFolder=/g\r\n"},
      {"lower-case key", "gamefolder=/g\n", "", "/g", 0, "gamefolder=/g\r\n"},
      {"empty value", "a=1\nGameFolder=\nb=2\n", "/new", "/new", 1, "a=1\r\nGameFolder=/new\r\nb=2\r\n"},
      {"blanks around =", "GameFolder = /old\n", "/new", "/new", 1,
       "GameFolder = /old\r\nGameFolder=/new\r\n"},
      {"trailing blanks kept", "GameFolder=/g  \n", "", "/g  ", 0, "GameFolder=/g  \r\n"},
      {"two lines", "GameFolder=/first\r\nGAMEFOLDER=/second\r\n", "", "/first", 0,
       "GameFolder=/first\r\nGAMEFOLDER=/second\r\n"},
      {"LF only, other lines kept", "x\n\n[s]\nGameFolder=/g\ny=2", "", "/g", 0,
       "x\r\n\r\n[s]\r\nGameFolder=/g\r\ny=2\r\n"},
      {"CR only", "a\rGameFolder=/g\r", "", "/g", 0, "a\r\nGameFolder=/g\r\n"},
      {"dismissed: file unchanged", "a=1\nGameFolder=\n", "", std::nullopt, 1, "a=1\nGameFolder=\n"},
  };
  for (const auto& c : cases) {
    TempFolder dir;
    if (c.file) dir.Write("settings.ini", c.file);
    const Start start = RunStart(dir / "settings.ini", c.answer);
    EXPECT_EQ(start.game_dir, c.game_dir) << c.name;
    EXPECT_EQ(start.prompts, c.prompts) << c.name;
    EXPECT_EQ(ReadFile(dir / "settings.ini"), c.written) << c.name;
  }
}

// Files of the user's named like our temporary files, beside settings.ini,
// stay byte for byte through the first start and the next ones.
TEST(Settings, TheUsersFilesNamedLikeTemporaryOnesStay) {
  TempFolder folder;
  folder.MakeDir("game");
  const std::string path = folder / "settings.ini";
  platform::testing::UserLookalikes lookalikes(path);
  for (const char* start : {"the first start", "the second start"}) {
    EXPECT_EQ(RunStart(path, folder / "game").game_dir, folder / "game") << start;
    lookalikes.ExpectIntact(start);
  }
}

TEST(Settings, DismissedFirstStartWritesNoFile) {
  TempFolder dir;
  EXPECT_EQ(RunStart(dir / "settings.ini", "").game_dir, std::nullopt);
  EXPECT_FALSE(std::ifstream(dir / "settings.ini").good());
}

// The folder is kept as the path's own bytes, so a letter outside 1251
// survives; a value that is not UTF-8 is an older file's 1251 text.
TEST(Settings, TheFolderIsStoredAsThePathsOwnBytes) {
  for (const std::string folder :
       {"/игры/Сталкер", "/home/José/S.T.A.L.K.E.R", "/Ελληνικά", "/日本/ゲーム"}) {
    TempFolder dir;
    EXPECT_EQ(RunStart(dir / "settings.ini", folder).game_dir, folder);
    EXPECT_EQ(ReadFile(dir / "settings.ini"), "GameFolder=" + folder + "\r\n");
    EXPECT_EQ(RunStart(dir / "settings.ini", "").game_dir, folder) << folder;
  }
}

TEST(Settings, AnOlderFileIn1251IsReadAs1251AndKeptAsItWas) {
  TempFolder dir;
  const std::string old_line = "GameFolder=" + platform::Utf8ToCp1251("/игры/Сталкер");
  dir.Write("settings.ini", old_line + "\r\n");
  const Start start = RunStart(dir / "settings.ini", "");
  EXPECT_EQ(start.game_dir, "/игры/Сталкер");
  EXPECT_EQ(start.prompts, 0);
  EXPECT_EQ(ReadFile(dir / "settings.ini"), old_line + "\r\n");
}

TEST(Settings, AFileThatCannotBeReadRaisesTheOpenError) {
  TempFolder dir;
  dir.MakeDir("settings.ini");
  platform::TStringList settings;
  try {
    LoadSettings(settings, dir / "settings.ini");
    ADD_FAILURE();
  } catch (const platform::EFOpenError& e) {
    EXPECT_EQ(e.Message(), "Cannot open file \"" + (dir / "settings.ini") + "\". " +
                               platform::SysErrorMessage(platform::testing::kIsAFolder));
  }
}

TEST(Settings, AFileThatCannotBeWrittenRaisesTheCreateErrorAndStaysAsItWas) {
  for (const platform::testing::WriteLock lock : platform::testing::WriteLocks()) {
    TempFolder dir;
    dir.Write("settings.ini", "other=1\n");
    SetReadOnly(lock == platform::testing::WriteLock::kFolder ? dir.Path() : dir / "settings.ini", true);
    try {
      RunStart(dir / "settings.ini", "/g");
      ADD_FAILURE();
    } catch (const platform::EFCreateError& e) {
      EXPECT_EQ(e.Message(), "Cannot create file \"" + (dir / "settings.ini") + "\". " +
                                 platform::SysErrorMessage(platform::testing::kAccessDenied));
    }
    EXPECT_EQ(ReadFile(dir / "settings.ini"), "other=1\n");
  }
}

}  // namespace
}  // namespace tunepack
