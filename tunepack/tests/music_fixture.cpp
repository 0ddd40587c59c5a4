#include "tunepack/tests/music_fixture.h"

#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/testing/live_processes.h"

namespace tunepack::testing {
namespace {

void Put32(std::string& s, uint32_t v) {
  for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
}

// What both fake programs do first: record the call and its start.
std::string Prelude(const std::string& folder, const std::string& wav_argument) {
  return "log='" + folder.substr(0, folder.size() - 1) +
         "'\n"
         "for last; do :; done\n"
         // One write per line, so that programs running at once do not
         // mix their lines.
         "line=$(basename \"$0\"); for a in \"$@\"; do line=\"$line <$a>\"; done\n"
         "printf '%s\\n' \"$line\" >> \"$log/calls.log\"\n"
         "wav=" + wav_argument +
         "\n"
         "n=${wav##*guitar_}; n=${n%.wav}\n"
         "event() { printf '%s %s %s %s\\n' \"$1\" \"$(basename \"$0\")\" \"$n\" \"$(date +%s%N)\" >> "
         "\"$log/events.log\"; }\n"
         "finish() { event end; exit \"$1\"; }\n"
         "event start\n";
}

}  // namespace

void WriteScript(const std::string& path, const std::string& body) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << "#!/bin/sh\n" << body;
  out.close();
  ::chmod(path.c_str(), 0755);
}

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

void WriteFakeDecoder(const std::string& folder, const std::string& before) {
  WriteScript(folder + "lame.exe", Prelude(folder, "$4") + "mp3=$3\n" + before +
                                       "\nif grep -q BAD \"$mp3\"; then finish 1; fi\n"
                                       "cat \"$mp3\" > \"$wav\" || finish 1\n"
                                       "finish 0\n");
}

void WriteFakeEncoder(const std::string& folder, const std::string& before, const std::string& after) {
  WriteScript(folder + "oggenc2.exe",
              Prelude(folder, "$last") + "ogg=\"${wav%.wav}.ogg\"\n" + before +
                  "\n[ -f \"$wav\" ] || finish 1\n"
                  "len=$(( $(wc -c < \"$wav\") - 44 ))\n"
                  "[ \"$len\" -ge 0 ] && [ \"$len\" -lt 255 ] || finish 3\n"
                  "{ printf 'OggS\\0\\6\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0\\1'; "
                  "printf \"\\\\$(printf %03o \"$len\")\"; tail -c +45 \"$wav\"; } > \"$ogg\" || finish 1\n" +
                  after + "\nfinish 0\n");
}

std::string AwaitStarts(const std::string& program, int count) {
  return "i=0; while [ \"$(grep -c '^start " + program + " ' \"$log/events.log\")\" -lt " +
         std::to_string(count) + " ] && [ $i -lt 500 ]; do sleep 0.01; i=$((i + 1)); done\n";
}

std::string Linger() {
  return "echo $$ >> \"$log/pids\"; sleep 20 & echo $! >> \"$log/pids\"; wait\n"
         "touch \"$log/survived.$n\"\n";
}

std::vector<int> LiveProcesses(const std::string& folder) {
  return platform::testing::LiveProcesses(folder + "pids");
}

std::vector<Event> Events(const std::string& folder) {
  std::ifstream in(folder + "events.log");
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
  WriteFakeDecoder(folder_);
  WriteFakeEncoder(folder_);
}

std::vector<std::string> MusicTest::Calls() const {
  std::ifstream in(folder_ + "calls.log");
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
