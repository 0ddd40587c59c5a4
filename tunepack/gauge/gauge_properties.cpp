#include "tunepack/gauge/gauge_properties.h"

#include <tuple>

namespace kro {
namespace {

auto FontTie(const TGFont& f) {
  return std::tuple(f.Name(), f.Height(), f.Style(), f.Charset(), f.Pitch(), f.Color(), f.ColorOnFilled(),
                    f.ColorOnBackground(), f.FixTextColor());
}

bool SameImage(const platform::TBitmap& a, const platform::TBitmap& b) {
  return a.Width() == b.Width() && a.Height() == b.Height() && a.Transparent() == b.Transparent() &&
         a.Pixels() == b.Pixels();
}

auto ValueTie(const TGaugeProperties& p) {
  return std::tie(p.min_value, p.max_value, p.progress, p.kind, p.show_text, p.border_style, p.fore_color,
                  p.back_color, p.border_color, p.frame_3d, p.text, p.hor_text_alignment, p.ver_text_alignment,
                  p.edge, p.transparent_back, p.transparent_fore, p.fore_as_blocks, p.fore_block_size,
                  p.text_in_center_fore, p.pie_3d_height, p.pie_3d_color, p.running_strip, p.runing_step);
}

}  // namespace

bool operator==(const TGaugeProperties& a, const TGaugeProperties& b) {
  return ValueTie(a) == ValueTie(b) && FontTie(a.font) == FontTie(b.font) &&
         SameImage(a.texture_on_back, b.texture_on_back) && SameImage(a.texture_on_fore, b.texture_on_fore);
}

}  // namespace kro
