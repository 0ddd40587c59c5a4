// The painters as functions of the look: what they return, what the control
// keeps of it, and the kinds they accept.
#include <gtest/gtest.h>

#include "platform/errors/errors.h"
#include "tunepack/gauge/painters.h"
#include "tunepack/gauge/tests/gauge_test_support.h"

namespace {

using namespace kro;
using namespace platform;
using gauge_testing::Image;
using gauge_testing::MakeMusicGauge;
using gauge_testing::TestGauge;

// A painter given a look draws and measures without touching the control
// the look came from, and gives the same picture and measures again.
TEST(GaugePainters, BarPainterMeasuresWithoutTouchingTheControl) {
  TestGauge g;
  MakeMusicGauge(g);
  g.SetProgress(10);
  TGaugeLook look = g.Look();
  look.percent = 50;
  const TRect r{1, 1, 624, 16};
  TBitmap first(624, 16), second(624, 16);
  ClearToBlack(first);
  ClearToBlack(second);
  const TShapeMeasures a = PaintBar(first, r, look);
  const TShapeMeasures b = PaintBar(second, r, look);
  ASSERT_TRUE(a.lengths && b.lengths);
  EXPECT_EQ(a.lengths->fill, 312);
  EXPECT_EQ(b.lengths->fill, 312);
  EXPECT_EQ(first.Pixels(), second.Pixels());
  EXPECT_EQ(first.Pixel(311, 5), clNavy);
  EXPECT_EQ(first.Pixel(312, 5), clWhite);
  EXPECT_EQ(g.FillLength(), 62);  // the control keeps its own last paint
  EXPECT_FALSE(PaintPie(first, r, look).lengths);  // the pies measure no length
}

// The tile a capped transparent bar rebuilds from its capped image is what
// the control keeps: a pie painted next shows it, until a moment of the
// tile (here TransparentBack changing) builds it from the texture again.
TEST(GaugePainters, ForeTileRebuiltByACappedBarIsKept) {
  TestGauge g(30, 30);
  g.SetShowText(false);
  g.SetBorderStyle(bsNone);
  g.SetTransparentFore(true);
  // Column 0 black, the transparent colour; the others green. The texture
  // tile repeats every 4 columns, the capped one (15 wide) every 15.
  g.SetTextureOnFore(Image(4, 6, [](int x, int) { return x == 0 ? clBlack : clGreen; }));
  g.SetEdge(1);
  g.SetProgress(50);
  g.SetProgress(100);
  g.SetKind(kgkPie);
  EXPECT_EQ(g.ControlPicture().Pixel(8, 12), clGreen);  // column 8 of the capped tile
  g.SetTransparentBack(true);
  EXPECT_EQ(g.ControlPicture().Pixel(8, 12), clWhite);  // column 0 of the texture tile
}

TEST(GaugePainters, AKindOutsideTheFourIsRefused) {
  TestGauge g;
  g.SetKind(kgkPie);
  const int before = g.PaintCount();
  EXPECT_THROW(g.SetKind(static_cast<TKroGaugeKind>(4)), EInvalidOperation);
  EXPECT_EQ(g.Kind(), kgkPie);
  EXPECT_EQ(g.PaintCount(), before);
}

}  // namespace
