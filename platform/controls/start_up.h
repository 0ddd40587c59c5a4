#pragma once
// A tool's start-up on the face of its system: sets up the window system
// and the application object (title, real prompts, processing of pending
// messages), creates the main form, runs the message loop until the form is
// closed, and gives the program's exit code. version is the program's
// version as the system shows it ("" for none). Implemented by the face the
// program is built with (the Qt face on Linux).
#include <functional>
#include <memory>
#include <string>

namespace platform {

class TForm;

int RunApplication(int argc, char** argv, const std::string& title, const std::string& version,
                   const std::function<std::unique_ptr<TForm>()>& create_main_form);

}  // namespace platform
