#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>

#include "platform/canvas/bitmap.h"
#include "platform/canvas/block_font.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_state_saver.h"

namespace platform {
namespace {

TBitmap Solid(int w, int h, TColor c) {
  TBitmap b(w, h);
  b.Canvas().Brush().SetColor(c);
  b.Canvas().FillRect({0, 0, w, h});
  return b;
}

// A 2 x 2 image with four distinct colours: 1 2 / 3 4.
TBitmap Quad() {
  TBitmap b(2, 2);
  b.SetPixel(0, 0, 1);
  b.SetPixel(1, 0, 2);
  b.SetPixel(0, 1, 3);
  b.SetPixel(1, 1, 4);
  return b;
}

TEST(Canvas, ColorToRgbResolvesSystemColoursAndKeepsDirectOnes) {
  EXPECT_EQ(ColorToRGB(clBtnShadow), 0x808080u);
  EXPECT_EQ(ColorToRGB(clBtnHighlight), 0xFFFFFFu);
  EXPECT_EQ(ColorToRGB(clNavy), 0x800000u);
  EXPECT_EQ(InvertColor(clNavy), 0x7FFFFFu);
}

TEST(Canvas, FillRectClipsAndKeepsRightAndBottomExclusive) {
  TBitmap b = Solid(6, 4, clWhite);
  b.Canvas().Brush().SetColor(clRed);
  b.Canvas().FillRect({1, 1, 5, 3});
  b.Canvas().FillRect({-3, 3, 2, 10});
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 6; ++x) {
      const bool in = (x >= 1 && x < 5 && y >= 1 && y < 3) || (x < 2 && y == 3);
      EXPECT_EQ(b.Pixel(x, y), in ? clRed : clWhite) << x << "," << y;
    }
}

TEST(Canvas, PatternRepeatsFromTheOriginOfTheTargetImage) {
  TBitmap pattern = Quad();
  TBitmap b = Solid(5, 5, clWhite);
  b.Canvas().Brush().SetBitmap(&pattern);
  b.Canvas().FillRect({1, 1, 4, 4});
  EXPECT_EQ(b.Pixel(1, 1), 4u);  // (1, 1) of the image is (1, 1) of the pattern
  EXPECT_EQ(b.Pixel(2, 1), 3u);
  EXPECT_EQ(b.Pixel(3, 3), 4u);
  EXPECT_EQ(b.Pixel(2, 2), 1u);
  EXPECT_EQ(b.Pixel(0, 0), clWhite);
}

TEST(Canvas, FrameRectDrawsAlongTheInside) {
  TBitmap b = Solid(5, 4, clWhite);
  b.Canvas().Brush().SetColor(clBlack);
  b.Canvas().FrameRect({0, 0, 5, 4});
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 5; ++x) {
      const bool ring = x == 0 || y == 0 || x == 4 || y == 3;
      EXPECT_EQ(b.Pixel(x, y), ring ? clBlack : clWhite) << x << "," << y;
    }
}

TEST(Canvas, CopyRectWithBlacknessAndOverlappingSelfCopy) {
  TBitmap b = Quad();
  b.Canvas().SetCopyMode(cmBlackness);
  b.Canvas().CopyRect({0, 0, 9, 9}, b.Canvas(), {0, 0, 9, 9});
  EXPECT_EQ(b.Pixels(), std::vector<TColor>(4, clBlack));

  TBitmap row(4, 1);
  for (int x = 0; x < 4; ++x) row.SetPixel(x, 0, static_cast<TColor>(x + 1));
  row.Canvas().CopyRect({1, 0, 4, 1}, row.Canvas(), {0, 0, 3, 1});
  EXPECT_EQ(row.Pixels(), (std::vector<TColor>{1, 1, 2, 3}));
}

