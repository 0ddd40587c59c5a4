// The outside programs of the music tests on Windows: one program that acts
// as the decoder when it is called lame.exe and as the encoder when it is
// called oggenc2.exe, like the shell fakes of the Linux tests.
//
// It appends its name and arguments to calls.log in its own folder (one
// line, arguments between < and >) and "start <name> <n> <time>" and
// "end <name> <n> <time>" to events.log, n being the track number. The
// decoder copies its MP3 (a small WAV in the tests) to its last argument
// and fails for one that holds "BAD"; the encoder writes the one-page Ogg
// stream of its input's sound next to it with ".ogg".
//
// "<own name>.before" and "<own name>.after" beside it hold actions run
// after the start is recorded and (the encoder's) once its output is
// written, one a line:
//   finish <code>                   record the end and exit with code
//   track <n> <action>              the action, for track n only
//   write|append <file> <hex bytes> file: mp3, wav or ogg
//   head <from> <to> <count>        to becomes the first count bytes of from
//   date <file> <YYYYMMDDhhmm.ss>   the file's write time, in local time
//   await <program> <count>         until count such programs have started (5 s at most)
//   pid                             appends the process id to pids
//   pids <count>                    until pids holds count ids (5 s at most)
//   linger                          as pid, with a child that waits 20 s; waits for
//                                   it and leaves survived.<n> if not ended first
//   until <file>                    until the test makes file beside it (60 s at most)
//   sleep <ms>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/testing/lingering_child.h"
#include "platform/text/utf16_windows.h"

#include <windows.h>

