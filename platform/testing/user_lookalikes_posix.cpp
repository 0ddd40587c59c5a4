#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <stdexcept>

#include "platform/file_io/temp_name.h"
#include "platform/testing/temp_folder.h"
#include "platform/testing/user_lookalikes.h"

namespace platform::testing {

// A child process keeps one file under an flock lock and another under an
// fcntl lock, as another program of the user's would, until it is ended.
struct UserLookalikes::Held {
  pid_t locker = -1;
  std::string flocked, fcntl_locked, link, link_target, pipe, second_name, foreign;
  ~Held() {
    if (locker <= 0) return;
    ::kill(locker, SIGKILL);
    ::waitpid(locker, nullptr, 0);
  }
};

void UserLookalikes::WriteUserFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
  if (!out) throw std::runtime_error("cannot write " + path);
}

void UserLookalikes::MakeUserFolder(const std::string& path) {
  if (::mkdir(path.c_str(), 0755) != 0) throw std::runtime_error("cannot make " + path);
}

void UserLookalikes::PlantSystemOnes(const std::string& folder, const std::string& name) {
  held_ = std::make_shared<Held>();
  Held& h = *held_;
  auto ours = [&](std::uint32_t n) { return folder + TempNameFor(name, n); };
  auto plant = [&](const std::string& path) {
    files_.emplace_back(path, "the user's locked file");
    WriteUserFile(path, files_.back().second);
    return path;
  };
  h.flocked = plant(ours(0x5eed0101));
  h.fcntl_locked = plant(ours(0x5eed0102));

  // A link of exactly our form to a file of the user's.
  h.link_target = folder + "notes.txt";
  h.link = ours(0x5eed0103);
  files_.emplace_back(h.link_target, "the user's notes");
  WriteUserFile(h.link_target, files_.back().second);
  if (::symlink("notes.txt", h.link.c_str()) != 0) throw std::runtime_error("cannot link " + h.link);
  // A second name of a file of the user's.
  h.second_name = ours(0x5eed0104);
  if (::link(h.link_target.c_str(), h.second_name.c_str()) != 0) throw std::runtime_error("cannot link");
  files_.emplace_back(h.second_name, files_.back().second);
  // A pipe.
  h.pipe = ours(0x5eed0105);
  if (::mkfifo(h.pipe.c_str(), 0644) != 0) throw std::runtime_error("cannot make " + h.pipe);
  // A file of another user's, where the tests may make one.
  if (::geteuid() == 0) {
    h.foreign = plant(ours(0x5eed0106));
    if (::chown(h.foreign.c_str(), 65534, 65534) != 0) throw std::runtime_error("cannot chown");
  }

  int ready[2];
  if (::pipe2(ready, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
  h.locker = ::fork();
  if (h.locker == 0) {
    ::close(ready[0]);
    const int a = ::open(h.flocked.c_str(), O_RDWR);
    const int b = ::open(h.fcntl_locked.c_str(), O_RDWR);
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    const char ok = a >= 0 && b >= 0 && ::flock(a, LOCK_EX) == 0 && ::fcntl(b, F_SETLK, &lock) == 0 ? 'y' : 'n';
    if (::write(ready[1], &ok, 1) != 1) ::_exit(1);
    for (;;) ::pause();
  }
  ::close(ready[1]);
  char ok = 'n';
  const bool told = ::read(ready[0], &ok, 1) == 1;
  ::close(ready[0]);
  if (!told || ok != 'y') throw std::runtime_error("the locking process did not lock");
}

void UserLookalikes::ExpectSystemOnesIntact(const std::string& after) const {
  const Held& h = *held_;
  char text[64] = {};
  EXPECT_EQ(::readlink(h.link.c_str(), text, sizeof text - 1), 9) << h.link << " after " << after;
  EXPECT_STREQ(text, "notes.txt") << h.link << " after " << after;
  struct stat st {};
  EXPECT_TRUE(::lstat(h.pipe.c_str(), &st) == 0 && S_ISFIFO(st.st_mode)) << h.pipe << " after " << after;
}

}  // namespace platform::testing
