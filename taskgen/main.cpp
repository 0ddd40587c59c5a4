// taskgen: the quest editor for S.T.A.L.K.E.R. modders.
#include <memory>

#include "platform/controls/start_up.h"
#include "taskgen/window/form1.h"

int main(int argc, char** argv) {
  return platform::RunApplication(argc, argv, "Taskgen", "",
                                  [] { return std::make_unique<taskgen::TForm1>(); });
}
