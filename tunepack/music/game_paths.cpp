#include "tunepack/music/game_paths.h"

#include <array>

#include "platform/file_io/path_delim.h"
#include "platform/text/cp1251.h"

namespace tunepack {
namespace {
constexpr std::array<std::string_view, 3> kVoicesFolder = {"gamedata", "sounds", "characters_voice"};
}  // namespace

std::vector<std::string> MusicFolderLevels(const std::string& game_dir, std::string_view voice,
                                           std::string_view faction) {
  std::vector<std::string> levels;
  std::string path = game_dir;
  auto down = [&](std::string_view name) {
    path += platform::kPathDelim + platform::TextToPath(name);
    levels.push_back(path);
  };
  for (const std::string_view name : kVoicesFolder) down(name);
  down(voice);
  down(faction);
  down("music");
  return levels;
}

std::string MusicFolder(const std::string& game_dir, std::string_view voice,
                        std::string_view faction) {
  return MusicFolderLevels(game_dir, voice, faction).back() + platform::kPathDelim;
}

}  // namespace tunepack
