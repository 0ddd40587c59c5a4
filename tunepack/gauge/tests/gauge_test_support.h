#pragma once
// Helpers of the gauge tests: the control without a face, drawing its text
// with the block font (the canvases' engine while no face is set), and
// whole-picture comparisons against an expected colour per pixel.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "tunepack/gauge/cm_KroGauges.h"
#include "tunepack/gauge/gauge_kinds.h"
#include "tunepack/gauge/painters.h"
#include "tunepack/gauge/tests/paint_counting.h"

namespace gauge_testing {

// What a face's native control tells a self-painted control and no more:
// it is seen, so that a repaint asked for by a setter paints at once, as it
// does on a face. Nothing is shown anywhere.
class SeenNative : public platform::NativeControl {
 public:
  void SetBounds(int, int, int, int) override {}
  void SetVisible(bool) override {}
  void SetEnabled(bool) override {}
  void SetFont(const platform::TFont&) override {}
  void SetHint(const std::string&, bool) override {}
  void SetFocus() override {}
  bool Focused() const override { return false; }
  bool Showing() const override { return true; }
};

// A seen gauge of the given size that counts its paints.
class TestGauge : public PaintCounting<kro::TKroGauge> {
 public:
  explicit TestGauge(int width = 150, int height = 20) {
    SetBounds(0, 0, width, height);
    AttachNative(std::make_unique<SeenNative>());
  }
  // The picture as last painted (a face shows it).
  const platform::TBitmap& ControlPicture() const { return Picture(); }

  // The paint rectangle of the gauge as it stands, and the lengths the bar
  // painter measures on it.
  platform::TRect PaintRect() const {
    const bool bordered = BorderStyle() == kro::bsSingle && kro::KindTraits(Kind()).rectangle_border;
    return bordered ? platform::TRect{1, 1, Width() - 1, Height() - 1} : platform::TRect{0, 0, Width(), Height()};
  }
  kro::TFillLengths BarLengths() const {
    const platform::TRect r = PaintRect();
    platform::TBitmap shape(std::max(r.Right, 0), std::max(r.Bottom, 0));
    return kro::PaintBar(shape, r, Look()).lengths.value_or(kro::TFillLengths{});
  }
};

// The music window's gauge: 625 x 17, bordered, navy on white, text "%d%%"
// in white over the fill and black elsewhere, a font 11 pixels high.
inline void MakeMusicGauge(TestGauge& g) {
  g.SetBounds(0, 0, 625, 17);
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
