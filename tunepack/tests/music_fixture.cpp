#include "tunepack/tests/music_fixture.h"

#include <cstdint>
#include <cstdio>
#include <sstream>

#include "platform/file_io/path_delim.h"
#include "platform/testing/program_folder_override.h"
#include "platform/testing/application_reset.h"

namespace tunepack::testing {
namespace {

void Put32(std::string& s, uint32_t v) {
  for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
}

}  // namespace

std::string FakeWav(const std::string& content) {
  std::string wav = "RIFF";
  Put32(wav, static_cast<uint32_t>(36 + content.size()));
  wav += "WAVEfmt ";
  Put32(wav, 16);
  wav += std::string("\1\0\1\0", 4);
  Put32(wav, 44100);
  Put32(wav, 88200);
  wav += std::string("\2\0\x10\0", 4);
  wav += "data";
  Put32(wav, static_cast<uint32_t>(content.size()));
  return wav + content;
}

std::string FakeOgg(const std::string& content) {
  std::string ogg("OggS\0\6", 6);
  ogg += std::string(20, '\0');
  ogg += '\1';
  ogg += static_cast<char>(content.size());
  return ogg + content;
}

std::set<std::string> Tree(const std::string& root) {
  namespace fs = std::filesystem;
  std::set<std::string> files;
  if (!fs::is_directory(NativePath(root))) return files;
  for (const auto& e : fs::recursive_directory_iterator(NativePath(root))) {
    if (!e.is_regular_file()) continue;
    const std::u8string relative = fs::relative(e.path(), NativePath(root)).generic_u8string();
    files.insert(std::string(reinterpret_cast<const char*>(relative.data()), relative.size()));
  }
  return files;
}

std::set<std::string> Installed(const std::string& voice, const std::string& faction, int from, int to) {
  std::set<std::string> files;
  for (int n = from; n <= to; ++n) {
    files.insert("gamedata/sounds/characters_voice/" + voice + "/" + faction + "/music/guitar_" +
                 std::to_string(n) + ".ogg");
  }
  return files;
}

std::set<std::string> Join(std::initializer_list<std::set<std::string>> sets) {
  std::set<std::string> all;
  for (const auto& s : sets) all.insert(s.begin(), s.end());
  return all;
}

std::vector<Event> Events(const std::string& folder) {
  std::istringstream in(platform::testing::ReadFile(folder + "events.log"));
  std::vector<Event> events;
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::string what, program;
    int n = 0;
    words >> what >> program >> n;
    events.push_back({what == "start", program, n});
  }
  return events;
}

int Find(const std::vector<Event>& events, bool start, const std::string& program, int n) {
  for (size_t i = 0; i < events.size(); ++i) {
    if (events[i].start == start && events[i].program == program && events[i].n == n) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

MusicTest::MusicTest() {
  // A blank, Cyrillic letters and letters outside 1251 in its name.
  root_.MakeDir(kProgramFolderName);
  folder_ = root_ / kProgramFolderName + platform::kPathDelim;
  platform::SetProgramFolderForTesting(folder_);
  platform::Application().SetProcessMessages(nullptr);
  game_.MakeDir("game");
  installer.GameDir = Game();
}

MusicTest::~MusicTest() {
  platform::SetProgramFolderForTesting("");
  platform::testing::ResetApplication();
}

void MusicTest::InstallFakePrograms() {
  WriteFakeDecoder(folder_);
  WriteFakeEncoder(folder_);
}

std::vector<std::string> MusicTest::Calls() const {
  std::istringstream in(platform::testing::ReadFile(folder_ + "calls.log"));
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string MusicTest::Mp3(const std::string& name, const std::string& content) {
  sources_.Write(name, FakeWav(content));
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
