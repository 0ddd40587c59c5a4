// The gauge control on the Qt face, driven headless.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QSet>
#include <QTest>

#include "platform/controls/form.h"
#include "platform/qtui/qt_face.h"
#include "platform/testing/qt_widgets.h"
#include "platform/qtui/qt_font_engine.h"
#include "platform/testing/recording_prompts.h"
#include "tunepack/gauge/cm_KroGauges.h"
#include "tunepack/gauge/tests/paint_counting.h"

namespace {

using namespace kro;
using namespace platform;

QRgb Rgb(TColor c) { return qRgb(platform::GetRValue(c), platform::GetGValue(c), platform::GetBValue(c)); }

using CountingGauge = gauge_testing::PaintCounting<TKroGauge>;

// A form holding one gauge placed as the music window places its own.
struct Window {
  QtFace face;
  TForm form;
  CountingGauge gauge;
  Window() {
    form.SetClientSize(642, 312);
    form.SetColor(0x0A0AC8);  // red 200, green 10, blue 10
    gauge.SetParent(&form);
    gauge.SetBounds(8, 292, 625, 17);
    gauge.Font().SetHeight(-11);
  }
  void Show() {
    form.Show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(QtWidget(form)));
  }
  QImage Gauge() const { return QtWidget(gauge)->grab().toImage(); }
  QImage Form() const { return QtWidget(form)->grab().toImage(); }
};

TEST(GaugeWidget, DefaultsOfTheControl) {
  TKroGauge g;
  EXPECT_EQ(g.Width(), 150);
  EXPECT_EQ(g.Height(), 20);
  EXPECT_TRUE(g.Framed());
  EXPECT_EQ(g.Progress(), 0);
  EXPECT_EQ(g.Text(), "%d%%");
  Window w;
  w.Show();
  EXPECT_TRUE(QtWidget(w.gauge)->testAttribute(Qt::WA_OpaquePaintEvent));
  EXPECT_EQ(QtWidget(w.gauge)->focusPolicy(), Qt::NoFocus);
}

TEST(GaugeWidget, SettersPaintBeforeTheyReturn) {
  Window w;
  w.Show();
  w.gauge.SetShowText(false);
  const int before = w.gauge.PaintCount();
  w.gauge.SetProgress(50);
  EXPECT_EQ(w.gauge.PaintCount(), before + 1);
  const QImage shown = w.Gauge();
  EXPECT_EQ(shown.pixel(311, 8), Rgb(clNavy));
  EXPECT_EQ(shown.pixel(312, 8), Rgb(clWhite));
  EXPECT_EQ(shown.pixel(0, 8), Rgb(clBlack));
  EXPECT_EQ(w.gauge.PaintCount(), before + 1);  // showing again composes nothing new
}

TEST(GaugeWidget, AHiddenGaugePaintsWhenItIsShown) {
  Window w;
  w.gauge.SetProgress(30);
  EXPECT_EQ(w.gauge.PaintCount(), 0);
  w.Show();
  QApplication::processEvents();
  EXPECT_GE(w.gauge.PaintCount(), 1);
  EXPECT_EQ(w.gauge.PictureForScreen().Width(), 625);
}

TEST(GaugeWidget, ContainerDrawsTheSunkenFrameJustOutside) {
  Window w;
  w.Show();
  const QRgb shadow = qRgb(128, 128, 128), highlight = qRgb(255, 255, 255), form = qRgb(200, 10, 10);
  struct Pixel {
    int x, y;
    QRgb framed, plain;
  };
  // The gauge covers (8, 292) to (632, 308).
  const Pixel pixels[] = {
      {7, 291, shadow, form},    {300, 291, shadow, form},  {7, 300, shadow, form},
      {633, 291, form, form},    {7, 309, form, form},      // the two corners nobody paints
      {300, 309, highlight, form}, {633, 309, highlight, form}, {633, 300, highlight, form},
  };
  for (bool framed : {true, false}) {
    w.gauge.SetFrame3D(framed);
    QApplication::processEvents();
    const QImage image = w.Form();
    for (const Pixel& p : pixels)
      EXPECT_EQ(image.pixel(p.x, p.y), framed ? p.framed : p.plain) << p.x << "," << p.y << " framed " << framed;
  }
  w.gauge.SetVisible(false);
  w.gauge.SetFrame3D(true);
  QApplication::processEvents();
  EXPECT_EQ(w.Form().pixel(300, 291), form);
}

