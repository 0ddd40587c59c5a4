#pragma once
// Helpers of the gauge tests: a core gauge drawing with the block font, and
// whole-picture comparisons against an expected colour per pixel.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

#include "platform/canvas/block_font.h"
#include "tunepack/gauge/kro_gauge_core.h"
#include "tunepack/gauge/tests/paint_counting.h"

namespace gauge_testing {

// A gauge of the given size whose text is drawn with the block font; it
// counts its paints and shows the lengths of the last bar paint.
class TestGauge : public PaintCounting<kro::TKroGaugeCore> {
 public:
  explicit TestGauge(int width = 150, int height = 20) {
    SetFontEngine(&block_font_);
    SetClientSize(width, height);
  }
  using kro::TKroGaugeCore::BlockLength;
  using kro::TKroGaugeCore::FillLength;
  using kro::TKroGaugeCore::Refresh;

 private:
  platform::TBlockFont block_font_;
};

// The music window's gauge: 625 x 17, bordered, navy on white, text "%d%%"
// in white over the fill and black elsewhere, a font 11 pixels high.
inline void MakeMusicGauge(TestGauge& g) {
  g.SetClientSize(625, 17);
  g.SetForeColor(platform::clNavy);
  g.Font().SetHeight(-11);
}

using Expected = std::function<platform::TColor(int x, int y)>;

// Compares every pixel; names the first few that differ.
inline ::testing::AssertionResult PictureIs(const platform::TBitmap& picture, const Expected& expected) {
  std::ostringstream out;
  int wrong = 0;
  for (int y = 0; y < picture.Height(); ++y)
    for (int x = 0; x < picture.Width(); ++x) {
      const platform::TColor want = expected(x, y);
      const platform::TColor got = picture.Pixel(x, y);
      if (want != got && ++wrong <= 5)
        out << " (" << x << "," << y << "): got " << std::hex << got << " want " << want << std::dec << ";";
    }
  if (wrong == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << wrong << " pixels differ:" << out.str();
}

inline bool In(int x, int y, int left, int top, int right, int bottom) {
  return x >= left && x < right && y >= top && y < bottom;
}

// Whether (x, y) is a glyph pixel of a block-font text of n characters with
// cell height th and advance adv drawn at (tx, ty), upright.
inline bool BlockGlyph(int x, int y, int tx, int ty, int n, int th, int adv) {
  if (y < ty + 1 || y >= ty + th - 1 || x < tx || x >= tx + n * adv) return false;
  return (x - tx) % adv != 0;
}

// An image w x h whose pixel (x, y) has the colour f(x, y).
inline platform::TBitmap Image(int w, int h, const Expected& f) {
  platform::TBitmap b(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) b.SetPixel(x, y, f(x, y));
  return b;
}

}  // namespace gauge_testing
