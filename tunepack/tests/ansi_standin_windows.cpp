// An outside program as many Windows builds of the encoders are written:
// a plain main, whose arguments the C runtime has converted to the
// system's ANSI code page, and files opened with fopen on those bytes.
// Called lame.exe it copies its MP3 (a small WAV in the tests) to its last
// argument; called oggenc2.exe it writes the one-page Ogg stream of its
// input's sound next to the input with ".ogg". It ends with 1 when it
// cannot open a file.
#include <cstdio>
#include <cstring>
#include <string>

namespace {

bool Read(const char* path, std::string& bytes) {
  std::FILE* in = std::fopen(path, "rb");
  if (in == nullptr) return false;
  char buffer[4096];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, in)) > 0;) bytes.append(buffer, n);
  std::fclose(in);
  return true;
}

bool Write(const std::string& path, const std::string& bytes) {
  std::FILE* out = std::fopen(path.c_str(), "wb");
  if (out == nullptr) return false;
  const bool whole = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
  return std::fclose(out) == 0 && whole;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  const std::string self = argv[0];
  const bool decoder = self.find("lame") != std::string::npos;
  std::string input;
  if (decoder) {
    if (argc < 5 || !Read(argv[3], input)) return 1;
    return Write(argv[4], input) ? 0 : 1;
  }
  const std::string wav = argv[argc - 1];
  if (!Read(wav.c_str(), input) || input.size() < 44 || input.size() - 44 >= 255) return 1;
  std::string ogg("OggS\0\6", 6);
  ogg += std::string(20, '\0');
  ogg += '\1';
  ogg += static_cast<char>(input.size() - 44);
  ogg += input.substr(44);
  return Write(wav.substr(0, wav.size() - 4) + ".ogg", ogg) ? 0 : 1;
}
