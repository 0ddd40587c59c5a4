// Reading pieces of a file where they lie, on every system.
#include "platform/file_io/file_reader.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace platform
