#pragma once
// Where the tracks go in the game: below the game folder,
// gamedata/sounds/characters_voice/<voice>/<faction>/music/.
#include <string>
#include <string_view>
#include <vector>

namespace tunepack {

// The music folder of one voice of one faction, with its trailing
// separator. The game folder is a path; voice and faction are 1251 names.
std::string MusicFolder(const std::string& game_dir, std::string_view voice,
                        std::string_view faction);

// The folders from just below the game folder down to that music folder,
// parents first: the ones to create, one level at a time.
std::vector<std::string> MusicFolderLevels(const std::string& game_dir, std::string_view voice,
                                           std::string_view faction);

}  // namespace tunepack
