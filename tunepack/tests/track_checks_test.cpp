// Whether the decoder's ".wav" and the encoder's ".ogg" are whole.
#include "tunepack/music/track_checks.h"

#include <gtest/gtest.h>

#include "platform/testing/temp_folder.h"
#include "tunepack/tests/music_fixture.h"

namespace tunepack::testing {
namespace {

std::string Chunk(const std::string& id, const std::string& body) {
  std::string size;
  for (int i = 0; i < 4; ++i) size += static_cast<char>((body.size() >> (8 * i)) & 0xFF);
  return id + size + body + (body.size() % 2 ? std::string(1, '\0') : "");
}
std::string Riff(const std::string& chunks, int size_error = 0) {
  std::string size;
  const size_t riff = 4 + chunks.size() + static_cast<size_t>(size_error);
  for (int i = 0; i < 4; ++i) size += static_cast<char>((riff >> (8 * i)) & 0xFF);
  return "RIFF" + size + "WAVE" + chunks;
}
const std::string kFormat = Chunk("fmt ", std::string("\1\0\1\0\x44\xAC\0\0\x88\x58\1\0\2\0\x10\0", 16));

TEST(WholeWav, SizesMustAgreeWithTheFile) {
  const struct {
    const char* what;
    std::string bytes;
    bool whole;
  } cases[] = {
      {"the smallest", FakeWav("abcd"), true},
      {"odd data with its pad byte, then a list", Riff(kFormat + Chunk("data", "abc") + Chunk("LIST", "xy")), true},
      {"odd data last, pad byte missing", Riff(kFormat + Chunk("data", "abc")).substr(0, 8 + 4 + 24 + 11), false},
      {"cut in the data", FakeWav("abcdef").substr(0, 48), false},
      {"riff size too large", Riff(kFormat + Chunk("data", "ab"), 2), false},
      {"bytes after the chunks", Riff(kFormat + Chunk("data", "ab"), 2) + "zz", false},
      {"no data chunk", Riff(kFormat), false},
      {"no format chunk", Riff(Chunk("data", "ab")), false},
      {"not a wave", "RIFF\4\0\0\0AVI ", false},
      {"empty", "", false},
  };
  platform::testing::TempFolder folder;
  for (const auto& c : cases) {
    folder.Write("t.wav", c.bytes);
    EXPECT_EQ(WholeWav(folder / "t.wav"), c.whole) << c.what;
  }
  EXPECT_FALSE(WholeWav(folder / "missing.wav"));
  EXPECT_FALSE(WholeWav(folder.Path()));
}

TEST(WholeOgg, PagesMustReachTheEndAndTheLastEndTheStream) {
  const std::string last = FakeOgg("end");  // flags: first and last page
  std::string first = FakeOgg(std::string(254, 'a'));
  first[5] = 2;  // first page only
  const struct {
    const char* what;
    std::string bytes;
    bool whole;
  } cases[] = {
      {"one page", last, true},
      {"two pages", first + last, true},
      {"no end-of-stream page", first, false},
      {"cut in the last page", (first + last).substr(0, first.size() + last.size() - 1), false},
      {"bytes after the last page", last + "x", false},
      {"not an ogg", "RIFF" + last, false},
      {"empty", "", false},
  };
  platform::testing::TempFolder folder;
  for (const auto& c : cases) {
    folder.Write("t.ogg", c.bytes);
    EXPECT_EQ(WholeOgg(folder / "t.ogg"), c.whole) << c.what;
  }
  EXPECT_FALSE(WholeOgg(folder / "missing.ogg"));
}

}  // namespace
}  // namespace tunepack::testing
