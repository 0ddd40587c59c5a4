#include "tunepack/music/track_files.h"

#include <gtest/gtest.h>

#include "platform/process/command_line.h"

namespace tunepack {
namespace {

TEST(TrackFiles, CommandLinesAreBuiltPieceByPiece) {
  EXPECT_EQ(DecoderCommandLine("/music/my song.mp3", "/opt/prog dir/", 3),
            "lame.exe --mp3input --decode \"/music/my song.mp3\" \"/opt/prog dir/guitar_3.wav\"");
  EXPECT_EQ(EncoderCommandLine("/opt/prog dir/", 11),
            "oggenc2.exe -b 32 --resample 44100 --downmix  \"/opt/prog dir/guitar_11.wav\"");
  EXPECT_EQ(TempWavPath("/p/", 1), "/p/guitar_1.wav");
  EXPECT_EQ(TempOggPath("/p/", 10), "/p/guitar_10.ogg");
}

TEST(TrackFiles, APathWithAQuoteStaysOneArgument) {
  const std::string mp3 = "/m/a\" --preset insane \"b.mp3";
  EXPECT_EQ(platform::SplitCommandLine(DecoderCommandLine(mp3, "/p/", 1)),
            (std::vector<std::string>{"lame.exe", "--mp3input", "--decode", mp3, "/p/guitar_1.wav"}));
}

}  // namespace
}  // namespace tunepack
