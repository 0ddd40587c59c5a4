// tunepack: installs the user's MP3 tracks as guitar music for factions of
// S.T.A.L.K.E.R.
#include <QCoreApplication>
#include <memory>

#include "platform/qtui/qt_application.h"
#include "tunepack/window/tform1.h"

int main(int argc, char** argv) {
  QCoreApplication::setApplicationVersion(QStringLiteral("1.1.2.2"));
  return platform::RunQtApplication(argc, argv, "Tunepack",
                                    [] { return std::make_unique<tunepack::TForm1>(); });
}
