// Where the tracks go below the game folder.
#include "tunepack/music/game_paths.h"

#include <gtest/gtest.h>

#include "platform/file_io/path_delim.h"
#include "tunepack/music/factions.h"

namespace tunepack {
namespace {

// A relative path written with "/" in the system's separator.
std::string Native(std::string path) {
  for (char& c : path)
    if (c == '/') c = platform::kPathDelim;
  return path;
}

TEST(GamePaths, TheMusicFolderAndTheLevelsDownToIt) {
  const std::string game = "/games/Сталкер";  // a path: the system's encoding
  EXPECT_EQ(MusicFolder(game, kVoices[0], "dolg"),
            game + Native("/gamedata/sounds/characters_voice/human_01/dolg/music/"));
  EXPECT_EQ(MusicFolderLevels(game, kVoiceWithoutStalkerMusic, kStalker),
            (std::vector<std::string>{
                game + Native("/gamedata"),
                game + Native("/gamedata/sounds"),
                game + Native("/gamedata/sounds/characters_voice"),
                game + Native("/gamedata/sounds/characters_voice/human_03"),
                game + Native("/gamedata/sounds/characters_voice/human_03/stalker"),
                game + Native("/gamedata/sounds/characters_voice/human_03/stalker/music"),
            }));
}

}  // namespace
}  // namespace tunepack
