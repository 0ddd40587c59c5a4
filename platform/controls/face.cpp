#include "platform/controls/face.h"

#include "platform/app/application.h"
#include "platform/canvas/font_engine.h"

namespace platform {
namespace {
Face* current_face = nullptr;
}  // namespace

Face* CurrentFace() { return current_face; }

void SetFace(Face* face) {
  current_face = face;
  SetDefaultFontEngine(face ? &face->FontEngine() : nullptr);
  if (face)
    Application().SetProcessMessages([face] { face->ProcessMessages(); });
  else
    Application().SetProcessMessages(nullptr);
}

}  // namespace platform
