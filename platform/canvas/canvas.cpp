#include "platform/canvas/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/canvas/bitmap.h"
#include "platform/canvas/canvas_state_saver.h"

namespace platform {

void TBrush::SetColor(TColor color) {
  color_ = color;
  if (style_ == bsClear) style_ = bsSolid;  // a colour makes a cleared brush solid again
  owner_->BrushChanged();
}

void TBrush::SetStyle(TBrushStyle style) {
  style_ = style;
  if (style == bsClear) bitmap_ = nullptr;
  owner_->BrushChanged();
}

void TBrush::SetBitmap(const TBitmap* bitmap) {
  bitmap_ = bitmap && !bitmap->Empty() ? bitmap : nullptr;
  if (bitmap_) style_ = bsSolid;
  owner_->BrushChanged();
}

namespace {

using i64 = std::int64_t;

TRect Bounds(const TBitmap& b) { return {0, 0, b.Width(), b.Height()}; }

// Sides of a rectangle taken in 64 bits: the canvas accepts any int
// coordinates, and their differences need not fit an int.
i64 Width64(const TRect& r) { return i64(r.Right) - r.Left; }
i64 Height64(const TRect& r) { return i64(r.Bottom) - r.Top; }

// The part of (left, top, right, bottom), given in 64 bits, that lies
// inside the image.
TRect Clip(i64 left, i64 top, i64 right, i64 bottom, const TBitmap& image) {
  auto hold = [](i64 v, int high) { return static_cast<int>(std::clamp<i64>(v, 0, high)); };
  return {hold(left, image.Width()), hold(top, image.Height()), hold(right, image.Width()),
          hold(bottom, image.Height())};
}

inline TColor Rop(TCopyMode mode, TColor src, TColor dst) {
  switch (mode) {
    case cmSrcInvert: return (src ^ dst) & 0xFFFFFFu;
    case cmBlackness: return clBlack;
    default: return src;
  }
}

// Nearest source offset of destination offset d when n destination pixels
// show m source pixels.
inline i64 Scale(i64 d, i64 n, i64 m) { return n == m ? d : static_cast<i64>((static_cast<__int128>(d) * m) / n); }

// Visits every pixel of d (the clipped part of dest) with the source pixel
// that shows there when source_rect is stretched over dest:
// f(source pixel, destination pixel).
template <class F>
void ForEachScaled(const TRect& d, const TRect& dest, const TBitmap& src, const TRect& source_rect,
                   TBitmap& target, F&& f) {
  const i64 dw = Width64(dest), dh = Height64(dest);
  const i64 sw = Width64(source_rect), sh = Height64(source_rect);
  for (int y = d.Top; y < d.Bottom; ++y) {
    const i64 sy = source_rect.Top + Scale(y - i64(dest.Top), dh, sh);
    if (sy < 0 || sy >= src.Height()) continue;
    const TColor* srow = src.Row(static_cast<int>(sy));
    TColor* drow = target.Row(y);
    for (int x = d.Left; x < d.Right; ++x) {
      const i64 sx = source_rect.Left + Scale(x - i64(dest.Left), dw, sw);
      if (sx < 0 || sx >= src.Width()) continue;
      f(srow[sx], drow[x]);
    }
  }
}

// The image to read from: a copy when it is the image being drawn on, so
// that an operation within one image reads the pixels as they were.
const TBitmap& UnchangedSource(const TBitmap& source, const TBitmap* target, TBitmap& copy) {
  if (&source != target) return source;
  copy = source;
  return copy;
}

}  // namespace

bool TCanvas::PatternBrush() const { return brush_.bitmap_ != nullptr; }

void TCanvas::FillSpan(TColor* row, int y, int x0, int x1) const {
  if (x0 >= x1) return;
  if (PatternBrush()) {
    const TBitmap& p = *brush_.bitmap_;
    const TColor* prow = p.Row(y % p.Height());
    const int pw = p.Width();
    int x = x0;
    int px = x % pw;
    while (x < x1) {
      const int n = std::min(pw - px, x1 - x);
      std::copy_n(prow + px, n, row + x);
      x += n;
      px = 0;
    }
  } else {
    std::fill(row + x0, row + x1, ColorToRGB(brush_.color_));
  }
}

void TCanvas::FillRect(const TRect& rect) {
  if (brush_.style_ == bsClear && !PatternBrush()) return;
  const TRect r = Intersect(rect, Bounds(*target_));
  if (r.IsEmpty()) return;
  for (int y = r.Top; y < r.Bottom; ++y) FillSpan(target_->Row(y), y, r.Left, r.Right);
}

void TCanvas::FrameRect(const TRect& rect) {
  if (rect.IsEmpty()) return;
  const TCanvasStateSaver keep(*this);
  brush_.SetColor(brush_.Color());  // solid, without an image
  brush_.SetBitmap(nullptr);
  FillRect({rect.Left, rect.Top, rect.Right, rect.Top + 1});
  FillRect({rect.Left, rect.Bottom - 1, rect.Right, rect.Bottom});
  FillRect({rect.Left, rect.Top, rect.Left + 1, rect.Bottom});
  FillRect({rect.Right - 1, rect.Top, rect.Right, rect.Bottom});
}

void TCanvas::CopyRect(const TRect& dest, const TCanvas& source, const TRect& source_rect) {
  const i64 dw = Width64(dest), dh = Height64(dest);
  const i64 sw = Width64(source_rect), sh = Height64(source_rect);
  if (dw <= 0 || dh <= 0) return;
  const TRect d = Intersect(dest, Bounds(*target_));
  if (d.IsEmpty()) return;
  if (copy_mode_ == cmBlackness) {
    for (int y = d.Top; y < d.Bottom; ++y) std::fill(target_->Row(y) + d.Left, target_->Row(y) + d.Right, clBlack);
    return;
  }
  if (sw <= 0 || sh <= 0) return;
  TBitmap copy;
  const TBitmap* src = &UnchangedSource(*source.target_, target_, copy);
  if (dw == sw && dh == sh && copy_mode_ == cmSrcCopy) {
    // The common case, a plain copy of the same size: whole spans at once.
    const i64 dx = i64(source_rect.Left) - dest.Left, dy = i64(source_rect.Top) - dest.Top;
    const TRect s = Intersect(Clip(d.Left + dx, d.Top + dy, d.Right + dx, d.Bottom + dy, *src), source_rect);
    if (s.IsEmpty()) return;
    for (int sy = s.Top; sy < s.Bottom; ++sy)
      std::copy(src->Row(sy) + s.Left, src->Row(sy) + s.Right, target_->Row(static_cast<int>(sy - dy)) + (s.Left - dx));
    return;
  }
  ForEachScaled(d, dest, *src, source_rect, *target_,
                [mode = copy_mode_](TColor from, TColor& to) { to = Rop(mode, from, to); });
}

void TCanvas::Draw(int x, int y, const TBitmap& image) { DrawImage(x, y, image, image.Transparent()); }

void TCanvas::DrawTransparent(int x, int y, const TBitmap& image) { DrawImage(x, y, image, true); }

void TCanvas::DrawImage(int x, int y, const TBitmap& image, bool transparent) {
  if (image.Empty()) return;
  const TRect d = Clip(x, y, i64(x) + image.Width(), i64(y) + image.Height(), *target_);
  if (d.IsEmpty()) return;
  TBitmap copy;
  const TBitmap* src = &UnchangedSource(image, target_, copy);
  const TColor key = image.TransparentColor();
  // Inside d, image column col - x and row row - y lie within the image.
  const int first = static_cast<int>(d.Left - i64(x));
  const int n = d.Right - d.Left;
  for (int row = d.Top; row < d.Bottom; ++row) {
    const TColor* s = src->Row(static_cast<int>(row - i64(y))) + first;
    TColor* t = target_->Row(row) + d.Left;
    if (transparent) {
      for (int i = 0; i < n; ++i)
        if (s[i] != key) t[i] = s[i];
    } else if (copy_mode_ == cmSrcCopy) {
      std::copy_n(s, n, t);
    } else if (copy_mode_ == cmSrcInvert) {
      for (int i = 0; i < n; ++i) t[i] = (t[i] ^ s[i]) & 0xFFFFFFu;
    } else {
      std::fill_n(t, n, Rop(copy_mode_, 0, 0));
    }
  }
}

void TCanvas::BrushCopy(const TRect& dest, const TBitmap& source, const TRect& source_rect, TColor color) {
  const i64 dw = Width64(dest), dh = Height64(dest);
  const i64 sw = Width64(source_rect), sh = Height64(source_rect);
  if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0) return;
  const TRect d = Intersect(dest, Bounds(*target_));
  if (d.IsEmpty()) return;
  TBitmap copy;
  const TBitmap& src = UnchangedSource(source, target_, copy);
  const TColor key = ColorToRGB(color);
  const TColor on = ColorToRGB(brush_.color_);
  ForEachScaled(d, dest, src, source_rect, *target_,
                [key, on](TColor from, TColor& to) { to = from == key ? on : from; });
}

