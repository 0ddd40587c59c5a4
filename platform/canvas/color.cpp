#include "platform/canvas/color.h"

namespace platform {

TColor ColorToRGB(TColor color) {
  if ((color & 0xFF000000u) != 0xFF000000u) return color & 0xFFFFFFu;
  switch (color & 0xFFu) {
    case 0x00: return RGB(192, 192, 192);  // scroll bar
    case 0x01: return RGB(0, 128, 128);    // desktop
    case 0x05: return RGB(255, 255, 255);  // window
    case 0x08: return RGB(0, 0, 0);        // window text
    case 0x0F: return RGB(192, 192, 192);  // button face
    case 0x10: return RGB(128, 128, 128);  // button shadow
    case 0x11: return RGB(128, 128, 128);  // grey text
    case 0x12: return RGB(0, 0, 0);        // button text
    case 0x14: return RGB(255, 255, 255);  // button highlight
    case 0x15: return RGB(64, 64, 64);     // dark 3-D shadow
    case 0x16: return RGB(223, 223, 223);  // 3-D light
    default: return clBlack;
  }
}

}  // namespace platform
