// Where the tracks go below the game folder.
#include "tunepack/music/game_paths.h"

#include <gtest/gtest.h>

#include "platform/file_io/path_delim.h"
#include "tunepack/music/factions.h"

namespace tunepack {
namespace {

// below with the system's folder separator in place of each "/".
std::string Below(const std::string& game, std::string below) {
  for (char& c : below) {
    if (c == '/') c = platform::kPathDelim;
  }
  return game + below;
}

TEST(GamePaths, TheMusicFolderAndTheLevelsDownToIt) {
  const std::string game = "/games/Сталкер";  // a path: the system's encoding
  EXPECT_EQ(MusicFolder(game, kVoices[0], "dolg"),
            Below(game, "/gamedata/sounds/characters_voice/human_01/dolg/music/"));
  EXPECT_EQ(MusicFolderLevels(game, kVoiceWithoutStalkerMusic, kStalker),
            (std::vector<std::string>{
                Below(game, "/gamedata"),
                Below(game, "/gamedata/sounds"),
                Below(game, "/gamedata/sounds/characters_voice"),
                Below(game, "/gamedata/sounds/characters_voice/human_03"),
                Below(game, "/gamedata/sounds/characters_voice/human_03/stalker"),
                Below(game, "/gamedata/sounds/characters_voice/human_03/stalker/music"),
            }));
}

}  // namespace
}  // namespace tunepack
