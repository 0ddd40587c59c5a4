#pragma once
// What the painters see and what they give back. A painter is a function of
// a TGaugeLook: the control's properties as they stand, plus what the
// control computed or kept for this paint (size, percentage, tiles, the
// strip's offset, the last fill length). It changes no property: it
// returns what it measured, and the control keeps of those measures what
// a later paint reads (FillLength, StripOffset, the rebuilt ForeTile).
#include <optional>

#include "platform/canvas/bitmap.h"
#include "tunepack/gauge/gauge_properties.h"

namespace kro {

struct TGaugeLook {
  const TGaugeProperties& properties;
  int client_width = 0;
  int client_height = 0;
  int percent = 0;  // FilledPercent

  // The tiles the control built from the textures; empty: none.
  const platform::TBitmap* back_tile = nullptr;
  const platform::TBitmap* fore_tile = nullptr;
  int strip_offset = 0;
  // The filled length the text is placed against: the last bar paint's.
  int fill_length = 0;
};

// The lengths a bar paint measured. Declared outside TShapeMeasures: a
// nested struct with member initialisers is not yet default-constructible
// inside its enclosing class, which clang holds against optional::emplace.
struct TFillLengths {
  int fill = 0;   // FillLength
  int block = 0;  // BlockLength: the fill after block rounding
};

// What painting the shape measured and changed.
struct TShapeMeasures {
  // Set by the bar kinds; the pies leave the control's lengths as they were.
  std::optional<TFillLengths> lengths;
  // The strip's offset after the paint, when the strip set it back.
  std::optional<int> strip_offset;
  // A textured, transparent, capped horizontal bar rebuilds ForeTile from
  // its capped image; the tile keeps that picture until it is rebuilt.
  std::optional<platform::TBitmap> fore_tile;
};

}  // namespace kro
