// The fake outside programs of the music tests on Linux: shell scripts.
#include <sys/stat.h>

#include <cstdio>
#include <fstream>

#include "platform/testing/live_processes.h"
#include "tunepack/tests/music_fixture.h"

namespace tunepack::testing {
namespace {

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

// printf text that gives bytes exactly: every byte as an octal escape.
std::string Printf(const std::string& bytes) {
  std::string text = "printf '";
  char escape[8];
  for (const unsigned char c : bytes) {
    std::snprintf(escape, sizeof escape, "\\%03o", c);
    text += escape;
  }
  return text + "'";
}

}  // namespace

void WriteScript(const std::string& path, const std::string& body) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << "#!/bin/sh\n" << body;
  out.close();
  ::chmod(path.c_str(), 0755);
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

std::string Finish(int code) { return "finish " + std::to_string(code) + "\n"; }

std::string ForTrack(int n, const std::string& action) {
  return "if [ \"$n\" = " + std::to_string(n) + " ]; then\n" + action + "fi\n";
}

std::string WriteBytes(const std::string& file, const std::string& bytes) {
  return Printf(bytes) + " > \"$" + file + "\"\n";
}

std::string AppendBytes(const std::string& file, const std::string& bytes) {
  return Printf(bytes) + " >> \"$" + file + "\"\n";
}

std::string Head(const std::string& from, const std::string& to, int count) {
  return "head -c " + std::to_string(count) + " \"$" + from + "\" > \"$" + to + ".part\" && mv \"$" + to +
         ".part\" \"$" + to + "\"\n";
}

std::string SetDate(const std::string& file, const std::string& stamp) {
  return "touch -t " + stamp + " \"$" + file + "\"\n";
}

std::string AwaitPids(int count) {
  return "i=0; while [ \"$(cat \"$log/pids\" 2>/dev/null | wc -l)\" -lt " + std::to_string(count) +
         " ] && [ $i -lt 500 ]; do sleep 0.01; i=$((i + 1)); done\n";
}

std::string HoldUntil(const std::string& name) {
  return "i=0; while [ ! -e \"$log/" + name + "\" ] && [ $i -lt 3000 ]; do sleep 0.02; i=$((i + 1)); done\n";
}

std::string Pause(int ms) {
  char seconds[32];
  std::snprintf(seconds, sizeof seconds, "%d.%03d", ms / 1000, ms % 1000);
  return std::string("sleep ") + seconds + "\n";
}

std::string RecordPid() { return "echo $$ >> \"$log/pids\"\n"; }

}  // namespace tunepack::testing
