// The gauge's state: the initial look, the property setters and the range rules.
#include <gtest/gtest.h>

#include <utility>

#include "platform/errors/errors.h"
#include "tunepack/gauge/tests/gauge_test_support.h"

namespace {

using namespace kro;
using namespace platform;

using gauge_testing::TestGauge;

// The initial values as a new gauge shows them: 150 x 20, nothing painted
// until asked; at 50 of 0..100 a black one-pixel border around a navy fill
// of the left half and white beyond it, with the percentage in the middle
// in two colours (white over the fill, black over the background).
TEST(GaugeModel, ANewGaugeShowsTheInitialLook) {
  const TKroGauge plain;
  EXPECT_EQ(plain.Width(), 150);
  EXPECT_EQ(plain.Height(), 20);
  EXPECT_TRUE(plain.Frame3D());  // the container's sunken frame
  EXPECT_TRUE(plain.Framed());
  EXPECT_TRUE(plain.TextureOnBack().Empty());
  EXPECT_TRUE(plain.TextureOnFore().Empty());

  TestGauge g;
  EXPECT_EQ(g.PaintCount(), 0);
  g.SetProgress(50);
  const TBitmap& p = g.ControlPicture();
  ASSERT_EQ(p.Width(), 150);
  ASSERT_EQ(p.Height(), 20);
  for (const auto& [x, y] : {std::pair{0, 0}, {149, 0}, {0, 19}, {149, 19}, {75, 0}, {0, 10}})
    EXPECT_EQ(p.Pixel(x, y), clBlack) << x << "," << y;
  EXPECT_EQ(p.Pixel(1, 1), clNavy);
  EXPECT_EQ(p.Pixel(70, 1), clNavy);
  EXPECT_EQ(p.Pixel(78, 1), clWhite);
  EXPECT_EQ(p.Pixel(148, 18), clWhite);
  bool white_on_fill = false, black_on_back = false;
  for (int y = 2; y < 18; ++y) {
    for (int x = 40; x < 75; ++x) white_on_fill |= p.Pixel(x, y) == clWhite;
    for (int x = 75; x < 110; ++x) black_on_back |= p.Pixel(x, y) == clBlack;
  }
  EXPECT_TRUE(white_on_fill);
  EXPECT_TRUE(black_on_back);
}

// Each setter: does setting a new value repaint, and does setting the same
// value again do nothing?
TEST(GaugeModel, SettersRepaintOnlyWhenTheValueChanges) {
  struct Case {
    const char* name;
    std::function<void(TestGauge&)> set;
    int first, again;
  };
  platform::TBitmap texture(4, 4);
  const Case cases[] = {
      {"BackColor", [](TestGauge& g) { g.SetBackColor(clRed); }, 1, 0},
      {"BorderColor", [](TestGauge& g) { g.SetBorderColor(clRed); }, 1, 0},
      {"BorderStyle", [](TestGauge& g) { g.SetBorderStyle(bsNone); }, 1, 0},
      {"ForeColor", [](TestGauge& g) { g.SetForeColor(clRed); }, 1, 0},
      {"Frame3D", [](TestGauge& g) { g.SetFrame3D(false); }, 1, 0},
      {"HorTextAlignment", [](TestGauge& g) { g.SetHorTextAlignment(taLeftJustify); }, 1, 0},
      {"VerTextAlignment", [](TestGauge& g) { g.SetVerTextAlignment(taTop); }, 1, 0},
      {"Kind", [](TestGauge& g) { g.SetKind(kgkPie); }, 1, 0},
      {"ShowText", [](TestGauge& g) { g.SetShowText(false); }, 1, 0},
      {"Text", [](TestGauge& g) { g.SetText("abc"); }, 1, 0},
      {"TextInCenterFore", [](TestGauge& g) { g.SetTextInCenterFore(true); }, 1, 0},
      {"TransparentFore", [](TestGauge& g) { g.SetTransparentFore(true); }, 1, 0},
      {"TransparentBack", [](TestGauge& g) { g.SetTransparentBack(true); }, 1, 0},
      {"TextureOnBack", [&](TestGauge& g) { g.SetTextureOnBack(texture); }, 1, 1},
      {"TextureOnFore", [&](TestGauge& g) { g.SetTextureOnFore(texture); }, 1, 1},
      {"Font.ColorOnFilled", [](TestGauge& g) { g.Font().SetColorOnFilled(clRed); }, 1, 0},
      {"Font.ColorOnBackground", [](TestGauge& g) { g.Font().SetColorOnBackground(clRed); }, 1, 0},
      {"Font.FixTextColor", [](TestGauge& g) { g.Font().SetFixTextColor(true); }, 1, 0},
      {"Font.Name", [](TestGauge& g) { g.Font().SetName("Arial"); }, 1, 0},
      {"ForeAsBlocks", [](TestGauge& g) { g.SetForeAsBlocks(true); }, 0, 0},
      {"ForeBlockSize", [](TestGauge& g) { g.SetForeBlockSize(8); }, 0, 0},
      {"Pie3DHeight", [](TestGauge& g) { g.SetPie3DHeight(5); }, 0, 0},
      {"Pie3DColor", [](TestGauge& g) { g.SetPie3DColor(clRed); }, 0, 0},
      {"Edge", [](TestGauge& g) { g.SetEdge(3); }, 0, 0},
      {"RunningStrip", [](TestGauge& g) { g.SetRunningStrip(true); }, 0, 0},
      {"RuningStep", [](TestGauge& g) { g.SetRuningStep(4); }, 0, 0},
  };
  for (const Case& c : cases) {
    TestGauge g;
    c.set(g);
    EXPECT_EQ(g.PaintCount(), c.first) << c.name;
    c.set(g);
    EXPECT_EQ(g.PaintCount(), c.first + c.again) << c.name << " again";
  }
}

TEST(GaugeModel, SetFontCopiesTheBaseAttributesOnly) {
  TestGauge g;
  TGFont f;
  f.SetName("Arial");
  f.SetHeight(-14);
  f.SetStyle(fsBold | fsItalic);
  f.SetColor(clRed);
  f.SetColorOnFilled(clYellow);
  f.SetFixTextColor(true);
  g.SetFont(f);
  EXPECT_EQ(g.Font().Name(), "Arial");
  EXPECT_EQ(g.Font().Height(), -14);
  EXPECT_EQ(g.Font().Style(), fsBold | fsItalic);
  EXPECT_EQ(g.Font().Color(), clRed);
  EXPECT_EQ(g.Font().ColorOnFilled(), clWhite);
  EXPECT_FALSE(g.Font().FixTextColor());
  EXPECT_EQ(g.PaintCount(), 2);  // the font's notification, then the setter's own repaint
}

TEST(GaugeModel, ProgressIsClampedAndRepaintsOnlyWhenThePercentageChanges) {
  TestGauge g;
  g.SetProgress(250);
  EXPECT_EQ(g.Progress(), 100);
  g.SetProgress(-3);
  EXPECT_EQ(g.Progress(), 0);
  EXPECT_EQ(g.PaintCount(), 2);

  g.SetMaxValue(1000);
  const int before = g.PaintCount();
  g.SetProgress(5);
  g.SetProgress(6);
  EXPECT_EQ(g.PaintCount(), before);
  EXPECT_EQ(g.Progress(), 6);
  g.SetProgress(10);
  EXPECT_EQ(g.FilledPercent(), 1);
  EXPECT_EQ(g.PaintCount(), before + 1);
}

TEST(GaugeModel, AFineGrainedSweepRepaintsAtMostOncePerPercent) {
  TestGauge g;
  g.SetMaxValue(10000);
  const int before = g.PaintCount();
  for (int v = 0; v <= 10000; ++v) g.SetProgress(v);
  EXPECT_EQ(g.PaintCount() - before, 100);
}

TEST(GaugeModel, FilledPercent) {
  struct Case {
    int min, max, progress, percent;
  };
  const Case cases[] = {{0, 3, 2, 66}, {0, 100, 37, 37}, {5, 5, 5, 0}, {-100, 100, 0, 50}, {0, 2147483647, 2147483647, 100}};
  for (const Case& c : cases) {
    TestGauge g;
    g.SetMaxValue(c.max);
    g.SetMinValue(c.min);
    g.SetProgress(c.progress);
    EXPECT_EQ(g.FilledPercent(), c.percent) << c.min << ".." << c.max << " at " << c.progress;
  }
}

TEST(GaugeModel, RangeRulesRefuseAnInvertedRangeAndChangeNothing) {
  struct Case {
    bool set_min;
    int value;
    const char* message;
  };
  const Case cases[] = {
      {true, 150, "Value must be between -2147483647 and 99"},
      {false, -5, "Value must be between 1 and 2147483647"},
  };
  for (const Case& c : cases) {
    TestGauge g;
    try {
      c.set_min ? g.SetMinValue(c.value) : g.SetMaxValue(c.value);
      ADD_FAILURE() << "no error for " << c.value;
    } catch (const platform::EInvalidOperation& e) {
      EXPECT_EQ(e.Message(), c.message);
    }
    EXPECT_EQ(g.MinValue(), 0);
    EXPECT_EQ(g.MaxValue(), 100);
    EXPECT_EQ(g.PaintCount(), 0);
  }
}

TEST(GaugeModel, RaisingTheMinimumCarriesProgressWithOneRepaint) {
  TestGauge g;
  g.SetProgress(10);
  const int before = g.PaintCount();
  g.SetMinValue(30);
  EXPECT_EQ(g.Progress(), 30);
  EXPECT_EQ(g.PaintCount(), before + 1);
  g.SetMaxValue(20 + 30);
  g.SetProgress(50);
  g.SetMaxValue(40);
  EXPECT_EQ(g.Progress(), 40);
}

TEST(GaugeModel, LoadingSkipsTheRangeChecksAndRepaintsOnceAtTheEnd) {
  TestGauge g;
  g.BeginLoading();
  g.SetMinValue(150);
  g.SetText("x");
  EXPECT_EQ(g.MinValue(), 150);
  EXPECT_EQ(g.PaintCount(), 0);
  g.EndLoading();
  EXPECT_EQ(g.PaintCount(), 1);
  EXPECT_EQ(g.FilledPercent(), 0);  // (150 - 150) / (100 - 150)
}

TEST(GaugeModel, BltBitmapMakeLikeTakesTheOtherSize) {
  TBltBitmap a;
  a.MakeLike(platform::TBitmap(7, 3));
  EXPECT_EQ(a.Width(), 7);
  EXPECT_EQ(a.Height(), 3);
}

}  // namespace

namespace {

// The two differences are taken in 32-bit arithmetic: on the range
// -2000000000 to 2000000000 both wrap, and Progress 1500000000 gives 269 %.
// The fill is held to SX (horizontal) or SY - 1 (vertical).
TEST(GaugeModel, APercentageAboveAHundredIsHeldToTheBar) {
  struct Case {
    TKroGaugeKind kind;
    int fill;  // 100 x 10, bordered: SX = 99, SY = 9
  };
  for (const Case c : {Case{kgkHorizontalBar, 99}, Case{kgkVerticalBar, 8}}) {
    TestGauge g(100, 10);
    g.SetShowText(false);
    g.SetKind(c.kind);
    g.SetMinValue(-2000000000);
    g.SetMaxValue(2000000000);
    g.SetProgress(1500000000);
    EXPECT_EQ(g.FilledPercent(), 269);
    EXPECT_EQ(g.FillLength(), c.fill) << c.kind;
    EXPECT_EQ(g.ControlPicture().Pixel(98, 1), clNavy) << c.kind;
  }
}

}  // namespace
