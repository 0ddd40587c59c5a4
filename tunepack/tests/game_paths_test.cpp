// Where the tracks go below the game folder.
#include "tunepack/music/game_paths.h"

#include <gtest/gtest.h>

#include "tunepack/music/factions.h"

namespace tunepack {
namespace {

TEST(GamePaths, TheMusicFolderAndTheLevelsDownToIt) {
  const std::string game = "/games/Сталкер";  // a path: the system's encoding
  EXPECT_EQ(MusicFolder(game, kVoices[0], "dolg"),
            game + "/gamedata/sounds/characters_voice/human_01/dolg/music/");
  EXPECT_EQ(MusicFolderLevels(game, kVoiceWithoutStalkerMusic, kStalker),
            (std::vector<std::string>{
                game + "/gamedata",
                game + "/gamedata/sounds",
                game + "/gamedata/sounds/characters_voice",
                game + "/gamedata/sounds/characters_voice/human_03",
                game + "/gamedata/sounds/characters_voice/human_03/stalker",
                game + "/gamedata/sounds/characters_voice/human_03/stalker/music",
            }));
}

}  // namespace
}  // namespace tunepack
