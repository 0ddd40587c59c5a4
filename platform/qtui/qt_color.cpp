#include "platform/qtui/qt_color.h"

namespace platform {

QColor ToQColor(TColor color) {
  const TColor c = ColorToRGB(color);
  return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

}  // namespace platform
