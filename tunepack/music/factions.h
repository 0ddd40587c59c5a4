#pragma once
// The factions that can get music, in the order of their boxes, which is
// the order of installation, and the voices each of them has.
#include <array>
#include <string_view>

namespace tunepack {

inline constexpr int kFactionCount = 6;

// Folder names below each voice folder. Two have rules of their own in the
// clean-up, so they have names here too.
inline constexpr std::string_view kBandit = "bandit";
inline constexpr std::string_view kStalker = "stalker";
inline constexpr std::array<std::string_view, kFactionCount> kFactionFolders = {
    "dolg", "freedom", kBandit, kStalker, "newbie", "military"};

// The voices every faction has; each gets every track.
inline constexpr std::array<std::string_view, 3> kVoices = {"human_01", "human_02", "human_03"};

// The clean-up's two rules: the third voice of "stalker" keeps no guitar
// tracks; the voices of "bandit" keep at most six.
inline constexpr std::string_view kVoiceWithoutStalkerMusic = kVoices[2];
inline constexpr int kMostBanditTracks = 6;

}  // namespace tunepack
