#pragma once
// The published properties of the gauge with their defaults, held once:
// the control holds them (TKroGauge), the painters read them through the
// look, and a form describes its gauge as one such value.
#include <string>

#include "platform/canvas/color.h"
#include "tunepack/gauge/blt_bitmap.h"
#include "tunepack/gauge/gauge_font.h"
#include "tunepack/gauge/gauge_types.h"

namespace kro {

struct TGaugeProperties {
  TGaugeProperties() { font.SetColor(platform::clBlack); }

  int min_value = 0;
  int max_value = 100;
  int progress = 0;
  TKroGaugeKind kind = kgkHorizontalBar;
  bool show_text = true;
  TBorderStyle border_style = bsSingle;
  platform::TColor fore_color = platform::clNavy;
  platform::TColor back_color = platform::clWhite;
  platform::TColor border_color = platform::clBlack;
  bool frame_3d = true;
  std::string text = "%d%%";  // the format template (1251)
  TAlignment hor_text_alignment = taCenter;
  TKroVerAlignment ver_text_alignment = taCentered;
  TGFont font;  // black; its two text colours and switch as TGFont sets them
  int edge = 0;
  // The textures; empty: none.
  TBltBitmap texture_on_back;
  TBltBitmap texture_on_fore;
  bool transparent_back = false;
  bool transparent_fore = false;
  bool fore_as_blocks = false;
  int fore_block_size = 0;
  bool text_in_center_fore = false;
  int pie_3d_height = 20;
  platform::TColor pie_3d_color = platform::clBlack;
  bool running_strip = false;
  int runing_step = 1;
};

// Equal in every property: the fonts in their attributes and text
// settings, the textures in size, pixels and transparency mark.
bool operator==(const TGaugeProperties& a, const TGaugeProperties& b);


}  // namespace kro
