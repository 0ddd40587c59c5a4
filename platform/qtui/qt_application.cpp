#include "platform/qtui/qt_application.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "platform/controls/form.h"
#include "platform/controls/start_up.h"
#include "platform/controls/start_up_steps.h"
#include "platform/qtui/qt_face.h"
#include "platform/qtui/qt_translations.h"
#include "platform/text/cp1251.h"

namespace platform {

namespace {

struct Starting {
  std::string title;
  std::string program;
  QtMessageHandler previous = nullptr;
};
Starting& StartingProgram() {
  static Starting starting;
  return starting;
}

void SayNoDisplay(const char* why) {
  std::fprintf(stderr,
               "%s: no display to show the window on (%s).\n"
               "Start it inside a desktop session, or under Xvfb: xvfb-run %s\n",
               Cp1251ToUtf8(StartingProgram().title).c_str(), why,
               StartingProgram().program.c_str());
}

// While Qt connects to the window system: Qt ends the program with an abort
// when no window system can be reached; this says so and ends it with exit
// code 1 instead.
void WhileConnecting(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  StartingProgram().previous(type, context, message);
  if (type != QtFatalMsg) return;
  SayNoDisplay("the window system cannot be reached");
  std::_Exit(1);
}

}  // namespace

bool DisplayAvailable() {
  for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(name);
    if (value && *value) return true;
  }
  return false;
}

namespace {

// The program's icon, which it carries as resources :/program-icon/<size>.png
// (cmake/helpers.cmake, tool_window_icon), becomes the icon of every window
// it shows; a program built without them keeps Qt's own.
void SetProgramIcon() {
  QIcon icon;
  const QDir folder(":/program-icon");
  for (const QString& name : folder.entryList({"*.png"}, QDir::Files)) icon.addFile(folder.filePath(name));
  if (!icon.isNull()) QApplication::setWindowIcon(icon);
}

// Qt's part of start-up: the display check, the Qt application (which
// ends the program with exit code 1 when the window system cannot be
// reached) and the Qt face with its real prompts, torn down in reverse
// order.
class QtStartUp : public NativeStartUp {
 public:
  QtStartUp(int argc, char** argv, const std::string& title)
      : argc_(argc), argv_(argv), title_(title), qt_argc_(argc > 0 ? 1 : 0) {}

  bool Open() override {
    if (!DisplayAvailable()) {
      SayNoDisplay("DISPLAY is not set");
      return false;
    }
    StartingProgram().previous = qInstallMessageHandler(WhileConnecting);
    // Qt gets the program name alone: it would take any argument that looks
    // like one of its options (-platform, -style, -display ...) and the
    // argument after it, which are the user's files here. Its settings come
    // from its environment variables (QT_QPA_PLATFORM, QT_STYLE_OVERRIDE ...).
    qt_.emplace(qt_argc_, argv_);
    qInstallMessageHandler(StartingProgram().previous);
    face_.emplace();
    LoadQtRussianTranslation(*qt_);
    SetProgramIcon();
    QApplication::setApplicationName(QString::fromUtf8(Cp1251ToUtf8(title_).c_str()));
    return true;
  }
  Face& face() override { return *face_; }
  // The files among the arguments, each made a full path against the
  // current folder; an option left out is said on the error output.
  std::vector<std::string> StartFiles() override {
    StartArguments split =
        SplitArguments(argc_ > 1 ? std::vector<std::string>(argv_ + 1, argv_ + argc_) : std::vector<std::string>());
    for (const std::string& option : split.options_left_out)
      std::fprintf(stderr,
                   "%s: %s is no option of this program and is left out "
                   "(give -- before a file whose name begins with -).\n",
                   Cp1251ToUtf8(title_).c_str(), option.c_str());
    std::vector<std::string> files = std::move(split.files);
    for (std::string& file : files) {
      std::error_code error;
      const std::filesystem::path full = std::filesystem::absolute(file, error);
      if (!error) file = full.string();
    }
    return files;
  }

 private:
  int argc_;
  char** argv_;
  std::string title_;
  int qt_argc_;  // the count Qt is given (it keeps a reference to it)
  std::optional<QApplication> qt_;
  std::optional<QtFace> face_;
};

}  // namespace

int RunQtApplication(int argc, char** argv, const std::string& title,
                     const std::function<std::unique_ptr<TForm>()>& create_main_window) {
  StartingProgram().title = title;
  StartingProgram().program = argc > 0 ? argv[0] : "";
  QtStartUp native(argc, argv, title);
  return RunStartUpSteps(title, native, create_main_window);
}

int RunApplication(int argc, char** argv, const std::string& title, const std::string& version,
                   const std::function<std::unique_ptr<TForm>()>& create_main_form) {
  if (!version.empty()) QCoreApplication::setApplicationVersion(QString::fromStdString(version));
  return RunQtApplication(argc, argv, title, create_main_form);
}

}  // namespace platform
