#include "tunepack/music/game_folder_settings.h"

#include <cerrno>

#include "platform/app/application.h"
#include "platform/errors/errors.h"
#include "platform/file_io/file_errors.h"
#include "platform/file_io/program_folder.h"
#include "platform/text/cp1251.h"
#include "platform/text/utf8.h"
#include "tunepack/music/music_texts.h"

namespace tunepack {
namespace {

// Names compare without regard to case, so this one spelling finds the line
// whatever case the file writes it in.
constexpr const char* kGameFolderKey = "GameFolder";

// The stored value is the path's own bytes. A value that is not UTF-8 is
// read as 1251, the spelling of files written by older versions.
std::string StoredFolderToPath(const std::string& value) {
  return platform::IsValidUtf8(value) ? value : platform::Cp1251ToUtf8(value);
}

}  // namespace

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
    // The file keeps one folder per line: a line break in the path would
    // cut it in two, and the next start would install into the first part.
    while (folder.find_first_of("\r\n") != std::string::npos) {
      platform::Application().ShowMessage(texts::GameFolderWithLineBreak());
      folder.clear();
      select_folder(folder);
    }
    if (folder.empty()) return std::nullopt;
    settings.SetValue(kGameFolderKey, folder);
  }
  settings.SaveToFile(path);
  return StoredFolderToPath(settings.Value(kGameFolderKey));
}

}  // namespace tunepack
