// Pictures of the two bar kinds: fill, border, textures, end caps, blocks.
#include <gtest/gtest.h>

#include "tunepack/gauge/tests/gauge_test_support.h"

namespace {

using namespace kro;
using namespace platform;

using gauge_testing::Image;
using gauge_testing::In;
using gauge_testing::MakeMusicGauge;
using gauge_testing::PictureIs;
using gauge_testing::TestGauge;

// A texture whose every pixel names its own position: 0x01YYXX.
platform::TBitmap Numbered(int w, int h) {
  return Image(w, h, [](int x, int y) { return TColor(0x010000 | (y << 8) | x); });
}

TEST(GaugeBar, MusicGaugeShapeAtItsSteps) {
  struct Case {
    int progress;
    int fill_right;  // the fill covers columns 1 to fill_right - 1
  };
  for (const Case c : {Case{0, 1}, Case{10, 62}, Case{50, 312}, Case{100, 624}}) {
    TestGauge g;
    MakeMusicGauge(g);
    g.SetShowText(false);
    g.SetProgress(c.progress);
    EXPECT_EQ(g.FillLength(), c.fill_right == 1 ? 0 : c.fill_right) << c.progress;
    EXPECT_TRUE(PictureIs(g.ControlPicture(), [&](int x, int y) {
      if (x == 0 || y == 0 || x == 624 || y == 16) return clBlack;
      return x < c.fill_right ? clNavy : clWhite;
    })) << c.progress << "%";
  }
}

TEST(GaugeBar, WithoutBorderTheFillStartsAtTheEdge) {
  TestGauge g(100, 10);
  g.SetShowText(false);
  g.SetBorderStyle(bsNone);
  g.SetProgress(50);  // SX = 101, F = 50
  EXPECT_TRUE(PictureIs(g.ControlPicture(), [](int x, int) { return x < 50 ? clNavy : clWhite; }));
}

TEST(GaugeBar, BorderedVerticalBarFillsTheLowestRows) {
  TestGauge g(20, 100);
  g.SetShowText(false);
  g.SetKind(kgkVerticalBar);
  g.SetProgress(50);
  EXPECT_EQ(g.FillLength(), 49);
  EXPECT_TRUE(PictureIs(g.ControlPicture(), [](int x, int y) {
    if (x == 0 || y == 0 || x == 19 || y == 99) return clBlack;
    return y >= 50 ? clNavy : clWhite;
  }));
}

TEST(GaugeBar, BackgroundTextureRepeatsFromTheImageOrigin) {
  TestGauge g(12, 6);
  g.SetShowText(false);
  const platform::TBitmap texture = Numbered(5, 3);
  g.SetTextureOnBack(texture);
  EXPECT_TRUE(PictureIs(g.ControlPicture(), [&](int x, int y) {
    if (x == 0 || y == 0 || x == 11 || y == 5) return clBlack;
    return texture.Pixel(x % 5, y % 3);
  }));
}

TEST(GaugeBar, TransparentBackgroundShowsBackColorThroughTheTexture) {
  TestGauge g(12, 6);
  g.SetShowText(false);
  // Bottom-left pixel (0, 2) is the transparent colour, 0x010200.
  g.SetTextureOnBack(Numbered(5, 3));
  g.SetTransparentBack(true);
  g.SetBackColor(clRed);  // rebuilds the background tile
  const platform::TBitmap& texture = g.TextureOnBack();
  EXPECT_TRUE(PictureIs(g.ControlPicture(), [&](int x, int y) {
    if (x == 0 || y == 0 || x == 11 || y == 5) return clBlack;
    const TColor t = texture.Pixel(x % 5, y % 3);
    return t == 0x010200u ? clRed : t;
  }));
}

TEST(GaugeBar, ForeTextureFillsWithThePattern) {
  TestGauge g(30, 6);
  g.SetShowText(false);
  const platform::TBitmap texture = Numbered(8, 4);
  g.SetTextureOnFore(texture);
  g.SetProgress(50);  // SX = 29, F = 14
  EXPECT_TRUE(PictureIs(g.ControlPicture(), [&](int x, int y) {
    if (x == 0 || y == 0 || x == 29 || y == 5) return clBlack;
    return x < 14 ? texture.Pixel(x % 8, y % 4) : clWhite;
  }));
}

TEST(GaugeBar, BlocksRoundTheFillDownToWholeBlocks) {
  struct Case {
    int width, progress, block_size, fill, drawn;
  };
  const Case cases[] = {
      {201, 50, 0, 100, 96},   // the texture's width, 16
      {201, 50, 30, 100, 90},  // ForeBlockSize
      {201, 100, 0, 200, 200}, // a fill of the whole bar is drawn whole
      {11, 50, 16, 5, 0},      // less than one block: nothing
  };
  for (const Case& c : cases) {
    TestGauge g(c.width, 6);
    g.SetShowText(false);
    g.SetTextureOnFore(Image(16, 4, [](int, int) { return clGreen; }));
    g.SetForeAsBlocks(true);
    g.SetForeBlockSize(c.block_size);
    g.SetProgress(c.progress);
    EXPECT_EQ(g.FillLength(), c.fill);
    EXPECT_EQ(g.BarLengths().block, c.drawn);
    EXPECT_TRUE(PictureIs(g.ControlPicture(), [&](int x, int y) {
      if (x == 0 || y == 0 || x == c.width - 1 || y == 5) return clBlack;
      return x < c.drawn ? clGreen : clWhite;
    })) << c.width << " " << c.block_size;
  }
}

TEST(GaugeBar, CappedForeKeepsTheEndsOfTheTexture) {
  // Texture 20 wide, Edge 8. A fill of 10: cap 6, the first six columns win
  // the overlap. A fill of 40: caps of 8, the middle columns 8..11 repeated.
  struct Case {
    int percent;
    int fill;
    std::vector<int> columns;  // texture column shown in each filled column 0..fill-1
  };
  const Case cases[] = {
      {10, 10, {0, 1, 2, 3, 4, 5, 16, 17, 18, 19}},
      {40, 40, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 8, 9, 10, 11, 8, 9, 10, 11,
                8, 9, 10, 11, 8, 9, 10, 11, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}},
  };
  for (const Case& c : cases) {
    TestGauge g(100, 6);  // not bordered: R = (0, 0, 100, 6), SX = 101
    g.SetShowText(false);
    g.SetBorderStyle(bsNone);
    g.SetTextureOnFore(Numbered(20, 6));
    g.SetEdge(8);
    g.SetProgress(c.percent);
    EXPECT_EQ(g.FillLength(), c.fill);
    EXPECT_TRUE(PictureIs(g.ControlPicture(), [&](int x, int y) {
      return x < c.fill ? TColor(0x010000 | (y << 8) | c.columns[x]) : clWhite;
    })) << c.percent;
  }
}

