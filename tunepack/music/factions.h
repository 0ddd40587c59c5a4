#pragma once
// The factions that can get music, in the order of their boxes, which is
// the order of installation.
#include <array>
#include <string_view>

namespace tunepack {

inline constexpr int kFactionCount = 6;

// Folder names below each voice folder.
inline constexpr std::array<std::string_view, kFactionCount> kFactionFolders = {
    "dolg", "freedom", "bandit", "stalker", "newbie", "military"};

// The voices every faction has; each gets every track.
inline constexpr std::array<std::string_view, 3> kVoices = {"human_01", "human_02", "human_03"};

}  // namespace tunepack