TEST(Canvas, DrawWithInvertAndWithTransparency) {
  TBitmap b = Solid(3, 3, 0x0F0F0F);
  TBitmap src = Quad();
  b.Canvas().SetCopyMode(cmSrcInvert);
  b.Canvas().Draw(1, 1, src);
  EXPECT_EQ(b.Pixel(1, 1), 0x0F0F0Fu ^ 1u);
  EXPECT_EQ(b.Pixel(2, 2), 0x0F0F0Fu ^ 4u);
  EXPECT_EQ(b.Pixel(0, 0), 0x0F0F0Fu);

  TBitmap t = Solid(3, 3, clWhite);
  src.SetTransparent(true);  // the bottom-left pixel (3) is left out
  t.Canvas().Draw(0, 0, src);
  EXPECT_EQ(t.Pixel(0, 0), 1u);
  EXPECT_EQ(t.Pixel(0, 1), clWhite);
  EXPECT_EQ(t.Pixel(1, 1), 4u);
}

TEST(Canvas, BrushCopyReplacesOneColourByTheBrushColour) {
  TBitmap src = Quad();
  TBitmap b = Solid(2, 2, clWhite);
  b.Canvas().Brush().SetColor(clRed);
  b.Canvas().BrushCopy({0, 0, 2, 2}, src, {0, 0, 2, 2}, 2);
  EXPECT_EQ(b.Pixels(), (std::vector<TColor>{1, clRed, 3, 4}));
}

TEST(Canvas, PieQuarterAndCoincidentRadials) {
  struct Case {
    int x3, y3;
    bool upper_right, upper_left, lower_left, lower_right;
  };
  const Case cases[] = {
      {100, 50, true, false, false, false},  // 3 o'clock counterclockwise to 12
      {50, 100, true, false, false, true},   // 6 o'clock: the right half
      {0, 50, true, false, true, true},      // 9 o'clock: all but the upper left
      {50, 0, true, true, true, true},       // the same radial: the whole ellipse
  };
  for (const Case& c : cases) {
    TBitmap b = Solid(101, 101, clWhite);
    b.Canvas().Pen().Style = psClear;
    b.Canvas().Brush().SetColor(clNavy);
    b.Canvas().Pie(1, 1, 100, 100, c.x3, c.y3, 50, 0);
    EXPECT_EQ(b.Pixel(70, 30) == clNavy, c.upper_right) << c.x3;
    EXPECT_EQ(b.Pixel(30, 30) == clNavy, c.upper_left) << c.x3;
    EXPECT_EQ(b.Pixel(30, 70) == clNavy, c.lower_left) << c.x3;
    EXPECT_EQ(b.Pixel(70, 70) == clNavy, c.lower_right) << c.x3;
    EXPECT_EQ(b.Pixel(0, 50), clWhite);
    EXPECT_EQ(b.Pixel(100, 50), clWhite);  // right exclusive
  }
}

TEST(Canvas, EllipseOutlinedWithThePenFilledWithTheBrush) {
  TBitmap b = Solid(11, 11, clWhite);
  b.Canvas().Pen().Color = clRed;
  b.Canvas().Brush().SetColor(clNavy);
  b.Canvas().Ellipse(0, 0, 11, 11);
  EXPECT_EQ(b.Pixel(5, 0), clRed);
  EXPECT_EQ(b.Pixel(10, 5), clRed);
  EXPECT_EQ(b.Pixel(5, 5), clNavy);
  EXPECT_EQ(b.Pixel(0, 0), clWhite);
}

TEST(Canvas, TextTransparentOpaqueAndClipped) {
  TBitmap b = Solid(20, 6, clWhite);
  TCanvas& c = b.Canvas();
  c.Font().SetHeight(-4);  // block font: cell 4 high, advance 2
  c.Font().SetColor(clBlack);
  EXPECT_EQ(c.TextWidth("ab"), 4);
  EXPECT_EQ(c.TextHeight("ab"), 4);
  c.Brush().SetStyle(bsClear);
  c.TextOut(0, 0, "ab");
  EXPECT_EQ(b.Pixel(0, 1), clWhite);  // first column of a cell is blank
  EXPECT_EQ(b.Pixel(1, 1), clBlack);
  EXPECT_EQ(b.Pixel(1, 0), clWhite);
  EXPECT_EQ(b.Pixel(3, 2), clBlack);

  c.Brush().SetColor(clRed);  // a solid brush makes the background opaque
  c.TextOut(10, 0, "a");
  EXPECT_EQ(b.Pixel(10, 0), clRed);
  EXPECT_EQ(b.Pixel(11, 1), clBlack);

  c.Brush().SetStyle(bsClear);
  c.TextRect({0, 4, 15, 6}, 13, 3, "ab");  // cells at 13 and 15; rows 4 only
  EXPECT_EQ(b.Pixel(14, 4), clBlack);
  EXPECT_EQ(b.Pixel(16, 4), clWhite);
  EXPECT_EQ(b.Pixel(14, 3), clWhite);
}

