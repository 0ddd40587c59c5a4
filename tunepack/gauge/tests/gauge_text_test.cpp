// The text painter: placement, the two-colour technique, the fixed colour,
// italics and a template that cannot be formatted.
#include <gtest/gtest.h>

#include "platform/testing/recording_prompts.h"
#include "tunepack/gauge/tests/gauge_test_support.h"
#include "tunepack/gauge/text_format.h"

namespace {

using namespace kro;
using namespace platform;

using gauge_testing::BlockGlyph;
using gauge_testing::In;
using gauge_testing::MakeMusicGauge;
using gauge_testing::PictureIs;
using gauge_testing::TestGauge;

// The block font of height -11: cells 11 high, 5 wide. On the music gauge
// a text of n characters is centred at x = (624 - 5n) div 2, y = 2.
TEST(GaugeText, MusicGaugeTextInTwoColours) {
  struct Case {
    int progress;
    const char* text;
    int fill_right;
  };
  for (const Case c : {Case{0, "0%", 1}, Case{10, "10%", 62}, Case{50, "50%", 312}, Case{100, "100%", 624}}) {
    TestGauge g;
    MakeMusicGauge(g);
    g.SetProgress(c.progress);
    const int n = static_cast<int>(std::string(c.text).size());
    const int tx = (624 - 5 * n) / 2;
    EXPECT_TRUE(PictureIs(g.ControlPicture(), [&](int x, int y) {
      if (x == 0 || y == 0 || x == 624 || y == 16) return clBlack;
      const bool filled = x < c.fill_right;
      if (BlockGlyph(x, y, tx, 2, n, 11, 5)) return filled ? clWhite : clBlack;
      return filled ? clNavy : clWhite;
    })) << c.progress << "%";
  }
}

TEST(GaugeText, CentredTextSplitsAtTheFillEnd) {
  TestGauge g;
  MakeMusicGauge(g);
  g.Font().SetColorOnBackground(clRed);  // not the inverse of white, so the pass shows
  g.SetProgress(50);  // "50%" at 304: cells 304, 309, 314; the fill ends at 312
  const platform::TBitmap& p = g.ControlPicture();
  for (int y = 3; y < 12; ++y) {
    EXPECT_EQ(p.Pixel(310, y), clWhite);
    EXPECT_EQ(p.Pixel(311, y), clWhite);
    EXPECT_EQ(p.Pixel(312, y), clRed);
    EXPECT_EQ(p.Pixel(313, y), clRed);
  }
}

TEST(GaugeText, StatusTextIsShownUnchanged) {
  TestGauge g;
  MakeMusicGauge(g);
  const std::string status = "\xC8\xE4\xE5\xF2 \xEA\xEE\xED\xE2\xE5\xF0\xF2\xE8\xF0\xEE\xE2\xE0\xED\xE8\xE5...";
  g.SetText(status);
  const int n = static_cast<int>(status.size());
  const int tx = (624 - 5 * n) / 2;
  EXPECT_TRUE(PictureIs(g.ControlPicture(), [&](int x, int y) {
    if (x == 0 || y == 0 || x == 624 || y == 16) return clBlack;
    const bool blank = x >= tx + 20 && x < tx + 25;  // the blank after the first word
    return BlockGlyph(x, y, tx, 2, n, 11, 5) && !blank ? clBlack : clWhite;
  }));
}

TEST(GaugeText, Alignments) {
  struct Case {
    TAlignment hor;
    TKroVerAlignment ver;
    int x, y;
  };
  // 100 x 30, bordered: R = (1, 1, 99, 29); "0%" is 10 x 11.
  const Case cases[] = {
      {taLeftJustify, taTop, 2, 2},
      {taRightJustify, taBottom, 88, 17},
      {taCenter, taCentered, 44, 9},
  };
  for (const Case& c : cases) {
    TestGauge g(100, 30);
    g.Font().SetHeight(-11);
    g.SetHorTextAlignment(c.hor);
    g.SetVerTextAlignment(c.ver);
    EXPECT_TRUE(PictureIs(g.ControlPicture(), [&](int x, int y) {
      if (x == 0 || y == 0 || x == 99 || y == 29) return clBlack;
      return BlockGlyph(x, y, c.x, c.y, 2, 11, 5) ? clBlack : clWhite;
    })) << c.x << "," << c.y;
  }
}

TEST(GaugeText, TextInCenterForeCentresOnTheFillOrHides) {
  struct Case {
    int progress;
    bool shown;
  };
  for (const Case c : {Case{1, false}, Case{2, true}, Case{50, true}}) {
    TestGauge g;
    MakeMusicGauge(g);
    g.SetTextInCenterFore(true);
    g.SetProgress(c.progress);  // 1 %: F = 6, not more than the width of "1%", 10
    const int f = g.FillLength();
    const int n = c.progress < 10 ? 2 : 3;
    const int tx = (f - 5 * n) / 2 + 1;
    EXPECT_TRUE(PictureIs(g.ControlPicture(), [&](int x, int y) {
      if (x == 0 || y == 0 || x == 624 || y == 16) return clBlack;
      if (c.shown && BlockGlyph(x, y, tx, 2, n, 11, 5)) return clWhite;
      return x < f ? clNavy : clWhite;
    })) << c.progress;
  }
}

TEST(GaugeText, TextInCenterForeOnAVerticalBar) {
  TestGauge g(30, 100);
  g.Font().SetHeight(-11);
  g.SetKind(kgkVerticalBar);
  g.SetTextInCenterFore(true);
  g.SetProgress(50);  // SY = 99, F = 49, fill rows 50..98; y = (99 - 11) - (49 - 11) div 2 = 69
  EXPECT_TRUE(PictureIs(g.ControlPicture(), [&](int x, int y) {
    if (x == 0 || y == 0 || x == 29 || y == 99) return clBlack;
    if (BlockGlyph(x, y, 7, 69, 3, 11, 5)) return clWhite;
    return y >= 50 ? clNavy : clWhite;
  }));
}

TEST(GaugeText, VerticalBarSplitsTheTextAtTheFillTop) {
  TestGauge g(30, 20);
  g.Font().SetHeight(-11);
  g.SetKind(kgkVerticalBar);
  g.SetProgress(50);  // SY = 19, F = 9, fill rows 10..18; text rows 5..13 (cell at 4)
  EXPECT_TRUE(PictureIs(g.ControlPicture(), [&](int x, int y) {
    if (x == 0 || y == 0 || x == 29 || y == 19) return clBlack;
    const bool filled = y >= 10;
    if (BlockGlyph(x, y, 7, 4, 3, 11, 5)) return filled ? clWhite : clBlack;
    return filled ? clNavy : clWhite;
  }));
}

// The flat pie: glyphs over the sector in ColorOnFilled, over the rest in
// ColorOnBackground. 101 x 101 without border: "25%" at (43, 45).
TEST(GaugeText, FlatPieTextInTwoColours) {
  TestGauge g(101, 101);
  g.Font().SetHeight(-11);
  g.Font().SetColorOnBackground(clRed);
  g.SetBorderStyle(bsNone);
  g.SetKind(kgkPie);
  g.SetProgress(25);
  const platform::TBitmap& p = g.ControlPicture();
  EXPECT_EQ(p.Pixel(55, 47), clWhite);  // over the sector, above and right of the centre
  EXPECT_EQ(p.Pixel(45, 47), clRed);
  EXPECT_EQ(p.Pixel(55, 53), clRed);
  EXPECT_EQ(p.Pixel(53, 47), clNavy);  // the blank first column of a cell
}

TEST(GaugeText, FixTextColorDrawsTheWholeTextInTheFontColour) {
  TestGauge g;
  MakeMusicGauge(g);
  g.Font().SetColor(clRed);
  g.Font().SetFixTextColor(true);
  g.SetProgress(50);
  EXPECT_TRUE(PictureIs(g.ControlPicture(), [&](int x, int y) {
    if (x == 0 || y == 0 || x == 624 || y == 16) return clBlack;
    if (BlockGlyph(x, y, 304, 2, 3, 11, 5)) return clRed;
    return x < 312 ? clNavy : clWhite;
  }));
}

TEST(GaugeText, GlyphsOverOtherColoursStayInverted) {
  TestGauge g(40, 15);
  g.Font().SetHeight(-11);
  g.SetTextureOnFore(gauge_testing::Image(4, 4, [](int, int) { return clGreen; }));
  g.SetProgress(100);  // "100%" at 9 over a texture, neither ForeColor nor BackColor
  const platform::TBitmap& p = g.ControlPicture();
  EXPECT_EQ(p.Pixel(11, 5), platform::InvertColor(clGreen));
  EXPECT_EQ(p.Pixel(14, 5), clGreen);  // the blank column of a cell
}

TEST(GaugeText, ItalicTextIsRecolouredAThirdFurtherRight) {
  TestGauge g;
  MakeMusicGauge(g);
  g.Font().SetStyle(fsItalic);
  g.Font().SetColorOnBackground(clRed);  // unlike the inverse of white, shows the recolouring
  g.SetProgress(0);
  g.SetText("WWWWWW");  // 30 wide at 297; the slant reaches 3 columns beyond, within 10
  const int tx = 297;
  EXPECT_TRUE(PictureIs(g.ControlPicture(), [&](int x, int y) {
    if (x == 0 || y == 0 || x == 624 || y == 16) return clBlack;
    if (y >= 3 && y < 12) {
      const int shift = (10 - (y - 2)) / 3;
      const int cx = x - tx - shift;
      if (cx >= 0 && cx < 30 && cx % 5 != 0) return clRed;
    }
    return clWhite;
  }));
}

// The error of a paint asked for by a setter goes to the error display,
// once per paint; the setter itself returns.
TEST(GaugeText, AFailingTemplateKeepsThePreviousPicture) {
  platform::testing::RecordingPrompts prompts;
  TestGauge g;
  MakeMusicGauge(g);
  g.SetProgress(50);
  const platform::TBitmap before = g.ControlPicture();
  g.SetText("%s%%");
  EXPECT_EQ(g.Text(), "%s%%");
  EXPECT_EQ(g.ControlPicture().Pixels(), before.Pixels());
  g.SetProgress(60);
  EXPECT_EQ(g.ControlPicture().Pixels(), before.Pixels());
  ASSERT_EQ(prompts.Errors().size(), 2u);
  EXPECT_EQ(prompts.Errors()[0], prompts.Errors()[1]);
  EXPECT_FALSE(prompts.Errors()[0].empty());
  g.SetText("%d%%");
  EXPECT_NE(g.ControlPicture().Pixels(), before.Pixels());
}

TEST(GaugeText, ShowTextOffLeavesTheShapeAlone) {
  TestGauge g;
  MakeMusicGauge(g);
  g.SetShowText(false);
  g.SetText("%s");  // never formatted
  g.SetProgress(50);
  EXPECT_EQ(g.ControlPicture().Pixel(310, 6), clNavy);
}

}  // namespace
