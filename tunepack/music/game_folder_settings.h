#pragma once
// "settings.ini" next to the program: name=value lines of which the tool
// uses only "GameFolder", the game's installation folder; every other line
// is kept as it is. Read at every start; written back (CR LF line breaks)
// once the game folder is known.
#include <functional>
#include <optional>
#include <string>

#include "platform/string_list/string_list.h"

namespace tunepack {

std::string SettingsPath();  // the program folder + "settings.ini"

// Fills the list from the file. A missing file is the normal first start
// and leaves the list empty; a file that exists but cannot be read raises
// EFOpenError.
void LoadSettings(platform::TStringList& settings, const std::string& path);

// Makes sure a game folder is known: when "GameFolder" has no value, asks
// with select_folder (which leaves its argument empty when dismissed) and
// stores the answer; a folder whose path holds a line break is refused
// with a message and the prompt is shown again. Then writes the list to
// the file and returns the game
// folder as a path. A dismissed prompt returns nothing and leaves list and
// file as they were. A file that cannot be written raises EFCreateError.
std::optional<std::string> EnsureGameFolder(
    platform::TStringList& settings, const std::string& path,
    const std::function<void(std::string& folder)>& select_folder);

}  // namespace tunepack
