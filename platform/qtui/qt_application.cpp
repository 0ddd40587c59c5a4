#include "platform/qtui/qt_application.h"

#include <QApplication>
#include <QEventLoop>
#include <cstdio>
#include <cstdlib>

#include "platform/app/application.h"
#include "platform/qtui/qt_prompts.h"
#include "platform/text/cp1251.h"

namespace platform {

bool DisplayAvailable() {
  for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(name);
    if (value && *value) return true;
  }
  return false;
}

int RunQtApplication(int argc, char** argv, const std::string& title,
                     const std::function<std::unique_ptr<QWidget>()>& create_main_window) {
  if (!DisplayAvailable()) {
    std::fprintf(stderr,
                 "%s: no display to show the window on (DISPLAY is not set).\n"
                 "Start it inside a desktop session, or under Xvfb: xvfb-run %s\n",
                 Cp1251ToUtf8(title).c_str(), argc > 0 ? argv[0] : "");
    return 1;
  }
  QApplication qt(argc, argv);
  QtPrompts prompts;
  TApplication& app = Application();
  app.SetTitle(title);
  app.SetPrompts(&prompts);
  app.SetProcessMessages([] { QCoreApplication::processEvents(QEventLoop::AllEvents); });
  QApplication::setApplicationName(QString::fromUtf8(Cp1251ToUtf8(title).c_str()));

  std::unique_ptr<QWidget> window;
  RunHandler([&] {
    window = create_main_window();
    window->show();
    QApplication::exec();
  });
  window.reset();
  app.SetPrompts(nullptr);
  return 0;
}

}  // namespace platform
