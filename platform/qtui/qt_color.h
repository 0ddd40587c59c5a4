#pragma once
// A colour of the drawing surface as Qt's colour: system colours resolved
// to their direct colour first.
#include <QColor>

#include "platform/canvas/color.h"

namespace platform {

QColor ToQColor(TColor color);

}  // namespace platform