// Without a border a full fill is SX = 101 long. The horizontal capped
// image holds it to the control's width before the blocks are rounded;
// the vertical one keeps it.
TEST(GaugeBar, CappedForeHoldsAFullHorizontalFillToTheControlWidth) {
  struct Case {
    TKroGaugeKind kind;
    int fill, drawn;
  };
  for (const Case c : {Case{kgkHorizontalBar, 100, 90}, Case{kgkVerticalBar, 101, 101}}) {
    TestGauge g(100, 100);
    g.SetShowText(false);
    g.SetBorderStyle(bsNone);
    g.SetKind(c.kind);
    g.SetTextureOnFore(Numbered(20, 20));
    g.SetEdge(2);
    g.SetForeAsBlocks(true);
    g.SetForeBlockSize(30);
    g.SetProgress(100);
    EXPECT_EQ(g.FillLength(), c.fill) << c.kind;
    EXPECT_EQ(g.BarLengths().block, c.drawn) << c.kind;
  }
}

TEST(GaugeBar, EdgeOfHalfTheTextureOrMoreKeepsOneMiddleColumn) {
  TestGauge g(100, 6);
  g.SetShowText(false);
  g.SetBorderStyle(bsNone);
  g.SetTextureOnFore(Numbered(6, 6));
  g.SetEdge(3);  // held to 2: caps 0-1 and 4-5, middle columns 2-3
  g.SetProgress(10);
  const int columns[] = {0, 1, 2, 3, 2, 3, 2, 3, 4, 5};
  EXPECT_TRUE(PictureIs(g.ControlPicture(), [&](int x, int y) {
    return x < 10 ? TColor(0x010000 | (y << 8) | columns[x]) : clWhite;
  }));
}

