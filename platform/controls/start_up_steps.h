#pragma once
// The steps of a tool's start-up that are the same on every window system:
// the program-folder check, the window system's own set-up, the
// application object's title and the face's real prompts, the main form
// created and run inside the error display, and the reset afterwards. A
// face's RunApplication (start_up.h) supplies only its native parts.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class Face;
class TForm;

// The window system's part of start-up.
class NativeStartUp {
 public:
  virtual ~NativeStartUp() = default;
  // Sets up the window system and its face. False when it cannot (having
  // said why); the program then ends with exit code 1.
  virtual bool Open() = 0;
  // Valid after Open returned true.
  virtual Face& face() = 0;
  // Why the program does not start (1251), for a window system whose
  // programs have no error output to be seen; the text has gone to the
  // error output already.
  virtual void TellWhyNotStarting(const std::string& /*title*/, const std::string& /*text*/) {}
  // The files the program was started with, as full paths (UTF-8): the
  // files of its SplitArguments. Valid after Open returned true.
  virtual std::vector<std::string> StartFiles() { return {}; }
};

// A program's arguments (after the program name), told apart. The tools
// take no options: before the first "--", an argument that begins with "-"
// (and is more than "-") is an option, left out, and all others are files,
// also one that follows an option ("-style good.qti" names good.qti); the
// first "--" ends the options, so that everything after it is a file ("--"
// and "-odd.qti" included).
struct StartArguments {
  std::vector<std::string> files;
  std::vector<std::string> options_left_out;
};
StartArguments SplitArguments(const std::vector<std::string>& arguments);

// Checks the program folder, opens native, sets the title and the prompts,
// creates the main form, hands it the files the program was started with
// (TForm::SetStartFiles) and runs it on the face until it is closed. An
// error that escapes is shown in the error display. Exit code 0 after the
// run, 1 without a program folder or when native cannot open.
int RunStartUpSteps(const std::string& title, NativeStartUp& native,
                    const std::function<std::unique_ptr<TForm>()>& create_main_form);

}  // namespace platform