TEST(GaugeWidget, AFailingTemplateReachesTheErrorDisplayAndKeepsThePicture) {
  platform::testing::RecordingPrompts prompts;
  Window w;
  w.Show();
  w.gauge.SetProgress(40);
  const QImage before = w.Gauge();
  w.gauge.SetText("%d%s");  // no error escapes the setter
  EXPECT_EQ(prompts.Errors(), std::vector<std::string>{"Format '%d%s' invalid or incompatible with argument."});
  EXPECT_EQ(w.Gauge(), before);
  w.gauge.SetText("%d%%");
  EXPECT_EQ(prompts.Errors().size(), 1u);
}

// A paint the platform asks for (here the first show) cannot open a box
// inside itself: the error is shown as soon as the paint is over.
TEST(GaugeWidget, AFailingFirstPaintIsReportedAfterIt) {
  platform::testing::RecordingPrompts prompts;
  Window w;
  w.gauge.SetText("%s");
  w.Show();
  QApplication::processEvents();
  EXPECT_EQ(prompts.Errors(), std::vector<std::string>{"Format '%s' invalid or incompatible with argument."});
  EXPECT_EQ(w.Gauge().pixel(300, 8), Rgb(clWhite));  // the background colour
}

TEST(GaugeWidget, TheFrameFollowsTheGauge) {
  Window w;
  w.Show();
  w.gauge.SetBounds(20, 20, 100, 30);
  QApplication::processEvents();
  const QImage image = w.Form();
  EXPECT_EQ(image.pixel(19, 19), qRgb(128, 128, 128));
  EXPECT_EQ(image.pixel(120, 50), qRgb(255, 255, 255));
  EXPECT_EQ(image.pixel(7, 291), qRgb(200, 10, 10));
}

TEST(GaugeWidget, ASweepOnAFineRangePaintsOncePerPercent) {
  Window w;
  w.Show();
  w.gauge.SetMaxValue(1000);
  const int before = w.gauge.PaintCount();
  for (int v = 0; v <= 100; ++v) w.gauge.SetProgress(v);
  EXPECT_EQ(w.gauge.PaintCount() - before, 10);
}

// With Qt's rasteriser and antialiasing off, the music gauge's text comes
// out in the exact two colours: no pixel of any other colour appears.
TEST(GaugeWidget, QtTextIsDrawnWithoutSmoothing) {
  Window w;
  w.Show();
  w.gauge.SetProgress(50);
  QSet<QRgb> colours;
  const QImage image = w.Gauge();
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y) | 0xFF000000u);
  EXPECT_EQ(colours, (QSet<QRgb>{Rgb(clBlack), Rgb(clWhite), Rgb(clNavy)}));
  // Some glyph pixels lie on each side of the fill's end.
  int white_on_fill = 0, black_on_back = 0;
  for (int y = 1; y < 16; ++y) {
    for (int x = 1; x < 312; ++x) white_on_fill += image.pixel(x, y) == Rgb(clWhite);
    for (int x = 312; x < 624; ++x) black_on_back += image.pixel(x, y) == Rgb(clBlack);
  }
  EXPECT_GT(white_on_fill, 0);
  EXPECT_GT(black_on_back, 0);
}

TEST(GaugeWidget, QtFontEngineMeasuresAndMasks) {
  const TQtFontEngine& engine = TQtFontEngine::Instance();
  platform::TFont font;
  const int w = engine.TextWidth(font, "100%");
  EXPECT_GT(w, 10);
  EXPECT_GE(engine.TextHeight(font, "100%"), 11);
  const platform::TGlyphMask mask = engine.Render(font, "100%");
  EXPECT_GT(mask.Width, 0);
  EXPECT_LE(mask.Width, w + 4);
  EXPECT_TRUE(engine.Render(font, " ").Bits.empty());
  font.SetStyle(fsBold);
  EXPECT_GT(engine.TextWidth(font, "WWWW"), engine.TextWidth(platform::TFont(), "WWWW"));
}

}  // namespace
