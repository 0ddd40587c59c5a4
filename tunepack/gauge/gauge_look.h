#pragma once
// What the painters see and what they give back. A painter is a function of
// a TGaugeLook, filled from the control's properties at the start of each
// paint, and returns what it measured; the control stores those measures
// (FillLength, BlockLength, StripOffset, ...) and keeps no other trace of
// the paint.
#include <optional>
#include <string>

#include "platform/canvas/bitmap.h"
#include "platform/canvas/color.h"
#include "platform/canvas/font_engine.h"
#include "tunepack/gauge/gauge_types.h"

namespace kro {

class TGFont;

struct TGaugeLook {
  TKroGaugeKind kind = kgkHorizontalBar;
  TBorderStyle border_style = bsSingle;
  int client_width = 0;
  int client_height = 0;
  int percent = 0;  // FilledPercent

  platform::TColor fore_color = platform::clNavy;
  platform::TColor back_color = platform::clWhite;
  platform::TColor border_color = platform::clBlack;
  platform::TColor pie_3d_color = platform::clBlack;

  // The textures and their tiles as the control holds them; empty: none.
  const platform::TBitmap* texture_on_back = nullptr;
  const platform::TBitmap* texture_on_fore = nullptr;
  const platform::TBitmap* back_tile = nullptr;
  const platform::TBitmap* fore_tile = nullptr;
  bool transparent_back = false;
  bool transparent_fore = false;
  bool fore_as_blocks = false;
  int fore_block_size = 0;
  int edge = 0;
  int pie_3d_height = 20;
  bool running_strip = false;
  int runing_step = 1;
  int strip_offset = 0;

  bool show_text = true;
  std::string text;  // the format template
  TAlignment hor_text_alignment = taCenter;
  TKroVerAlignment ver_text_alignment = taCentered;
  bool text_in_center_fore = false;
  const TGFont* font = nullptr;
  const platform::TFontEngine* engine = nullptr;  // nullptr: the platform's default
  // The filled length the text is placed against: the last bar paint's.
  int fill_length = 0;
};

// What painting the shape measured and changed.
struct TShapeMeasures {
  // Set by the bar kinds; the pies leave the control's lengths as they were.
  struct Lengths {
    int fill = 0;   // FillLength
    int block = 0;  // BlockLength: the fill after block rounding
  };
  std::optional<Lengths> lengths;
  // The strip's offset after the paint, when the strip set it back.
  std::optional<int> strip_offset;
  // The strip marks the fore texture transparent or opaque; the mark stays.
  std::optional<bool> fore_texture_transparent;
  // A textured, transparent, capped horizontal bar rebuilds ForeTile from
  // its capped image; the tile keeps that picture until it is rebuilt.
  std::optional<platform::TBitmap> fore_tile;
};

}  // namespace kro
