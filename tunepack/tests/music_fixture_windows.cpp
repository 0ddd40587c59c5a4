// The fake outside programs of the music tests on Windows: copies of the
// stand-in program, steered by action files beside them.
#include <windows.h>

#include <stdexcept>

#include "platform/testing/live_processes.h"
#include "platform/testing/temp_folder.h"
#include "platform/text/utf16_windows.h"
#include "tunepack/tests/music_fixture.h"

namespace tunepack::testing {
namespace {

// The stand-in, built beside the test program.
std::wstring StandIn() {
  wchar_t buffer[MAX_PATH * 4];
  const std::wstring self(buffer, ::GetModuleFileNameW(nullptr, buffer, MAX_PATH * 4));
  return self.substr(0, self.find_last_of(L'\\') + 1) + L"tunepack_standin.exe";
}

void WriteFile(const std::string& path, const std::string& bytes) {
  HANDLE h = ::CreateFileW(platform::Utf8ToUtf16(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) throw std::runtime_error("cannot write " + path);
  DWORD written = 0;
  ::WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  ::CloseHandle(h);
}

void Place(const std::string& folder, const std::string& name, const std::string& before,
           const std::string& after) {
  const std::wstring target = platform::Utf8ToUtf16(folder + name);
  if (!::CopyFileW(StandIn().c_str(), target.c_str(), FALSE)) {
    throw std::runtime_error("cannot copy the stand-in to " + folder + name);
  }
  WriteFile(folder + name + ".before", before);
  WriteFile(folder + name + ".after", after);
}

std::string Hex(const std::string& bytes) {
  static const char digits[] = "0123456789abcdef";
  std::string hex;
  for (const unsigned char c : bytes) {
    hex += digits[c >> 4];
    hex += digits[c & 15];
  }
  return hex;
}

}  // namespace

void WriteFakeDecoder(const std::string& folder, const std::string& before) {
  Place(folder, "lame.exe", before, "");
}

void WriteFakeEncoder(const std::string& folder, const std::string& before, const std::string& after) {
  Place(folder, "oggenc2.exe", before, after);
}

std::string Finish(int code) { return "finish " + std::to_string(code) + "\n"; }

std::string ForTrack(int n, const std::string& action) {
  std::string lines;
  size_t start = 0;
  while (start < action.size()) {
    size_t end = action.find('\n', start);
    if (end == std::string::npos) end = action.size();
    lines += "track " + std::to_string(n) + " " + action.substr(start, end - start) + "\n";
    start = end + 1;
  }
  return lines;
}

std::string WriteBytes(const std::string& file, const std::string& bytes) {
  return "write " + file + " " + Hex(bytes) + "\n";
}

std::string AppendBytes(const std::string& file, const std::string& bytes) {
  return "append " + file + " " + Hex(bytes) + "\n";
}

std::string Head(const std::string& from, const std::string& to, int count) {
  return "head " + from + " " + to + " " + std::to_string(count) + "\n";
}

std::string SetDate(const std::string& file, const std::string& stamp) { return "date " + file + " " + stamp + "\n"; }

std::string RecordPid() { return "pid\n"; }

std::string Pause(int ms) { return "sleep " + std::to_string(ms) + "\n"; }

std::string AwaitStarts(const std::string& program, int count) {
  return "await " + program + " " + std::to_string(count) + "\n";
}

std::string Linger() { return "linger\n"; }

std::string AwaitPids(int count) { return "pids " + std::to_string(count) + "\n"; }

std::string HoldUntil(const std::string& name) { return "until " + name + "\n"; }

std::vector<int> LiveProcesses(const std::string& folder) {
  return platform::testing::LiveProcesses(folder + "pids");
}

}  // namespace tunepack::testing
