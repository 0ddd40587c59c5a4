// oggenc2.exe: Debian's oggenc with the same arguments. The input is read
// as the WAV file it is, by its header: a "-r" (raw input) would read that
// header as sound and take every input for 44.1 kHz stereo, so it is left
// out if one comes. Every other option is kept, and oggenc writes
// the ".ogg" next to its input, under the input's name.
#include <cstring>

#include "tunepack/launchers/launch.h"

namespace {
bool RawInputOption(const char* arg) { return std::strcmp(arg, "-r") == 0 || std::strcmp(arg, "--raw") == 0; }
}  // namespace

int main(int argc, char** argv) { return tunepack::Launch("oggenc", argc, argv, RawInputOption); }
