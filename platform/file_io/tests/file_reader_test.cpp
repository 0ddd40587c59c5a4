// Reading pieces of a file where they lie, on every system.
#include "platform/file_io/file_reader.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <string>
#include <vector>

#include "platform/testing/temp_folder.h"

namespace platform {
namespace {

TEST(FileReader, ReadsPiecesAndStopsAtTheEnd) {
  testing::TempFolder dir;
  dir.Write("f.bin", std::string("0123456789\0ab", 13));
  FileReader file;
  EXPECT_EQ(file.ReadAt(0, 4), "");  // not open yet
  ASSERT_EQ(file.Open(dir / "f.bin"), 0);
  EXPECT_EQ(file.Size(), 13u);
  EXPECT_EQ(file.ReadAt(2, 3), "234");
  EXPECT_EQ(file.ReadAt(9, 10), std::string("9\0ab", 4));
  EXPECT_EQ(file.ReadAt(13, 1), "");
  EXPECT_EQ(file.ReadAt(1u << 20, 1), "");

  dir.Write("g.bin", "x");
  ASSERT_EQ(file.Open(dir / "g.bin"), 0);  // a second open takes the new file
  EXPECT_EQ(file.Size(), 1u);
  EXPECT_EQ(file.ReadAt(0, 4), "x");
}

TEST(FileReader, AMissingFileOrAFolderDoesNotOpen) {
  testing::TempFolder dir;
  FileReader file;
  EXPECT_NE(file.Open(dir / "none"), 0);
  EXPECT_EQ(file.Size(), 0u);
  EXPECT_NE(file.Open(dir.Path()), 0);
  EXPECT_EQ(file.ReadAt(0, 1), "");
}

// What may block a reader or never end opens at once and is told apart
// from a plain file; a link to a plain file is plain.
TEST(FileReader, TellsAPlainFileFromAFifoOrADevice) {
  testing::TempFolder dir;
  dir.Write("plain.qti", "[Qtm]");
  struct Case {
    std::string path;
    bool plain;
  };
  std::vector<Case> cases = {{dir / "plain.qti", true}};
#ifdef _WIN32
  cases.push_back({"NUL", false});
  cases.push_back({"\\\\.\\NUL", false});
#else
  ASSERT_EQ(::mkfifo((dir / "fifo.qti").c_str(), 0600), 0);
  ASSERT_EQ(::symlink("/dev/zero", (dir / "zero.qti").c_str()), 0);
  ASSERT_EQ(::symlink((dir / "plain.qti").c_str(), (dir / "link.qti").c_str()), 0);
  cases.push_back({dir / "fifo.qti", false});  // no writer: a plain open would wait for one
  cases.push_back({dir / "zero.qti", false});
  cases.push_back({"/dev/urandom", false});
  cases.push_back({dir / "link.qti", true});
#endif
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    FileReader file;
    ASSERT_EQ(file.Open(c.path), 0);
    EXPECT_EQ(file.Plain(), c.plain);
    if (!c.plain) {
      EXPECT_EQ(file.Size(), 0u);
    }
  }
}

}  // namespace
}  // namespace platform
