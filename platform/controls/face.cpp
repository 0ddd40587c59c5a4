#include "platform/controls/face.h"

namespace platform {
namespace {
Face* current_face = nullptr;
}  // namespace

Face* CurrentFace() { return current_face; }
void SetFace(Face* face) { current_face = face; }

}  // namespace platform
