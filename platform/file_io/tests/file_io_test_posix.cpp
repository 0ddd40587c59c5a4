// The file calls on POSIX systems: the write bits even for root, links
// followed and kept, file modes, errno texts.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <vector>

#include "platform/file_io/file_access.h"
#include "platform/file_io/program_folder.h"
#include "platform/file_io/replacement_file.h"
#include "platform/file_io/sys_error.h"
#include "platform/file_io/temp_file_posix.h"
#include "platform/file_io/tests/folder_entries.h"
#include "platform/file_io/tests/whole_versions.h"
#include "platform/file_io/whole_file.h"
#include "platform/testing/temp_folder.h"
#include "platform/testing/program_folder_override.h"

namespace platform {
namespace {
using testing::EntriesIn;
using testing::ReadFile;
using testing::SetReadOnly;
using testing::TempFolder;

TEST(ReadOnlyRule, AFileOrFolderWithoutWriteBitsRefusesReplacingEvenForRoot) {
  TempFolder dir;
  dir.Write("a.txt", "x");
  dir.MakeDir("sub");
  ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0644), 0);
  EXPECT_FALSE(IsReadOnly(dir / "a.txt"));
  EXPECT_FALSE(IsReadOnly(dir / "missing"));
  EXPECT_EQ(CheckReplaceable(dir / "a.txt"), 0);
  EXPECT_EQ(CheckReplaceable(dir / "new.txt"), 0);
  EXPECT_EQ(CheckReplaceable(dir / "missing/new.txt"), ENOENT);
  EXPECT_EQ(CheckReplaceable(dir / "a.txt/new.txt"), ENOTDIR);
  EXPECT_EQ(CheckReplaceable(dir / "sub"), EISDIR);
  EXPECT_EQ(CheckReplaceable(dir / "pipe"), EPERM);

  SetReadOnly(dir / "a.txt", true);
  EXPECT_TRUE(IsReadOnly(dir / "a.txt"));
  EXPECT_EQ(CheckReplaceable(dir / "a.txt"), EACCES);

  SetReadOnly(dir / "a.txt", false);
  SetReadOnly(dir.Path(), true);
  EXPECT_TRUE(IsReadOnly(dir.Path()));
  EXPECT_EQ(CheckReplaceable(dir / "a.txt"), EACCES);  // the rename needs the folder
  EXPECT_EQ(CheckReplaceable(dir / "new.txt"), EACCES);
}

TEST(FollowLinks, FindsTheFileALinkNames) {
  TempFolder dir;
  dir.MakeDir("real");
  dir.Write("real/s.ini", "x");
  ASSERT_EQ(::symlink("real/s.ini", (dir / "rel").c_str()), 0);
  ASSERT_EQ(::symlink((dir / "rel").c_str(), (dir / "abs").c_str()), 0);
  ASSERT_EQ(::symlink("s.ini", (dir / "real/same").c_str()), 0);
  ASSERT_EQ(::symlink("nothing", (dir / "dangling").c_str()), 0);
  ASSERT_EQ(::symlink("loop", (dir / "loop").c_str()), 0);
  const struct {
    const char* name;
    std::string target;
    int err;
  } cases[] = {
      {"real/s.ini", dir / "real/s.ini", 0},
      {"rel", dir / "real/s.ini", 0},       // relative to the link's folder
      {"abs", dir / "real/s.ini", 0},       // through two links
      {"real/same", dir / "real/s.ini", 0},
      {"dangling", dir / "nothing", 0},     // the file to create
      {"new", dir / "new", 0},
  };
  for (const auto& c : cases) {
    std::string target;
    EXPECT_EQ(FollowLinks(dir / c.name, target), c.err) << c.name;
    EXPECT_EQ(target, c.target) << c.name;
  }
  std::string target;
  EXPECT_EQ(FollowLinks(dir / "loop", target), ELOOP);
}

