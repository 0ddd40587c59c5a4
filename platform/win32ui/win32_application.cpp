#include "platform/win32ui/win32_application.h"

#include "platform/app/application.h"
#include "platform/controls/form.h"
#include "platform/file_io/program_folder.h"
#include "platform/win32ui/win32_face.h"
#include "platform/win32ui/win32_prompts.h"

namespace platform {

int RunWin32Application(const std::string& title,
                        const std::function<std::unique_ptr<TForm>()>& create_main_window) {
  if (!CheckProgramFolderAtStart(title)) return 1;
  Win32Prompts prompts;
  TApplication& app = Application();
  app.SetTitle(title);
  app.SetPrompts(&prompts);
  Win32Face face;

  std::unique_ptr<TForm> window;
  RunHandler([&] {
    window = create_main_window();
    face.Run(*window);
  });
  window.reset();
  app.SetPrompts(nullptr);
  return 0;
}

}  // namespace platform
