// A tool's start-up on Windows (platform/controls/start_up.h): checks the
// program folder, sets up the application object (title, the real prompts,
// processing of pending messages), creates the main form on the Win32 face
// and runs the message loop until it is closed. An error that escapes
// start-up is shown in the error display; the program then ends with exit
// code 0, as after a normal close. Without a program folder it ends at once
// with exit code 1. The version is the executable's version resource.
#include "platform/app/application.h"
#include "platform/controls/form.h"
#include "platform/controls/start_up.h"
#include "platform/file_io/program_folder.h"
#include "platform/win32ui/win32_face.h"
#include "platform/win32ui/win32_prompts.h"

namespace platform {

int RunApplication(int, char**, const std::string& title, const std::string&,
                   const std::function<std::unique_ptr<TForm>()>& create_main_form) {
  if (!CheckProgramFolderAtStart(title)) return 1;
  Win32Prompts prompts;
  TApplication& app = Application();
  app.SetTitle(title);
  app.SetPrompts(&prompts);
  Win32Face face;

  std::unique_ptr<TForm> window;
  RunHandler([&] {
    window = create_main_form();
    face.Run(*window);
  });
  window.reset();
  app.SetPrompts(nullptr);
  return 0;
}

}  // namespace platform