namespace {

std::string Utf8(const std::wstring& text) { return platform::Utf16ToUtf8(text); }
std::wstring Wide(const std::string& text) { return platform::Utf8ToUtf16(text); }

std::string Read(const std::string& path) {
  std::ifstream in(std::filesystem::path(Wide(path)), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool Put(const std::string& path, const std::string& bytes, bool append = false) {
  std::ofstream out(std::filesystem::path(Wide(path)), std::ios::binary | (append ? std::ios::app : std::ios::trunc));
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

// One line added whole, so that programs running at once do not mix or
// lose lines: a writer holds the file for itself while it appends.
void AppendLine(const std::string& path, const std::string& line) {
  HANDLE h = INVALID_HANDLE_VALUE;
  for (int i = 0; i < 5000; ++i) {
    h = ::CreateFileW(Wide(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_ALWAYS,
                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h != INVALID_HANDLE_VALUE || ::GetLastError() != ERROR_SHARING_VIOLATION) break;
    ::Sleep(1);
  }
  if (h == INVALID_HANDLE_VALUE) return;
  const std::string text = line + "\n";
  ::SetFilePointer(h, 0, nullptr, FILE_END);
  DWORD written = 0;
  ::WriteFile(h, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
  ::CloseHandle(h);
}

std::string Hex(const std::string& hex) {
  std::string bytes;
  for (size_t i = 0; i + 1 < hex.size(); i += 2) {
    bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
  }
  return bytes;
}

class Program {
 public:
  explicit Program(std::vector<std::wstring> argv) : argv_(std::move(argv)) {
    wchar_t buffer[MAX_PATH * 4];
    const std::wstring self(buffer, ::GetModuleFileNameW(nullptr, buffer, MAX_PATH * 4));
    const size_t slash = self.find_last_of(L'\\');
    folder_ = Utf8(self.substr(0, slash + 1));
    name_ = Utf8(self.substr(slash + 1));
    for (char& c : name_) c = static_cast<char>(::tolower(static_cast<unsigned char>(c)));
    const std::string last = argv_.size() > 1 ? Utf8(argv_.back()) : std::string();
    decoder_ = name_ == "lame.exe";
    wav_ = decoder_ ? (argv_.size() > 4 ? Utf8(argv_[4]) : std::string()) : last;
    mp3_ = decoder_ && argv_.size() > 3 ? Utf8(argv_[3]) : std::string();
    ogg_ = wav_.size() > 4 ? wav_.substr(0, wav_.size() - 4) + ".ogg" : wav_ + ".ogg";
    const size_t at = wav_.rfind("guitar_");
    n_ = at == std::string::npos ? "0" : wav_.substr(at + 7, wav_.size() - at - 7 - 4);
  }

  int Run() {
    std::string line = name_;
    for (size_t i = 1; i < argv_.size(); ++i) line += " <" + Utf8(argv_[i]) + ">";
    AppendLine(folder_ + "calls.log", line);
    Event("start");
    Actions(name_ + ".before");
    if (decoder_) {
      const std::string mp3 = Read(mp3_);
      if (mp3.find("BAD") != std::string::npos) Finish(1);
      if (!Put(wav_, mp3)) Finish(1);
    } else {
      const DWORD attributes = ::GetFileAttributesW(Wide(wav_).c_str());
      if (attributes == INVALID_FILE_ATTRIBUTES) Finish(1);
      const std::string wav = Read(wav_);
      if (wav.size() < 44 || wav.size() - 44 >= 255) Finish(3);
      std::string ogg("OggS\0\6", 6);
      ogg += std::string(20, '\0');
      ogg += '\1';
      ogg += static_cast<char>(wav.size() - 44);
      ogg += wav.substr(44);
      if (!Put(ogg_, ogg)) Finish(1);
      Actions(name_ + ".after");
    }
    Finish(0);
  }

 private:
  void Event(const std::string& what) {
    FILETIME now;
    ::GetSystemTimePreciseAsFileTime(&now);
    const unsigned long long t = (static_cast<unsigned long long>(now.dwHighDateTime) << 32) | now.dwLowDateTime;
    AppendLine(folder_ + "events.log", what + " " + name_ + " " + n_ + " " + std::to_string(t * 100));
  }

  [[noreturn]] void Finish(int code) {
    Event("end");
    ::ExitProcess(static_cast<UINT>(code));
  }

  std::string File(const std::string& which) const {
    return which == "mp3" ? mp3_ : which == "ogg" ? ogg_ : wav_;
  }

  void Actions(const std::string& control) {
    std::istringstream lines(Read(folder_ + control));
    for (std::string line; std::getline(lines, line);) Act(line);
  }

  void Act(const std::string& line) {
    std::istringstream words(line);
    std::string verb;
    words >> verb;
    if (verb == "track") {
      std::string n;
      words >> n;
      std::string rest;
      std::getline(words, rest);
      if (n == n_) Act(rest);
    } else if (verb == "finish") {
      int code = 0;
      words >> code;
      Finish(code);
    } else if (verb == "write" || verb == "append") {
      std::string file, hex;
      words >> file >> hex;
      Put(File(file), Hex(hex), verb == "append");
    } else if (verb == "head") {
      std::string from, to;
      size_t count = 0;
      words >> from >> to >> count;
      Put(File(to), Read(File(from)).substr(0, count));
    } else if (verb == "date") {
      std::string file, stamp;
      words >> file >> stamp;
      SetDate(File(file), stamp);
    } else if (verb == "await") {
      std::string program;
      int count = 0;
      words >> program >> count;
      for (int i = 0; i < 500 && Starts(program) < count; ++i) ::Sleep(10);
    } else if (verb == "pids") {
      size_t count = 0;
      words >> count;
      for (int i = 0; i < 500 && Lines(folder_ + "pids") < count; ++i) ::Sleep(10);
    } else if (verb == "pid") {
      AppendLine(folder_ + "pids", std::to_string(::GetCurrentProcessId()));
    } else if (verb == "linger") {
      Linger();
    } else if (verb == "until") {
      std::string file;
      words >> file;
      for (int i = 0; i < 6000 && !std::filesystem::exists(std::filesystem::path(Wide(folder_ + file))); ++i)
        ::Sleep(10);
    } else if (verb == "sleep") {
      int ms = 0;
      words >> ms;
      ::Sleep(static_cast<DWORD>(ms));
    }
  }

  static size_t Lines(const std::string& path) {
    std::istringstream lines(Read(path));
    size_t count = 0;
    for (std::string line; std::getline(lines, line);) ++count;
    return count;
  }

  int Starts(const std::string& program) const {
    std::istringstream lines(Read(folder_ + "events.log"));
    int count = 0;
    for (std::string line; std::getline(lines, line);) {
      if (line.rfind("start " + program + " ", 0) == 0) ++count;
    }
    return count;
  }

  void SetDate(const std::string& path, const std::string& stamp) {
    SYSTEMTIME local{};
    local.wYear = static_cast<WORD>(std::stoi(stamp.substr(0, 4)));
    local.wMonth = static_cast<WORD>(std::stoi(stamp.substr(4, 2)));
    local.wDay = static_cast<WORD>(std::stoi(stamp.substr(6, 2)));
    local.wHour = static_cast<WORD>(std::stoi(stamp.substr(8, 2)));
    local.wMinute = static_cast<WORD>(std::stoi(stamp.substr(10, 2)));
    local.wSecond = static_cast<WORD>(std::stoi(stamp.substr(13, 2)));
    SYSTEMTIME utc{};
    FILETIME time{};
    if (!::TzSpecificLocalTimeToSystemTime(nullptr, &local, &utc) || !::SystemTimeToFileTime(&utc, &time)) return;
    HANDLE h = ::CreateFileW(Wide(path).c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE,
                             nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return;
    ::SetFileTime(h, nullptr, nullptr, &time);
    ::CloseHandle(h);
  }

  void Linger() {
    platform::testing::StartLingeringChildAndWait(
        [this](unsigned long pid) { AppendLine(folder_ + "pids", std::to_string(pid)); });
    Put(folder_ + "survived." + n_, "");
  }

  std::vector<std::wstring> argv_;
  std::string folder_, name_, mp3_, wav_, ogg_, n_;
  bool decoder_ = false;
};

}  // namespace

// The C runtime splits the command line, as in the encoders' own Windows
// builds; without shell32 a start under Wine takes a good part less.
int wmain(int argc, wchar_t** argv) {
  std::vector<std::wstring> args(argv, argv + argc);
  if (platform::testing::WasLingeringChild(args)) return 0;
  return Program(std::move(args)).Run();
}