TEST(ReplaceFileWhole, KeepsTheFileMode) {
  TempFolder dir;
  dir.Write("s.ini", "old");
  ::chmod((dir / "s.ini").c_str(), 0640);
  ASSERT_EQ(ReplaceFileWhole(dir / "s.ini", "new\r\n"), 0);
  struct stat st {};
  ::stat((dir / "s.ini").c_str(), &st);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  EXPECT_EQ(EntriesIn(dir.Path()), 1u);
}

// Even root is refused: the folder's write bits count, as the rename needs them.
TEST(ReplaceFileWhole, AReadOnlyFolderRefusesItAndKeepsTheOldFile) {
  TempFolder dir;
  dir.Write("s.ini", "keep me");
  SetReadOnly(dir.Path(), true);
  EXPECT_EQ(ReplaceFileWhole(dir / "s.ini", "lost"), EACCES);
  SetReadOnly(dir.Path(), false);
  EXPECT_EQ(ReadFile(dir / "s.ini"), "keep me");
  EXPECT_EQ(EntriesIn(dir.Path()), 1u);
}

// A link keeps being a link; the file it names gets the new content.
TEST(ReplaceFileWhole, FollowsALinkAndKeepsIt) {
  TempFolder dir;
  dir.MakeDir("real");
  dir.Write("real/s.ini", "old");
  ::chmod((dir / "real/s.ini").c_str(), 0600);
  ASSERT_EQ(::symlink("real/s.ini", (dir / "s.ini").c_str()), 0);
  ASSERT_EQ(::symlink("real/fresh.ini", (dir / "fresh.ini").c_str()), 0);

  ASSERT_EQ(ReplaceFileWhole(dir / "s.ini", "new"), 0);
  ASSERT_EQ(ReplaceFileWhole(dir / "fresh.ini", "made"), 0);
  struct stat st {};
  ASSERT_EQ(::lstat((dir / "s.ini").c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  EXPECT_EQ(ReadFile(dir / "real/s.ini"), "new");
  ::stat((dir / "real/s.ini").c_str(), &st);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_EQ(ReadFile(dir / "real/fresh.ini"), "made");
  EXPECT_EQ(EntriesIn(dir / "real"), 2u);

  // A read-only file behind the link is refused like the file itself.
  SetReadOnly(dir / "real/s.ini", true);
  EXPECT_EQ(ReplaceFileWhole(dir / "s.ini", "lost"), EACCES);
  EXPECT_EQ(ReadFile(dir / "real/s.ini"), "new");
}

// A program path that cannot be read is reported as such, never turned into
// the current folder.
TEST(ProgramFolder, AnUnreadableProgramPathIsAFailureNotTheCurrentFolder) {
  TempFolder dir;
  SetProgramLinkForTesting(dir / "no such link");
  EXPECT_EQ(FindProgramFolder(), std::nullopt);
  try {
    ProgramFolder();
    ADD_FAILURE() << "no error raised";
  } catch (const EProgramFolderError& e) {
    EXPECT_EQ(e.Message(), "Cannot find the program folder: No such file or directory");
  }
  ::testing::internal::CaptureStderr();
  std::string told;  // for a program whose error output nobody sees
  EXPECT_FALSE(CheckProgramFolderAtStart("Taskgen", [&](const std::string& text) { told = text; }));
  EXPECT_EQ(told, std::string("Cannot find the program folder: No such file or directory") + ".\nIts settings and files live next to the program; without that "
                       "folder it does not start.");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "Taskgen: Cannot find the program folder: No such file or directory.\n"
            "Its settings and files live next to the program; without that folder it does not "
            "start.\n");

  ASSERT_EQ(::symlink("/opt/tools/taskgen", (dir / "exe").c_str()), 0);
  SetProgramLinkForTesting(dir / "exe");
  EXPECT_EQ(FindProgramFolder(), "/opt/tools/");
  ::testing::internal::CaptureStderr();
  EXPECT_TRUE(CheckProgramFolderAtStart("Taskgen"));
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  SetProgramLinkForTesting("");
  EXPECT_TRUE(FindProgramFolder().has_value());
}

TEST(SysErrorMessage, HasNoTrailingFullStop) {
  EXPECT_EQ(SysErrorMessage(ENOENT), "No such file or directory");
  EXPECT_EQ(ExtractFilePath("/a/b/c.txt"), "/a/b/");
  EXPECT_EQ(ExtractFilePath("c.txt"), "");
}

// Named temporary files only (as on a file system without unnamed ones)
// for the length of a test.
class NamedTempFilesOnly {
 public:
  explicit NamedTempFilesOnly(bool named) { UseNamedTempFilesOnly(named); }
  ~NamedTempFilesOnly() { UseNamedTempFilesOnly(false); }
};

// A process that dies in the middle of a write (here it ends at once, as
// a kill would end it) leaves the old file whole. An unnamed temporary
// file leaves nothing at all; a named one is removed by the next write.
TEST(ReplaceFileWhole, AWriterThatDiesMidWriteLeavesTheOldFileAndNoLeftoverForLong) {
  for (const bool named : {false, true}) {
    NamedTempFilesOnly form(named);
    TempFolder dir;
    dir.Write("s.ini", "old");
    const pid_t child = ::fork();
    if (child == 0) {
      ReplacementFile file;
      if (file.Open(dir / "s.ini") != 0 || file.Write("half", 4) != 0) ::_exit(1);
      ::_exit(0);  // no destructor, no clean-up: as after a kill
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << named;
    EXPECT_EQ(ReadFile(dir / "s.ini"), "old") << named;
    EXPECT_EQ(EntriesIn(dir.Path()), named ? 2u : 1u) << named;
    ASSERT_EQ(ReplaceFileWhole(dir / "s.ini", "new"), 0) << named;
    EXPECT_EQ(ReadFile(dir / "s.ini"), "new") << named;
    EXPECT_EQ(EntriesIn(dir.Path()), 1u) << named;
  }
}

// Several programs writing one file at once (two windows saving one quest,
// two starts rewriting one settings file): every write succeeds, and a
// reader meanwhile always finds one whole version. Real processes, with
// unnamed temporary files and with named ones.
TEST(ReplaceFileWhole, SeveralProcessesWritingOneFileAllSucceedAndItStaysWhole) {
  for (const bool named : {false, true}) {
    TempFolder dir;
    const std::string target = dir / "s.ini";
    dir.Write("s.ini", testing::WholeVersion('o', 0));
    std::vector<pid_t> writers;
    for (const char* letter : {"a", "b", "c"}) {
      std::vector<std::string> args = {REPLACE_LOOP_EXE, target, letter, "200"};
      if (named) args.push_back("named");
      std::vector<char*> argv;
      for (std::string& arg : args) argv.push_back(arg.data());
      argv.push_back(nullptr);
      pid_t pid = 0;
      ASSERT_EQ(::posix_spawn(&pid, REPLACE_LOOP_EXE, nullptr, nullptr, argv.data(), environ), 0);
      writers.push_back(pid);
    }
    size_t reads = 0, torn = 0;
    std::vector<int> failures;
    while (failures.size() < writers.size()) {
      std::string content;
      ASSERT_EQ(ReadWholeFile(target, content), 0) << named;
      ++reads;
      if (!testing::IsWholeVersion(content)) ++torn;
      for (pid_t& pid : writers) {
        int status = 0;
        if (pid > 0 && ::waitpid(pid, &status, WNOHANG) == pid) {
          failures.push_back(WIFEXITED(status) ? WEXITSTATUS(status) : -1);
          pid = 0;
        }
      }
    }
    for (const int failed : failures) EXPECT_EQ(failed, 0) << "failed writes of one writer, named: " << named;
    EXPECT_EQ(torn, 0u) << "of " << reads << " reads, named: " << named;
    EXPECT_EQ(EntriesIn(dir.Path()), 1u) << named;
  }
}

}  // namespace
}  // namespace platform
