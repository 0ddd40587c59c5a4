// taskgen: the quest editor for S.T.A.L.K.E.R. modders.
#include <memory>

#include "platform/qtui/qt_application.h"
#include "taskgen/window/form1.h"

int main(int argc, char** argv) {
  return platform::RunQtApplication(argc, argv, "Taskgen",
                                    [] { return std::make_unique<taskgen::TForm1>(); });
}