TEST(GaugeBar, VerticalCappedForeIsDrawnOnceAtTheFillTop) {
  TestGauge g(6, 100);
  g.SetShowText(false);
  g.SetBorderStyle(bsNone);
  g.SetKind(kgkVerticalBar);
  g.SetTextureOnFore(Numbered(6, 20));
  g.SetEdge(8);
  g.SetProgress(10);  // SY = 101, F = 10, drawn from row 91: its last row falls outside
  const int rows[] = {0, 1, 2, 3, 4, 5, 16, 17, 18, 19};
  EXPECT_EQ(g.FillLength(), 10);
  EXPECT_TRUE(PictureIs(g.ControlPicture(), [&](int x, int y) {
    return y >= 91 ? TColor(0x010000 | (rows[y - 91] << 8) | x) : clWhite;
  }));
}

TEST(GaugeBar, TransparentForeShowsTheBackgroundItWasBuiltWith) {
  TestGauge g(30, 6);
  g.SetShowText(false);
  g.SetBorderStyle(bsNone);
  // Column 0 is the transparent colour (the bottom-left pixel is black).
  g.SetTextureOnFore(Image(4, 6, [](int x, int) { return x == 0 ? clBlack : clGreen; }));
  g.SetBackColor(clYellow);
  g.SetTransparentFore(true);  // the tile takes the yellow background
  g.SetBackColor(clRed);       // not rebuilt by a later colour change
  g.SetProgress(50);           // SX = 31, F = 15
  EXPECT_TRUE(PictureIs(g.ControlPicture(), [](int x, int) {
    if (x >= 15) return clRed;
    return x % 4 == 0 ? clYellow : clGreen;
  }));
}

// A tile keeps the background it was built with until one of its moments:
// TextureOnFore set while TransparentFore is on, TransparentBack changed
// (either way), TextureOnBack set while TransparentBack is on.
TEST(GaugeBar, TilesAreRebuiltAtTheirMoments) {
  // Fore texture 4 wide, column 0 (and its bottom-left pixel) black; back
  // texture 3 wide, column 0 (and its bottom-left pixel) blue.
  const platform::TBitmap fore = Image(4, 6, [](int x, int) { return x == 0 ? clBlack : clGreen; });
  const platform::TBitmap back = Image(3, 6, [](int x, int) { return x == 0 ? clBlue : clGray; });
  struct Case {
    const char* name;
    std::function<void(TestGauge&)> steps;
    TColor fill_key, back_key;  // at (4, 2) in the fill and (18, 2) in the rest
  };
  const Case cases[] = {
      {"fore texture set while TransparentFore",
       [&](TestGauge& g) {
         g.SetTransparentFore(true);
         g.SetBackColor(clYellow);
         g.SetTextureOnFore(fore);
         g.SetBackColor(clRed);
       },
       clYellow, clRed},
      {"TransparentBack turned on",
       [&](TestGauge& g) {
         g.SetTextureOnFore(fore);
         g.SetTransparentFore(true);
         g.SetBackColor(clRed);
         g.SetTransparentBack(true);
       },
       clRed, clRed},
      {"TransparentBack turned off",
       [&](TestGauge& g) {
         g.SetTextureOnFore(fore);
         g.SetTransparentBack(true);
         g.SetTransparentFore(true);
         g.SetBackColor(clRed);
         g.SetTransparentBack(false);
       },
       clRed, clRed},
      {"back texture set while TransparentBack",
       [&](TestGauge& g) {
         g.SetTransparentBack(true);
         g.SetBackColor(clRed);
         g.SetTextureOnBack(back);
       },
       clNavy, clRed},
  };
  for (const Case& c : cases) {
    TestGauge g(30, 6);
    g.SetShowText(false);
    g.SetBorderStyle(bsNone);
    c.steps(g);
    g.SetProgress(50);  // SX = 31, F = 15
    EXPECT_EQ(g.ControlPicture().Pixel(4, 2), c.fill_key) << c.name;
    EXPECT_EQ(g.ControlPicture().Pixel(18, 2), c.back_key) << c.name;
  }
}

