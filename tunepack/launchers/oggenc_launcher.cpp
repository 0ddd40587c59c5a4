// oggenc2.exe: Debian's oggenc with the same arguments, except that the
// input is read as the WAV file it is, by its header. "-r" (raw input)
// would read that header as sound and take every input for 44.1 kHz
// stereo, so it is left out. Every other option is kept, and oggenc writes
// the ".ogg" next to its input, under the input's name.
#include <string>
#include <vector>

#include "tunepack/launchers/launch.h"

int main(int argc, char** argv) {
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "-r" || arg == "--raw") continue;
    args.push_back(arg);
  }
  return tunepack::Launch("oggenc", args);
}
