#pragma once
// INI files read and written the way the Windows profile functions do.
//
// Reading: section and key names compare without regard to case; blanks
// (bytes of value 32 or below) around names and values are trimmed; quotes
// are kept, so a written value reads back unchanged; the first matching
// section and key win; a value passes through a 2048-byte buffer, so at most
// 2047 bytes of it (or of the default) come back, and it ends at its first
// NUL byte, as the Windows profile functions end it. A key that is present with
// an empty value gives the empty text, not the default. A file that cannot
// be read gives the default. The default comes back without its trailing
// blanks (spaces), as Windows cuts them.
//
// Writing: the key's line is replaced where it stands; a missing key is
// added at the end of its section, a missing section at the end of the
// file; all other lines stay byte for byte. The written lines end in CR LF.
// A new file is the section head and the key=value line. The file is
// replaced whole (a temporary file beside it, then a rename), so a failed
// write leaves it as it was; an existing file that cannot be read is not
// written.
//
// Section, key and value are 1251 text; the path is in the system's encoding.
// A file that begins with the UTF-16 LE mark (Notepad's "Unicode") is read
// and written as UTF-16 LE, one that begins with the UTF-8 mark as UTF-8:
// its names and values are converted to and from 1251 (a character 1251
// cannot hold reads by the rule of FitTo1251 in platform/text/cp1251.h: é
// as e, 中 as "?"), and the lines that are not written keep every
// character. A file without a mark is 1251, unless the reader guesses
// UTF-8 (below).
#include <string>
#include <string_view>

namespace platform {

inline constexpr size_t kProfileBufferSize = 2048;

// How a reader takes a file without a mark: as 1251, or as UTF-8 when it
// is well-formed UTF-8 holding bytes above 127 (what a Linux editor saves;
// a Russian 1251 text is practically never well-formed UTF-8). The guess
// is for files the program only reads: a writer keeps 1251.
enum class ProfileGuess { k1251, kUtf8WhenWellFormed };

std::string ReadProfileString(const std::string& path, std::string_view section,
                              std::string_view key, std::string_view default_value,
                              ProfileGuess guess = ProfileGuess::k1251);

// Returns 0, or the errno value that kept the file from being written.
int WriteProfileString(const std::string& path, std::string_view section,
                       std::string_view key, std::string_view value);

// The INI file object: the same operations, with a write failure raised as
// EIniFileException "Unable to write to <path>".
class TIniFile {
 public:
  explicit TIniFile(std::string path) : path_(std::move(path)) {}
  const std::string& FileName() const { return path_; }

  std::string ReadString(std::string_view section, std::string_view key,
                         std::string_view default_value) const;
  void WriteString(std::string_view section, std::string_view key, std::string_view value);

 private:
  std::string path_;
};

}  // namespace platform