// The part of the ellipse a pie keeps: the directions from the start
// radial counterclockwise (on the screen) to the end radial. Vectors are
// taken with y pointing up.
struct TCanvas::Sector {
  double sx, sy, ex, ey;
  bool whole;
  bool reflex;  // the sector spans more than half a turn

  static double Cross(double ax, double ay, double bx, double by) { return ax * by - ay * bx; }

  bool Contains(double vx, double vy) const {
    if (whole) return true;
    if (!reflex) return Cross(sx, sy, vx, vy) >= 0 && Cross(vx, vy, ex, ey) >= 0;
    return !(Cross(ex, ey, vx, vy) > 0 && Cross(vx, vy, sx, sy) > 0);
  }
};

void TCanvas::FillShape(int x1, int y1, int x2, int y2, const Sector* sector) {
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
  const double cx = (double(x1) + x2) / 2.0, cy = (double(y1) + y2) / 2.0;
  const double a = (double(x2) - x1) / 2.0, b = (double(y2) - y1) / 2.0;
  if (a <= 0 || b <= 0) return;
  auto inside = [&](int px, int py) {
    if (px < x1 || px >= x2 || py < y1 || py >= y2) return false;
    const double dx = (px + 0.5 - cx) / a, dy = (py + 0.5 - cy) / b;
    if (dx * dx + dy * dy > 1.0) return false;
    return !sector || sector->Contains(px + 0.5 - cx, cy - (py + 0.5));
  };
  const bool outline = pen_.Style == psSolid;
  const bool fill = PatternBrush() || brush_.style_ == bsSolid;
  const TColor pen = ColorToRGB(pen_.Color);
  const TRect r = Intersect({x1, y1, x2, y2}, Bounds(*target_));
  if (r.IsEmpty()) return;
  for (int py = r.Top; py < r.Bottom; ++py) {
    TColor* row = target_->Row(py);
    for (int px = r.Left; px < r.Right; ++px) {
      if (!inside(px, py)) continue;
      if (outline && !(inside(px - 1, py) && inside(px + 1, py) && inside(px, py - 1) && inside(px, py + 1))) {
        row[px] = pen;
      } else if (fill) {
        FillSpan(row, py, px, px + 1);
      }
    }
  }
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2) { FillShape(x1, y1, x2, y2, nullptr); }

