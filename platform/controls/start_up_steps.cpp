#include "platform/controls/start_up_steps.h"

#include "platform/app/application.h"
#include "platform/controls/face.h"
#include "platform/controls/form.h"
#include "platform/file_io/program_folder.h"

#include <algorithm>

namespace platform {

std::vector<std::string> FileArguments(std::vector<std::string> arguments) {
  const auto end_of_options = std::find(arguments.begin(), arguments.end(), "--");
  if (end_of_options != arguments.end()) arguments.erase(end_of_options);
  return arguments;
}

int RunStartUpSteps(const std::string& title, NativeStartUp& native,
                    const std::function<std::unique_ptr<TForm>()>& create_main_form) {
  if (!CheckProgramFolderAtStart(title, [&](const std::string& text) {
        native.TellWhyNotStarting(title, text);
      }))
    return 1;
  if (!native.Open()) return 1;
  TApplication& app = Application();
  app.SetTitle(title);
  app.SetPrompts(&native.face().RealPrompts());

  std::unique_ptr<TForm> window;
  RunHandler([&] {
    window = create_main_form();
    window->SetStartFiles(native.StartFiles());
    native.face().Run(*window);
  });
  window.reset();
  app.SetPrompts(nullptr);
  return 0;
}

}  // namespace platform
