// Extreme values of every integer property: each kind, with and without
// textures, blocks, caps and the strip, under every text placement, paints
// without overflowing an int (the test command runs it under UBSan too, in
// the clang build, where the first overflow aborts it), without making
// images larger than the picture, and gives a picture of the client size.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "tunepack/gauge/tests/gauge_test_support.h"

namespace {

using namespace kro;
using namespace platform;
using gauge_testing::Image;
using gauge_testing::TestGauge;

constexpr int kExtremes[] = {INT_MIN, INT_MIN + 1, -1, INT_MAX};

struct Property {
  const char* name;
  std::function<void(TestGauge&, int)> set;
};

// The range is set while loading, so that any order of values is taken.
void SetRange(TestGauge& g, int min, int max, int progress) {
  g.BeginLoading();
  g.SetMinValue(min);
  g.SetMaxValue(max);
  g.SetProgress(progress);
  g.EndLoading();
}

const std::vector<Property>& Properties() {
  static const std::vector<Property> all = {
      {"Pie3DHeight", [](TestGauge& g, int v) { g.SetPie3DHeight(v); }},
      {"Edge", [](TestGauge& g, int v) { g.SetEdge(v); }},
      {"ForeBlockSize", [](TestGauge& g, int v) { g.SetForeBlockSize(v); }},
      {"RuningStep", [](TestGauge& g, int v) { g.SetRuningStep(v); }},
      {"MinValue", [](TestGauge& g, int v) { SetRange(g, v, 100, 50); }},
      {"MaxValue", [](TestGauge& g, int v) { SetRange(g, 0, v, 50); }},
      {"Progress", [](TestGauge& g, int v) { SetRange(g, 0, 100, v); }},
      {"Progress in the whole range", [](TestGauge& g, int v) { SetRange(g, INT_MIN, INT_MAX, v); }},
      {"Progress in an inverted range", [](TestGauge& g, int v) { SetRange(g, INT_MAX, INT_MIN, v); }},
      {"Progress beyond a reversed small range", [](TestGauge& g, int v) { SetRange(g, 1, -1, v); }},
  };
  return all;
}

struct Look {
  const char* name;
  std::function<void(TestGauge&)> set;
};

const std::vector<Look>& Looks() {
  static const std::vector<Look> all = {
      {"plain", [](TestGauge&) {}},
      {"textured in blocks with caps",
       [](TestGauge& g) {
         g.SetTextureOnBack(Image(7, 5, [](int x, int) { return x == 0 ? clRed : clGreen; }));
         g.SetTextureOnFore(Image(9, 6, [](int x, int y) { return (x + y) % 2 ? clBlue : clYellow; }));
         g.SetTransparentBack(true);
         g.SetTransparentFore(true);
         g.SetForeAsBlocks(true);
         g.SetEdge(3);
         g.SetTextInCenterFore(true);
       }},
      {"opaque textures", [](TestGauge& g) {
         g.SetTextureOnFore(Image(9, 6, [](int x, int) { return x % 2 ? clBlue : clYellow; }));
         g.SetForeAsBlocks(true);
         g.SetForeBlockSize(4);
         g.SetEdge(2);
       }},
      {"strip",
       [](TestGauge& g) {
         g.SetTextureOnFore(Image(50, 6, [](int x, int) { return x % 3 ? clBlue : clWhite; }));
         g.SetRunningStrip(true);
         g.SetTransparentFore(true);
       }},
      {"italic fixed colour", [](TestGauge& g) {
         g.Font().SetStyle(TFontStyles(fsItalic));
         g.Font().SetFixTextColor(true);
         g.SetTextInCenterFore(true);
       }},
  };
  return all;
}

constexpr TKroGaugeKind kKinds[] = {kgkHorizontalBar, kgkVerticalBar, kgkPie3D, kgkPie};
// Three placements that between them take every branch of both alignments.
constexpr std::pair<TAlignment, TKroVerAlignment> kPlacements[] = {
    {taLeftJustify, taTop}, {taCenter, taCentered}, {taRightJustify, taBottom}};

// Paints g under each placement and checks the picture's size.
void PaintEveryPlacement(TestGauge& g, const std::string& what) {
  for (const auto& [h, v] : kPlacements) {
    g.SetHorTextAlignment(h);
    g.SetVerTextAlignment(v);
    g.Refresh();
    const TBitmap& p = g.ControlPicture();
    ASSERT_EQ(p.Width(), std::max(g.Width(), 0)) << what;
    ASSERT_EQ(p.Height(), std::max(g.Height(), 0)) << what;
  }
}

TEST(GaugeExtremes, EveryIntPropertyAtItsLimitsPaintsOnEveryKind) {
  for (const TKroGaugeKind kind : kKinds)
    for (const TBorderStyle border : {bsSingle, bsNone})
      for (const Look& look : Looks())
        for (const Property& property : Properties())
          for (const int value : kExtremes) {
            TestGauge g(40, 30);
            g.SetPie3DHeight(4);  // a thin side keeps the many paints quick
            g.SetKind(kind);
            g.SetBorderStyle(border);
            look.set(g);
            g.SetProgress(50);
            property.set(g, value);
            PaintEveryPlacement(g, "kind " + std::to_string(kind) + ", " + look.name + ", " + property.name + " " +
                                       std::to_string(value) + (border == bsSingle ? ", bordered" : ""));
          }
}

// The strip's offset at its limits, on the two bar kinds: nothing in the
// control moves the strip, so the offset reaches only the painters, which
// are given it in the look. The shape and the text are painted on every
// placement.
TEST(GaugeExtremes, StripOffsetsAtTheirLimitsPaintOnTheBars) {
  for (const TKroGaugeKind kind : {kgkHorizontalBar, kgkVerticalBar})
    for (const TBorderStyle border : {bsSingle, bsNone})
      for (const int value : kExtremes)
        for (const auto& [h, v] : kPlacements) {
          TestGauge g(40, 30);
          g.SetKind(kind);
          g.SetBorderStyle(border);
          g.SetTextureOnFore(Image(50, 6, [](int x, int) { return x % 3 ? clBlue : clWhite; }));
          g.SetRunningStrip(true);
          g.SetTransparentFore(true);
          g.SetHorTextAlignment(h);
          g.SetVerTextAlignment(v);
          TGaugeLook look = g.Look();
          look.strip_offset = value;
          const TRect r = g.PaintRect();
          TBitmap composite(r.Right, r.Bottom);
          ClearToBlack(composite);
          const TShapeMeasures measures = PaintBar(composite, r, look);
          EXPECT_EQ(measures.lengths->fill, 0) << value;
          PaintText(composite, r, look);
          EXPECT_EQ(composite.Width(), r.Right) << value;
        }
}

// The client size itself at its limits; a size of INT_MAX comes with 0 for
// the other side, so that no pixel has to be made.
TEST(GaugeExtremes, ClientSizesAtTheirLimitsPaintOnEveryKind) {
  const std::pair<int, int> sizes[] = {{INT_MIN, INT_MIN}, {INT_MIN, 20}, {40, INT_MIN}, {-1, -1}, {0, 0},
                                       {1, 1},             {2, 2},        {INT_MAX, 0},  {0, INT_MAX}};
  for (const TKroGaugeKind kind : kKinds)
    for (const TBorderStyle border : {bsSingle, bsNone})
      for (const Look& look : Looks())
        for (const auto& [w, h] : sizes) {
          TestGauge g;
          g.SetKind(kind);
          g.SetBorderStyle(border);
          look.set(g);
          g.SetProgress(50);
          g.SetBounds(0, 0, w, h);
          PaintEveryPlacement(g, "kind " + std::to_string(kind) + ", " + look.name + ", size " + std::to_string(w) +
                                     " x " + std::to_string(h) + (border == bsSingle ? ", bordered" : ""));
        }
}

// A side of the most negative thickness makes the pie's box taller than any
// int coordinate can say; the sector's rim near its top is thinner than a
// pixel, so the picture is the bordered background with the text.
TEST(GaugeExtremes, Pie3DWithTheMostNegativeSide) {
  TestGauge g(100, 80);
  g.SetKind(kgkPie3D);
  g.SetPie3DHeight(INT_MIN);
  g.SetProgress(50);
  const TBitmap& p = g.ControlPicture();
  EXPECT_EQ(p.Pixel(0, 0), clBlack);  // the border
  EXPECT_EQ(p.Pixel(5, 5), clWhite);
  EXPECT_EQ(p.Pixel(60, 5), clWhite);
}

}  // namespace
