#include "platform/controls/face.h"

#include "platform/app/application.h"
#include "platform/canvas/font_engine.h"

namespace platform {
namespace {
Face* current_face = nullptr;
bool report_waits = false;
}  // namespace

Face* CurrentFace() { return current_face; }

void SetFace(Face* face) {
  current_face = face;
  // A report posted to a face that goes away may never run; the next face
  // starts with none waiting.
  report_waits = false;
  SetDefaultFontEngine(face ? &face->FontEngine() : nullptr);
  if (face)
    Application().SetProcessMessages([face] { face->ProcessMessages(); });
  else
    Application().SetProcessMessages(nullptr);
}

}  // namespace platform

namespace platform {

void ReportLater(const std::string& message) {
  Face* face = CurrentFace();
  if (!face) {
    Application().ShowException(message);
    return;
  }
  if (report_waits) return;
  report_waits = true;
  face->Post([message] {
    report_waits = false;
    Application().ShowException(message);
  });
}

}  // namespace platform
