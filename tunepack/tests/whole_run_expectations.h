#pragma once
// What a whole Create-music run with the fake outside programs leaves, for
// the run of the installer's logic and for the packaged program alike: 12
// tracks (the first 11 converted), every faction ticked, the encoder dating
// each track's file.
#include <ctime>
#include <set>
#include <string>

namespace tunepack::testing {

// A game folder below a temporary folder: blanks, Cyrillic letters and
// letters outside 1251 in its name.
inline constexpr const char* kOddGameFolder = "Games/S.T.A.L.K.E.R. Тень José 日本";

// Number of tracks the runs add; one more than are converted.
inline constexpr int kWholeRunTracks = 12;

// The encoder's after-actions: track n's file gets the local time
// 2021-07-14 10:n:(2n+1), an odd second.
std::string WholeRunDating();

// The files the run installs, below the game folder, with '/' between the
// folders: no track in human_03/stalker, at most six for bandit.
std::set<std::string> WholeRunTracks();

// Checks the game folder after the run: exactly those files, each the Ogg
// of its track's MP3 ("mp3 #<n>"), dated as the encoder did, rounded down to
// the two seconds of a DOS date; every faction folder there, the emptied
// ones too; and no "guitar_" file left in the program folder.
void ExpectWholeRunInstalled(const std::string& game_dir, const std::string& program_folder);

}  // namespace tunepack::testing
