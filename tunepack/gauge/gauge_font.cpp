#include "tunepack/gauge/gauge_font.h"

namespace kro {

void TGFont::SetColorOnFilled(platform::TColor color) {
  if (color == color_on_filled_) return;
  color_on_filled_ = color;
  Changed();
}

void TGFont::SetColorOnBackground(platform::TColor color) {
  if (color == color_on_background_) return;
  color_on_background_ = color;
  Changed();
}

void TGFont::SetFixTextColor(bool fix) {
  if (fix == fix_text_color_) return;
  fix_text_color_ = fix;
  Changed();
}

}  // namespace kro
