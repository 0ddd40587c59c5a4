#include "tunepack/music/game_folder_settings.h"

#include <cerrno>

#include "platform/errors/errors.h"
#include "platform/file_tree/file_errors.h"
#include "platform/file_io/program_folder.h"
#include "platform/text/cp1251.h"

namespace tunepack {
namespace {
constexpr const char* kGameFolderKey = "GameFolder";
}

std::string SettingsPath() { return platform::ProgramFolder() + "settings.ini"; }

void LoadSettings(platform::TStringList& settings, const std::string& path) {
  settings.Clear();
  const int err = settings.TryLoadFromFile(path);
  if (err != 0 && err != ENOENT) throw platform::EFOpenError(platform::CannotOpenFileText(path, err));
}

std::optional<std::string> EnsureGameFolder(
    platform::TStringList& settings, const std::string& path,
    const std::function<void(std::string& folder)>& select_folder) {
  if (settings.Value(kGameFolderKey).empty()) {
    std::string folder;
    select_folder(folder);
    if (folder.empty()) return std::nullopt;
    settings.SetValue(kGameFolderKey, platform::PathToText(folder));
  }
  settings.SaveToFile(path);
  return platform::TextToPath(settings.Value("gamefolder"));
}

}  // namespace tunepack
