#pragma once
// The gauge's font: the platform font with the colours of the two-colour
// text.
#include "platform/canvas/color.h"
#include "platform/canvas/font.h"

namespace kro {

// The gauge's font: the platform font plus the two text colours of the
// two-colour text and the switch that turns it off. Assigning another font
// copies only the base attributes; the three added fields keep their values.
class TGFont : public platform::TFont {
 public:
  TGFont() = default;
  TGFont(const TGFont& other)
      : platform::TFont(other),
        color_on_background_(other.color_on_background_),
        color_on_filled_(other.color_on_filled_),
        fix_text_color_(other.fix_text_color_) {}
  TGFont& operator=(const TGFont& other) {
    Assign(other);
    return *this;
  }

  platform::TColor ColorOnFilled() const { return color_on_filled_; }
  void SetColorOnFilled(platform::TColor color);
  platform::TColor ColorOnBackground() const { return color_on_background_; }
  void SetColorOnBackground(platform::TColor color);
  // True: the whole text in the font's own colour.
  bool FixTextColor() const { return fix_text_color_; }
  void SetFixTextColor(bool fix);

 private:
  platform::TColor color_on_background_ = platform::clBlack;
  platform::TColor color_on_filled_ = platform::clWhite;
  bool fix_text_color_ = false;
};

}  // namespace kro
