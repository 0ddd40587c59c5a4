// The pie kinds and the running strip.
#include <gtest/gtest.h>

#include "tunepack/gauge/tests/gauge_test_support.h"

namespace {

using namespace kro;
using namespace platform;

using gauge_testing::Image;
using gauge_testing::PictureIs;
using gauge_testing::TestGauge;

TEST(GaugePie, FlatPieGrowsClockwiseFromTwelve) {
  struct Case {
    int progress;
    bool upper_right, lower_right, lower_left, upper_left;
  };
  const Case cases[] = {
      {25, true, false, false, false},
      {50, true, true, false, false},
      {75, true, true, true, false},
      {100, true, true, true, true},
  };
  for (const Case& c : cases) {
    TestGauge g(101, 101);
    g.SetShowText(false);
    g.SetBorderStyle(bsNone);
    g.SetKind(kgkPie);
    g.SetProgress(c.progress);
    const platform::TBitmap& p = g.ControlPicture();
    EXPECT_EQ(p.Pixel(75, 25) == clNavy, c.upper_right) << c.progress;
    EXPECT_EQ(p.Pixel(75, 75) == clNavy, c.lower_right) << c.progress;
    EXPECT_EQ(p.Pixel(25, 75) == clNavy, c.lower_left) << c.progress;
    EXPECT_EQ(p.Pixel(25, 25) == clNavy, c.upper_left) << c.progress;
    EXPECT_EQ(p.Pixel(0, 0), clWhite);  // outside the ellipse
    EXPECT_EQ(p.Pixel(100, 50), clWhite);  // the box (1, 1, 100, 100) ends at column 99
  }
}

// With a centre of (5, 5) the start point of 1 % and of 99 % rounds onto
// the end point (5, 0): the radials coincide and the whole ellipse fills.
TEST(GaugePie, SmallPieAtOneAndNinetyNinePercentIsWhole) {
  for (int progress : {1, 99}) {
    TestGauge g(11, 11);
    g.SetShowText(false);
    g.SetBorderStyle(bsNone);
    g.SetKind(kgkPie);
    g.SetProgress(progress);
    for (auto [x, y] : {std::pair{3, 3}, {7, 3}, {3, 7}, {7, 7}})
      EXPECT_EQ(g.ControlPicture().Pixel(x, y), clNavy) << progress << "% at " << x << "," << y;
  }
}

TEST(GaugePie, BorderedFlatPieAtZeroIsAnOutlineWithoutFrame) {
  TestGauge g(51, 41);
  g.SetShowText(false);
  g.SetKind(kgkPie);
  const platform::TBitmap& p = g.ControlPicture();
  EXPECT_EQ(p.Pixel(0, 0), clWhite);  // no rectangular border
  EXPECT_EQ(p.Pixel(25, 0), clBlack);  // the outline in the box (0, 0, 50, 40)
  EXPECT_EQ(p.Pixel(0, 20), clBlack);
  EXPECT_EQ(p.Pixel(25, 20), clWhite);
  EXPECT_EQ(p.Pixel(50, 20), clWhite);
}

TEST(GaugePie, Pie3DDrawsItsSideLayersBelowTheTopFace) {
  TestGauge g(100, 80);
  g.SetShowText(false);
  g.SetKind(kgkPie3D);
  g.SetPie3DColor(clRed);
  g.SetProgress(100);
  // Top face in (2, 2, 97, 57), the side down to (2, 21, 97, 76).
  const platform::TBitmap& p = g.ControlPicture();
  EXPECT_EQ(p.Pixel(49, 29), clNavy);
  EXPECT_EQ(p.Pixel(49, 55), clNavy);
  EXPECT_EQ(p.Pixel(49, 60), clRed);
  EXPECT_EQ(p.Pixel(49, 75), clRed);
  EXPECT_EQ(p.Pixel(49, 77), clWhite);
  EXPECT_EQ(p.Pixel(0, 0), clBlack);  // bordered like the bars
  // The boxes end at w - 1 and h - 1 + i, not offset by R's corner.
  EXPECT_EQ(p.Pixel(96, 29), clNavy);
  EXPECT_EQ(p.Pixel(97, 29), clWhite);
  EXPECT_EQ(p.Pixel(49, 76), clWhite);
}

// At 25 % each side layer's radials move down with it: (X3, Y3 + i) and
// (cx, i). The side shows below the 3 o'clock radial, not left of 12.
TEST(GaugePie, Pie3DSideLayersFollowTheirOwnRadials) {
  TestGauge g(100, 80);
  g.SetShowText(false);
  g.SetKind(kgkPie3D);
  g.SetPie3DColor(clRed);
  g.SetProgress(25);
  const platform::TBitmap& p = g.ControlPicture();
  EXPECT_EQ(p.Pixel(60, 20), clNavy);  // the top face, 12 to 3 o'clock
  EXPECT_EQ(p.Pixel(90, 40), clRed);   // the side below the top face's 3 o'clock radial
  EXPECT_EQ(p.Pixel(30, 20), clWhite);
  EXPECT_EQ(p.Pixel(30, 40), clWhite);  // left of every layer's 12 o'clock radial
}

TEST(GaugePie, Pie3DTextRecolouredOverTheSideAndTheTop) {
  TestGauge g(100, 80);
  g.Font().SetHeight(-11);
  g.SetKind(kgkPie3D);
  g.SetPie3DColor(clRed);
  g.SetProgress(100);
  g.SetVerTextAlignment(taBottom);  // limit 59: y = 47, glyph rows 48..56
  const platform::TBitmap* p = &g.ControlPicture();
  EXPECT_EQ(p->Pixel(40, 50), clWhite);  // "100%" at 39: a glyph over the top face
  EXPECT_EQ(p->Pixel(39, 50), clNavy);   // the blank first column of its cell
  g.SetHorTextAlignment(taLeftJustify);  // at 2: near the left rim, over the side
  p = &g.ControlPicture();
  EXPECT_EQ(p->Pixel(10, 50), clWhite);
  EXPECT_EQ(p->Pixel(7, 50), clRed);
}

TEST(GaugePie, ZeroPercentDrawsNoSector) {
  TestGauge g(100, 80);
  g.SetShowText(false);
  g.SetKind(kgkPie3D);
  const platform::TBitmap& p = g.ControlPicture();
  EXPECT_EQ(p.Pixel(49, 29), clWhite);
  EXPECT_EQ(p.Pixel(49, 70), clWhite);
}

// A texture 700 x 15 whose columns are numbered: column c has colour 0x01xxxx + c.
platform::TBitmap Columns(int w, int h) {
  return Image(w, h, [](int x, int) { return TColor(0x010000 + x); });
}

TEST(GaugeStrip, HorizontalStripWrapsItsEndToTheStart) {
  struct Case {
    int step;
    int wrapped;  // texture columns drawn again at the start
  };
  for (const Case c : {Case{1, 77}, Case{10, 70}}) {
    TestGauge g(625, 17);
    g.SetShowText(false);
    g.SetTextureOnFore(Columns(700, 15));
    g.SetRunningStrip(true);
    g.SetRuningStep(c.step);
    g.SetProgress(30);  // the strip ignores the percentage
    EXPECT_EQ(g.FillLength(), 0);
    EXPECT_TRUE(PictureIs(g.ControlPicture(), [&](int x, int y) {
      if (x == 0 || y == 0 || x == 624 || y == 16) return clBlack;
      if (x <= c.wrapped) return TColor(0x010000 + 700 - c.wrapped + x - 1);
      return TColor(0x010000 + x - 1);
    })) << c.step;
  }
}

// StripOffset goes back to 0 once the wrapped part is a whole texture
// length: n = (700 + 1 + offset - 624) div step reaches 700 div step.
TEST(GaugeStrip, OffsetGoesBackToZeroOnceTheWrapReachesAWholeTexture) {
  struct Case {
    int step, offset, after;
  };
  const Case cases[] = {{1, 10, 10}, {1, 622, 622}, {1, 623, 0}, {10, 620, 620}, {10, 640, 0}, {1, -100, -100}};
  for (const Case& c : cases) {
    TestGauge g(625, 17);
    g.SetShowText(false);
    g.SetTextureOnFore(Columns(700, 15));
    g.SetRunningStrip(true);
    g.SetRuningStep(c.step);
    TGaugeLook look = g.Look();
    look.strip_offset = c.offset;
    platform::TBitmap shape(624, 16);
    const TShapeMeasures measures = PaintBar(shape, {1, 1, 624, 16}, look);
    EXPECT_EQ(measures.strip_offset.value_or(c.offset), c.after) << c.step << " " << c.offset;
  }
  // The gauge's own offset is 0 from creation, and a paint keeps it there.
  TestGauge g(625, 17);
  g.SetTextureOnFore(Columns(700, 15));
  g.SetRunningStrip(true);
  g.Refresh();
  EXPECT_EQ(g.StripOffset(), 0);
}

// The strip draws the texture transparent exactly when TransparentFore is
// set; the texture's own mark, a property the program set, stays as it was.
TEST(GaugeStrip, APaintLeavesTheTexturesMarkAlone) {
  for (const bool mark : {false, true}) {
    TestGauge g(625, 17);
    platform::TBitmap texture = Columns(100, 15);
    texture.SetTransparent(mark);
    g.SetTextureOnFore(texture);
    g.SetRunningStrip(true);
    g.SetTransparentFore(!mark);
    g.Refresh();
    EXPECT_EQ(g.TextureOnFore().Transparent(), mark);
  }
}

TEST(GaugeStrip, ShortTextureIsDrawnOnceOverTheBackground) {
  TestGauge g(625, 17);
  g.SetShowText(false);
  g.SetTextureOnFore(Columns(100, 15));
  g.SetRunningStrip(true);
  g.Refresh();
  EXPECT_TRUE(PictureIs(g.ControlPicture(), [&](int x, int y) {
    if (x == 0 || y == 0 || x == 624 || y == 16) return clBlack;
    return x <= 100 ? TColor(0x010000 + x - 1) : clWhite;
  }));
}

TEST(GaugeStrip, VerticalStripWrapsItsTopToTheBottom) {
  TestGauge g(10, 50);  // R = (1, 1, 9, 49)
  g.SetShowText(false);
  g.SetKind(kgkVerticalBar);
  g.SetTextureOnFore(Image(8, 60, [](int, int y) { return TColor(0x020000 + y); }));
  g.SetRunningStrip(true);
  g.Refresh();  // drawn at y = -11, its first 12 rows again at rows 37..48
  EXPECT_TRUE(PictureIs(g.ControlPicture(), [&](int x, int y) {
    if (x == 0 || y == 0 || x == 9 || y == 49) return clBlack;
    return y >= 37 ? TColor(0x020000 + y - 37) : TColor(0x020000 + y + 11);
  }));
}

TEST(GaugeStrip, StepBelowOneOrNoTextureShowsTheBackground) {
  for (int step : {0, 1}) {
    TestGauge g(40, 10);
    g.SetShowText(false);
    if (step == 0) g.SetTextureOnFore(Columns(50, 8));
    g.SetRunningStrip(true);
    g.SetRuningStep(step);
    g.Refresh();
    EXPECT_TRUE(PictureIs(g.ControlPicture(), [](int x, int y) {
      return x == 0 || y == 0 || x == 39 || y == 9 ? clBlack : clWhite;
    }));
  }
}

TEST(GaugeStrip, TextIsRecolouredByBothWholePasses) {
  TestGauge g(60, 15);
  g.Font().SetHeight(-11);
  g.SetTextureOnFore(Image(30, 13, [](int, int) { return clNavy; }));
  g.SetRunningStrip(true);
  g.SetText("WWWWWWWWWW");  // 50 wide at 4: over navy up to column 30, white beyond
  const platform::TBitmap& p = g.ControlPicture();
  EXPECT_EQ(p.Pixel(5, 5), clWhite);
  EXPECT_EQ(p.Pixel(4, 5), clNavy);
  EXPECT_EQ(p.Pixel(35, 5), clBlack);
  EXPECT_EQ(p.Pixel(34, 5), clWhite);
}

}  // namespace

namespace {

// Values no window would set must neither hang the paint nor exhaust memory.
TEST(GaugeStrip, ExtremeOffsetsAndThicknessesPaintQuickly) {
  TestGauge strip(625, 17);
  strip.SetShowText(false);
  strip.SetTextureOnFore(Columns(700, 15));
  strip.SetRunningStrip(true);
  // The texture lies far to the right (or left); its wrap covers the bar
  // in white.
  for (const int offset : {2147483000, -2147483000}) {
    TGaugeLook look = strip.Look();
    look.strip_offset = offset;
    platform::TBitmap shape(624, 16);
    ClearToBlack(shape);
    PaintBar(shape, {1, 1, 624, 16}, look);
    EXPECT_EQ(shape.Pixel(300, 8), clWhite) << offset;
  }

  TestGauge pie(100, 80);
  pie.SetShowText(false);
  pie.SetKind(kgkPie3D);
  pie.SetPie3DHeight(2000000000);
  pie.SetProgress(50);
  EXPECT_EQ(pie.PaintCount(), 3);
}

}  // namespace
