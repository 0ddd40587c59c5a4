#include "tunepack/tests/music_fixture.h"

#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace tunepack::testing {

void WriteScript(const std::string& path, const std::string& body) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << "#!/bin/sh\n" << body;
  out.close();
  ::chmod(path.c_str(), 0755);
}

MusicTest::MusicTest() {
  root_.MakeDir("prog dir");
  folder_ = root_ / "prog dir/";
  platform::SetProgramFolderForTesting(folder_);
  platform::Application().SetProcessMessages(nullptr);
  game_.MakeDir("game");
  installer.GameDir = Game();
}

MusicTest::~MusicTest() {
  platform::SetProgramFolderForTesting("");
  platform::Application().ResetForTesting();
}

void MusicTest::InstallFakePrograms() {
  const std::string log = folder_ + "calls.log";
  const std::string record = "{ printf '%s' \"$(basename \"$0\")\"; for a in \"$@\"; do printf ' <%s>' \"$a\"; "
                             "done; echo; } >> '" + log + "'\n";
  WriteScript(folder_ + "lame.exe", record +
                                        "if grep -q BAD \"$3\"; then exit 1; fi\n"
                                        "cat \"$3\" > \"$4\"\n");
  WriteScript(folder_ + "oggenc2.exe", record +
                                           "for last; do :; done\n"
                                           "{ printf 'OGG:'; cat \"$last\"; } > \"${last%.wav}.ogg\"\n");
}

std::vector<std::string> MusicTest::Calls() const {
  std::ifstream in(folder_ + "calls.log");
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string MusicTest::Mp3(const std::string& name, const std::string& content) {
  sources_.Write(name, content);
  return sources_ / name;
}

std::vector<std::string> MusicTest::Mp3s(int count) {
  std::vector<std::string> paths;
  for (int i = 1; i <= count; ++i) {
    paths.push_back(Mp3("track " + std::to_string(i) + ".mp3", "mp3 #" + std::to_string(i)));
  }
  return paths;
}

}  // namespace tunepack::testing
