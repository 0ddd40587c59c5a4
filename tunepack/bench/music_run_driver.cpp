// Drives one whole Create-music run without a window, for timing:
//   tunepack_bench_driver <program folder> <game folder> <faction> <mp3>...
// The program folder must hold lame.exe and oggenc2.exe. At the end the
// driver prints its own processor time (its process only, not the outside
// programs) and its wall time, in milliseconds, to the error output.
//   tunepack_bench_driver --make-wav <path> <seconds> <pitch>
// writes a 44.1 kHz stereo test tone to make the tracks from.
#include <sys/resource.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "platform/app/application.h"
#include "platform/file_io/program_folder.h"
#include "tunepack/music/factions.h"
#include "tunepack/music/music_installer.h"
#include "platform/testing/program_folder_override.h"

namespace {

class QuietGauge : public tunepack::StatusGauge {
 public:
  int Progress() const override { return progress_; }
  void SetProgress(int value) override { progress_ = value < 0 ? 0 : value > 100 ? 100 : value; }
  void SetText(const std::string&) override {}

 private:
  int progress_ = 0;
};

class Tracks : public tunepack::TrackList {
 public:
  std::vector<std::string> paths;
  int Count() const override { return static_cast<int>(paths.size()); }
  std::string Entry(int position) const override { return paths[static_cast<size_t>(position)]; }
};

class OneFaction : public tunepack::FactionBoxes {
 public:
  int faction = -1;
  bool Ticked(int f) const override { return f == faction; }
};

void Put(std::ofstream& out, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xFF));
}

int MakeWav(const std::string& path, double seconds, double pitch) {
  const uint32_t rate = 44100;
  const auto frames = static_cast<uint32_t>(seconds * rate);
  std::ofstream out(path, std::ios::binary);
  out << "RIFF";
  Put(out, 36 + frames * 4, 4);
  out << "WAVEfmt ";
  Put(out, 16, 4), Put(out, 1, 2), Put(out, 2, 2), Put(out, rate, 4), Put(out, rate * 4, 4);
  Put(out, 4, 2), Put(out, 16, 2);
  out << "data";
  Put(out, frames * 4, 4);
  uint32_t noise = 12345;
  for (uint32_t i = 0; i < frames; ++i) {
    noise = noise * 1103515245 + 12345;
    const double t = i * pitch;
    Put(out, static_cast<uint16_t>(static_cast<int16_t>(7000 * std::sin(t) + (noise >> 20) % 600)), 2);
    Put(out, static_cast<uint16_t>(static_cast<int16_t>(6000 * std::sin(t * 1.26))), 2);
  }
  return out ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 5 && std::string(argv[1]) == "--make-wav") {
    return MakeWav(argv[2], std::atof(argv[3]), std::atof(argv[4]));
  }
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s <program folder> <game folder> <faction> <mp3>...\n", argv[0]);
    return 2;
  }
  const auto start = std::chrono::steady_clock::now();
  std::string folder = argv[1];
  if (folder.back() != '/') folder += '/';
  platform::SetProgramFolderForTesting(folder);

  OneFaction factions;
  for (int f = 0; f < tunepack::kFactionCount; ++f) {
    if (tunepack::kFactionFolders[static_cast<size_t>(f)] == argv[3]) factions.faction = f;
  }
  Tracks tracks;
  for (int i = 4; i < argc; ++i) tracks.paths.push_back(argv[i]);

  QuietGauge gauge;
  tunepack::HiddenProgramRunner runner;
  tunepack::MusicInstaller installer(gauge, tracks, factions, runner);
  installer.GameDir = argv[2];
  platform::RunHandler([&] { installer.CreateMusic(); });

  const double wall =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  struct rusage self {};
  ::getrusage(RUSAGE_SELF, &self);
  const double user = self.ru_utime.tv_sec * 1000.0 + self.ru_utime.tv_usec / 1000.0;
  const double sys = self.ru_stime.tv_sec * 1000.0 + self.ru_stime.tv_usec / 1000.0;
  std::fprintf(stderr, "own cpu %.2f ms (user %.2f, system %.2f), wall %.1f ms, own cpu share %.3f %%\n",
               user + sys, user, sys, wall, 100.0 * (user + sys) / wall);
  return 0;
}
