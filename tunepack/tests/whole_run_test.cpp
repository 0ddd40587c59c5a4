// A whole Create-music run of the installer's logic with the fake outside
// programs, into a game folder whose path holds blanks, Cyrillic letters
// and letters outside 1251: the same tree, dates and clean-up on Linux and
// on Windows.
#include <gtest/gtest.h>

#include "tunepack/music/music_texts.h"
#include "tunepack/tests/music_fixture.h"
#include "tunepack/tests/whole_run_expectations.h"

namespace tunepack::testing {
namespace {

using WholeRun = MusicTest;

TEST_F(WholeRun, InstallsEveryFactionWithItsDatesAndCleansUp) {
  game_.MakeDir(kOddGameFolder);
  installer.GameDir = game_ / OnThisSystem(kOddGameFolder);
  WriteFakeDecoder(Folder());
  WriteFakeEncoder(Folder(), "", WholeRunDating());
  tracks.entries = Mp3s(kWholeRunTracks);
  factions.ticked.fill(true);
  installer.CreateMusic();

  ExpectWholeRunInstalled(installer.GameDir, Folder());
  EXPECT_EQ(prompts.Messages(), std::vector<std::string>{texts::ConversionDone()});
  EXPECT_EQ(gauge.text, texts::AtRest());
  EXPECT_EQ(gauge.progress, 0);
  EXPECT_FALSE(installer.Running());
}

}  // namespace
}  // namespace tunepack::testing