// With TransparentFore the fore image's pixels of its own bottom-left colour
// show the background: the capped image through ForeTile (horizontal) or
// drawn transparent (vertical), the strip and its wrap, the pie's top face.
TEST(GaugeBar, TransparentForeImages) {
  struct Case {
    const char* name;
    int width, height;
    std::function<void(TestGauge&)> steps;
    gauge_testing::Expected picture;
  };
  const Case cases[] = {
      {"horizontal, Edge 1", 30, 6,
       [](TestGauge& g) {
         // CappedFore 15 wide: column 0 from the texture's black first
         // column, the rest green; its bottom-left pixel is black.
         g.SetTextureOnFore(Image(4, 6, [](int x, int) { return x == 0 ? clBlack : clGreen; }));
         g.SetEdge(1);
         g.SetProgress(50);
       },
       [](int x, int) { return x >= 1 && x < 15 ? clGreen : clWhite; }},
      {"vertical, Edge 1", 6, 30,
       [](TestGauge& g) {
         // Texture rows green, black, green, black. CappedFore 15 high: the
         // middle rows 1-2 repeated, so even rows black, but the top cap
         // (row 0) green; drawn at row 16.
         g.SetKind(kgkVerticalBar);
         g.SetTextureOnFore(Image(6, 4, [](int, int y) { return y % 2 ? clBlack : clGreen; }));
         g.SetEdge(1);
         g.SetProgress(50);
       },
       [](int, int y) { return y == 16 || (y > 16 && (y - 16) % 2 == 1) ? clGreen : clWhite; }},
      {"strip", 40, 6,
       [](TestGauge& g) {
         // Texture 50 wide: column 0 black (its transparent colour), column
         // 40 red (the wrap's own bottom-left pixel), the rest green.
         g.SetTextureOnFore(
             Image(50, 6, [](int x, int) { return x == 0 ? clBlack : x == 40 ? clRed : clGreen; }));
         g.SetRunningStrip(true);
         g.Refresh();
       },
       [](int x, int) { return x == 0 ? clWhite : clGreen; }},
      {"flat pie", 21, 21,
       [](TestGauge& g) {
         g.SetKind(kgkPie);
         g.SetTextureOnFore(Image(4, 6, [](int x, int) { return x == 0 ? clBlack : clGreen; }));
         g.SetProgress(100);
       },
       nullptr},
  };
  for (const Case& c : cases) {
    TestGauge g(c.width, c.height);
    g.SetShowText(false);
    g.SetBorderStyle(bsNone);
    g.SetTransparentFore(true);
    c.steps(g);
    if (c.picture) {
      EXPECT_TRUE(PictureIs(g.ControlPicture(), c.picture)) << c.name;
    } else {  // the top face is ForeTile: the texture's black columns show white
      EXPECT_EQ(g.ControlPicture().Pixel(8, 10), clWhite) << c.name;
      EXPECT_EQ(g.ControlPicture().Pixel(9, 10), clGreen) << c.name;
    }
  }
}

}  // namespace
