#include "platform/controls/start_up_steps.h"

#include "platform/app/application.h"
#include "platform/controls/face.h"
#include "platform/controls/form.h"
#include "platform/file_io/program_folder.h"

namespace platform {

StartArguments SplitArguments(const std::vector<std::string>& arguments) {
  StartArguments split;
  bool options_end = false;
  for (const std::string& argument : arguments) {
    if (!options_end && argument == "--") {
      options_end = true;
    } else if (!options_end && argument.size() > 1 && argument[0] == '-') {
      split.options_left_out.push_back(argument);
    } else {
      split.files.push_back(argument);
    }
  }
  return split;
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
