#pragma once
// A tool's start-up on the face of its system: sets up the window system
// and the application object (title, real prompts, processing of pending
// messages), creates the main form, runs the message loop until the form is
// closed, and gives the program's exit code. version is the program's
// version as the system shows it ("" for none). With
// one_copy_per_program_folder, a start while the program runs from the
// same program folder hands its files to that copy and ends with exit code
// 0 (platform/app/one_copy.h); the copy that runs gives them to its main
// form (TForm::FilesHanded) and comes to the front. Implemented by the face the
// program is built with (the Qt face on Linux).
#include <functional>
#include <memory>
#include <string>

namespace platform {

class TForm;

int RunApplication(int argc, char** argv, const std::string& title, const std::string& version,
                   const std::function<std::unique_ptr<TForm>()>& create_main_form,
                   bool one_copy_per_program_folder = false);

}  // namespace platform
