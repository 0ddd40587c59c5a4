#pragma once
// Start-up of a tool on Windows: checks the program folder, sets up the
// application object (title, the real prompts, processing of pending
// messages), creates the main window on the Win32 face and runs the message
// loop until it is closed. An error that escapes start-up is shown in the
// error display; the program then ends with exit code 0, as after a normal
// close. Without a program folder it ends at once with exit code 1.
#include <functional>
#include <memory>
#include <string>

namespace platform {

class TForm;

int RunWin32Application(const std::string& title, const std::function<std::unique_ptr<TForm>()>& create_main_window);

}  // namespace platform