TEST(Canvas, ResizingKeepsTheSharedPart) {
  TBitmap b = Quad();
  b.SetSize(3, 1);
  EXPECT_EQ(b.Pixels(), (std::vector<TColor>{1, 2, clWhite}));
  EXPECT_EQ(b.TransparentColor(), 1u);
  b.SetWidth(0);
  EXPECT_TRUE(b.Empty());
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

// Copies of the same size take the fast path, stretched ones the general
// one; both clip to the source and the target alike.
TEST(Canvas, CopyRectClipsSourceAndTargetAndStretches) {
  TBitmap src = Quad();
  TBitmap b = Solid(4, 4, clWhite);
  b.Canvas().CopyRect({-1, -1, 3, 3}, src.Canvas(), {-1, -1, 3, 3});
  EXPECT_EQ(b.Pixels(), (std::vector<TColor>{1, 2, clWhite, clWhite, 3, 4, clWhite, clWhite, clWhite, clWhite,
                                             clWhite, clWhite, clWhite, clWhite, clWhite, clWhite}));
  TBitmap s = Solid(4, 4, clWhite);
  s.Canvas().CopyRect({0, 0, 4, 4}, src.Canvas(), {0, 0, 2, 2});
  EXPECT_EQ(s.Pixel(1, 1), 1u);
  EXPECT_EQ(s.Pixel(2, 1), 2u);
  EXPECT_EQ(s.Pixel(3, 3), 4u);
}

}  // namespace
namespace {

// Coordinates anywhere in the int range: every operation clips them to the
// image in wider arithmetic. Under UBSan (the clang build of the test
// command) an overflow aborts the test.
TEST(Canvas, CoordinatesAtTheLimitsOfIntAreClipped) {
  struct Case {
    const char* name;
    std::function<void(TCanvas&, const TBitmap& source)> draw;
    TColor at_centre;  // pixel (2, 2) of the 5 x 5 target afterwards
  };
  const int lo = INT_MIN, hi = INT_MAX;
  const Case cases[] = {
      {"FillRect over everything", [&](TCanvas& c, const TBitmap&) { c.FillRect({lo, lo, hi, hi}); }, clRed},
      {"FrameRect over everything", [&](TCanvas& c, const TBitmap&) { c.FrameRect({lo, lo, hi, hi}); }, clWhite},
      {"CopyRect from far away",
       [&](TCanvas& c, const TBitmap& s) { c.CopyRect({lo, lo, hi, hi}, s.Canvas(), {hi - 1, hi - 1, hi, hi}); },
       clWhite},
      {"CopyRect of the same huge size",
       [&](TCanvas& c, const TBitmap& s) { c.CopyRect({lo, lo, hi, hi}, s.Canvas(), {lo, lo, hi, hi}); }, clBlue},
      {"CopyRect stretched over everything",
       [&](TCanvas& c, const TBitmap& s) { c.CopyRect({lo, lo, hi, hi}, s.Canvas(), {0, 0, 3, 3}); }, clBlue},
      {"CopyRect of a far source to the target",
       [&](TCanvas& c, const TBitmap& s) { c.CopyRect({0, 0, 5, 5}, s.Canvas(), {lo, lo, lo + 5, lo + 5}); },
       clWhite},
      {"CopyRect of the source to a far corner",
       [&](TCanvas& c, const TBitmap& s) { c.CopyRect({hi - 5, hi - 5, hi, hi}, s.Canvas(), {0, 0, 5, 5}); },
       clWhite},
      {"Draw at the far right", [&](TCanvas& c, const TBitmap& s) { c.Draw(hi, hi, s); }, clWhite},
      {"Draw at the far left", [&](TCanvas& c, const TBitmap& s) { c.Draw(lo, lo, s); }, clWhite},
      {"Draw transparent far away", [&](TCanvas& c, const TBitmap& s) { c.DrawTransparent(hi - 1, lo, s); },
       clWhite},
      {"BrushCopy over everything",
       [&](TCanvas& c, const TBitmap& s) { c.BrushCopy({lo, lo, hi, hi}, s, {lo, lo, hi, hi}, clBlue); }, clRed},
      {"Ellipse over everything", [&](TCanvas& c, const TBitmap&) { c.Ellipse(lo, lo, hi, hi); }, clRed},
      {"Pie over everything",
       [&](TCanvas& c, const TBitmap&) { c.Pie(lo, lo, hi, hi, lo, hi, hi, lo); }, clRed},
      {"Pie with far radials", [&](TCanvas& c, const TBitmap&) { c.Pie(0, 0, 5, 5, lo, lo, hi, hi); }, clRed},
      {"TextOut far right", [&](TCanvas& c, const TBitmap&) { c.TextOut(hi, hi, "WWW"); }, clWhite},
      {"TextOut far left", [&](TCanvas& c, const TBitmap&) { c.TextOut(lo, lo, "WWW"); }, clWhite},
      {"TextRect over everything, text far away",
       [&](TCanvas& c, const TBitmap&) { c.TextRect({lo, lo, hi, hi}, hi - 2, lo, "WWW"); }, clRed},
  };
  for (const Case& c : cases) {
    TBitmap target = Solid(5, 5, clWhite);
    const TBitmap source = Solid(3, 3, clBlue);
    TCanvas& canvas = target.Canvas();
    canvas.Brush().SetColor(clRed);
    canvas.Pen().Style = psClear;
    c.draw(canvas, source);
    EXPECT_EQ(target.Pixel(2, 2), c.at_centre) << c.name;
  }
}

}  // namespace
namespace {

// Whatever a scope changes, the saver puts the state back: each starting
// state (solid, cleared, pattern brush) is changed in every way and comes
// back whole, the background mode included.
TEST(Canvas, StateSaverPutsEveryPartOfTheStateBack) {
  const TBitmap pattern = Quad();
  const TBlockFont engine;
  struct Start {
    const char* name;
    void (*set)(TCanvas&, const TBitmap&);
  };
  const Start starts[] = {
      {"solid", [](TCanvas& c, const TBitmap&) { c.Brush().SetColor(clRed); }},
      {"cleared", [](TCanvas& c, const TBitmap&) {
         c.Brush().SetColor(clGreen);
         c.Brush().SetStyle(bsClear);
       }},
      {"pattern", [](TCanvas& c, const TBitmap& p) { c.Brush().SetBitmap(&p); }},
  };
  for (const Start& start : starts) {
    TBitmap image(4, 4);
    TCanvas& c = image.Canvas();
    start.set(c, pattern);
    c.Pen().Color = clBlue;
    c.Font().SetName("Arial");
    c.SetCopyMode(cmSrcInvert);
    const TColor color = c.Brush().Color();
    const TBrushStyle style = c.Brush().Style();
    const TBitmap* bitmap = c.Brush().Bitmap();
    const TBkMode bk = c.BkMode();
    {
      const TCanvasStateSaver keep(c);
      c.Brush().SetBitmap(nullptr);
      c.Brush().SetColor(clYellow);
      c.Pen() = {clWhite, psClear};
      c.Font().SetName("Courier");
      c.Font().SetColor(clRed);
      c.SetCopyMode(cmBlackness);
      c.SetBkMode(bk == bkOpaque ? bkTransparent : bkOpaque);
      c.SetFontEngine(&engine);
    }
    EXPECT_EQ(c.Brush().Color(), color) << start.name;
    EXPECT_EQ(c.Brush().Style(), style) << start.name;
    EXPECT_EQ(c.Brush().Bitmap(), bitmap) << start.name;
    EXPECT_EQ(c.BkMode(), bk) << start.name;
    EXPECT_EQ(c.Pen().Color, clBlue) << start.name;
    EXPECT_EQ(c.Pen().Style, psSolid) << start.name;
    EXPECT_EQ(c.Font().Name(), "Arial") << start.name;
    EXPECT_EQ(c.Font().Color(), clWindowText) << start.name;
    EXPECT_EQ(c.CopyMode(), cmSrcInvert) << start.name;
    EXPECT_EQ(c.FontEngineSet(), nullptr) << start.name;
  }
}

}  // namespace
}  // namespace platform
