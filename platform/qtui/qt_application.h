#pragma once
// Start-up of a tool: sets up the Qt application and the application
// object (title, real prompts, processing of pending messages), creates the
// main window on the Qt face, runs the message loop until it is closed. An error that
// escapes start-up is shown in the error display; the program then ends
// with exit code 0, as after a normal close. Without a display, or when the
// window system cannot be reached, it says so and ends with exit code 1
// instead of crashing; so it does, before anything else, when the program
// folder cannot be found (platform/file_io/program_folder.h).
#include <functional>
#include <memory>
#include <string>

namespace platform {

class TForm;

int RunQtApplication(int argc, char** argv, const std::string& title,
                     const std::function<std::unique_ptr<TForm>()>& create_main_window,
                     bool one_copy = false);

// True when a window system can be reached (or a platform was chosen).
bool DisplayAvailable();

}  // namespace platform
