// The running strip: the fore texture drawn once, shifted by StripOffset,
// with the part reaching beyond the far end of the bar drawn again at its
// start, in whole multiples of RuningStep.
#include <algorithm>
#include <cstdint>

#include "platform/canvas/canvas_state_saver.h"
#include "tunepack/gauge/coordinate.h"
#include "tunepack/gauge/gauge_kinds.h"
#include "tunepack/gauge/painters.h"

namespace kro {

using platform::TBitmap;
using platform::TCanvas;
using platform::TRect;

TShapeMeasures PaintRunningStrip(TBitmap& image, const TRect& r, const TGaugeLook& look) {
  TShapeMeasures out;
  if (look.properties.runing_step < 1) return out;
  // The texture is drawn transparent exactly when TransparentFore is set;
  // the property itself is left as it is.
  const bool transparent = look.properties.transparent_fore;
  const TBitmap& t = look.properties.texture_on_fore;
  if (t.Empty()) return out;

  const std::int64_t tw = t.Width();
  const std::int64_t th = t.Height();
  const std::int64_t step = look.properties.runing_step;
  const std::int64_t offset = look.strip_offset;
  TCanvas& c = image.Canvas();
  const platform::TCanvasStateSaver keep(c);
  c.SetCopyMode(platform::cmSrcCopy);

  // The wrap image holds step * n columns (rows) of the texture. Only the
  // part that can fall inside the image is made, so that its size stays
  // bounded whatever the offset; its bottom-left pixel, the transparent
  // colour, is kept.
  TBitmap wrap;
  std::int64_t n, full;
  int wrap_x, wrap_y;
  if (KindTraits(look.properties.kind).fill_axis == TFillAxis::kHorizontal) {
    c.Draw(Coordinate(r.Left + offset), r.Top, t, transparent);
    full = tw / step;
    n = (tw + r.Left + offset - r.Right) / step;
    if (n <= 0) return out;
    if (n >= full) out.strip_offset = 0;
    if (image.Empty()) return out;  // nothing shows, and no wrap image is made
    const std::int64_t ww = step * n;
    const int made = static_cast<int>(std::min<std::int64_t>(ww, std::max(image.Width() - r.Left, 1)));
    const int first = Coordinate(tw - ww);  // the texture column shown in the wrap's column 0
    wrap.SetSize(made, static_cast<int>(th));
    wrap.Canvas().CopyRect({0, 0, made, static_cast<int>(th)}, t.Canvas(),
                           {first, 0, first + made, static_cast<int>(th)});
    wrap_x = r.Left;
    wrap_y = r.Top;
  } else {
    const std::int64_t top = r.Bottom - offset - th;
    c.Draw(r.Left, Coordinate(top), t, transparent);
    full = th / step;
    n = (r.Top - top) / step;
    if (n <= 0) return out;
    if (n >= full) out.strip_offset = 0;
    if (image.Empty()) return out;
    const std::int64_t wh = step * n;
    const int made = static_cast<int>(std::min<std::int64_t>(wh, std::max(r.Bottom, 1)));
    const int first = Coordinate(wh - made);  // the texture row shown in the wrap's row 0
    wrap.SetSize(static_cast<int>(tw), made);
    wrap.Canvas().CopyRect({0, 0, static_cast<int>(tw), made}, t.Canvas(),
                           {0, first, static_cast<int>(tw), first + made});
    wrap_x = r.Left;
    wrap_y = r.Bottom - made;
  }
  c.Draw(wrap_x, wrap_y, wrap, transparent);
  return out;
}

}  // namespace kro