void TCanvas::Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  const double cx = (double(x1) + x2) / 2.0;
  const double cy = (double(y1) + y2) / 2.0;
  Sector s{x3 - cx, cy - y3, x4 - cx, cy - y4, false, false};
  const double cross = Sector::Cross(s.sx, s.sy, s.ex, s.ey);
  const double dot = s.sx * s.ex + s.sy * s.ey;
  s.whole = (x3 == x4 && y3 == y4) || (cross == 0 && dot > 0);
  s.reflex = cross < 0;
  FillShape(x1, y1, x2, y2, &s);
}

void TCanvas::DrawText(const TRect& clip_rect, int x, int y, std::string_view text, bool fill_clip) {
  const TRect clip = Intersect(clip_rect, Bounds(*target_));
  if (bk_mode_ == bkOpaque && (brush_.style_ == bsSolid || PatternBrush())) {
    const TRect cell = fill_clip ? clip : Clip(x, y, i64(x) + TextWidth(text), i64(y) + TextHeight(text), *target_);
    const TRect r = Intersect(cell, clip);
    if (!r.IsEmpty()) {
      const TCanvasStateSaver keep(*this);
      brush_.SetBitmap(nullptr);  // the cell in the brush colour, never a pattern
      for (int row = r.Top; row < r.Bottom; ++row) FillSpan(target_->Row(row), row, r.Left, r.Right);
    }
  }
  if (text.empty() || clip.IsEmpty()) return;
  const TGlyphMask mask = FontEngine().Render(font_, text);
  const TColor color = ColorToRGB(font_.Color());
  const i64 left = i64(x) + mask.Left, top = i64(y) + mask.Top;
  const TRect r = Intersect(Clip(left, top, left + mask.Width, top + mask.Height, *target_), clip);
  if (r.IsEmpty()) return;
  for (int row = r.Top; row < r.Bottom; ++row) {
    TColor* t = target_->Row(row);
    // Inside r, mask column col - left and row row - top lie within the mask.
    const std::uint8_t* m = mask.Bits.data() + static_cast<size_t>(row - top) * mask.Width + (r.Left - left);
    for (int col = r.Left; col < r.Right; ++col, ++m)
      if (*m) t[col] = color;
  }
}

void TCanvas::TextOut(int x, int y, std::string_view text) {
  DrawText(Bounds(*target_), x, y, text, false);
}

void TCanvas::TextRect(const TRect& rect, int x, int y, std::string_view text) { DrawText(rect, x, y, text, true); }

}  // namespace platform
