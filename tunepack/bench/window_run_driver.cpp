// Drives one whole Create-music run in the real window, for measuring how
// the window answers meanwhile (see window_ping_bench.sh):
//   tunepack_window_run_driver <mp3>...
// It starts as tunepack does, from its own program folder (which must hold
// lame.exe, oggenc2.exe and a settings.ini naming the game folder), lists
// the tracks, and once the file "go" appears in the program folder ticks
// every faction and presses "Создать музыку". Messages are answered at
// once. On the standard output it prints, on the system's monotonic clock
// in nanoseconds, "run <ns>" when the run starts, "copies <ns>" when the
// copying begins, "end <ns>" when the run is over; then it closes.
#include <QAbstractButton>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <memory>

#include "platform/app/application.h"
#include "platform/app/prompts.h"
#include "platform/controls/start_up.h"
#include "platform/file_io/file_access.h"
#include "platform/file_io/program_folder.h"
#include "platform/qtui/qt_face.h"
#include "platform/testing/qt_widgets.h"
#include "tunepack/music/music_texts.h"
#include "tunepack/window/form1.h"

namespace {

long long Now() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// Closes every message at once; marks the start of the copying.
class Answering : public platform::Prompts {
 public:
  void ShowMessage(const std::string&, const std::string& text) override {
    if (text == tunepack::texts::ConversionDone()) std::printf("copies %lld\n", Now());
  }
  void ShowError(const std::string&, const std::string& text) override {
    std::fprintf(stderr, "error: %s\n", text.c_str());
  }
  bool Ask(const std::string&, const std::string&) override { return false; }
  std::vector<std::string> ChooseFiles(const platform::FileDialogRequest&) override { return {}; }
  std::optional<std::string> ChooseFolder(const std::string&) override { return std::nullopt; }
};

}  // namespace

int main(int argc, char** argv) {
  Answering answering;
  return platform::RunApplication(argc, argv, "Tunepack", "", [&answering] {
    auto form = std::make_unique<tunepack::TForm1>();
    tunepack::TForm1* window = form.get();
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, window, &answering] {
      if (!platform::FileExists(platform::ProgramFolder() + "go")) return;
      poll->stop();
      platform::Application().SetPrompts(&answering);
      static_cast<QAbstractButton*>(platform::QtWidget(window->CheckBox7))->click();
      std::printf("run %lld\n", Now());
      static_cast<QAbstractButton*>(platform::QtWidget(window->Button2))->click();
      std::printf("end %lld\n", Now());
      std::fflush(stdout);
      window->Close();
      poll->deleteLater();
    });
    poll->start(20);
    return form;
  });
}
