// replace_loop <path> <letter> <writes> [named]
// Replaces the file at path whole, as often as asked, with the versions of
// whole_versions.h, one after another; with "named" (off Windows) the
// temporary files are named from the start, as on a file system without
// unnamed ones. Says each failed write on the error output and ends with
// the number of failures (at most 100).
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/file_io/tests/whole_versions.h"
#include "platform/file_io/whole_file.h"
#ifndef _WIN32
#include "platform/file_io/temp_file_posix.h"
#endif

int main(int argc, char** argv) {
  if (argc < 4) return 101;
  const std::string path = argv[1];
  const char letter = argv[2][0];
  const int writes = std::atoi(argv[3]);
#ifndef _WIN32
  if (argc > 4 && std::string(argv[4]) == "named") platform::UseNamedTempFilesOnly(true);
#endif
  int failures = 0;
  for (int n = 1; n <= writes; ++n) {
    if (const int err = platform::ReplaceFileWhole(path, platform::testing::WholeVersion(letter, n))) {
      std::fprintf(stderr, "write %d of %c failed: %d\n", n, letter, err);
      ++failures;
    }
  }
  return failures > 100 ? 100 : failures;
}
