// tunepack: installs the user's MP3 tracks as guitar music for factions of
// S.T.A.L.K.E.R.
#include <memory>

#include "platform/controls/start_up.h"
#include "tunepack/window/form1.h"

int main(int argc, char** argv) {
  // One tunepack per program folder: the copies would share its temporary
  // track files.
  return platform::RunApplication(argc, argv, "Tunepack", "1.1.2.2",
                                  [] { return std::make_unique<tunepack::TForm1>(); },
                                  /*one_copy_per_program_folder=*/true);
}
