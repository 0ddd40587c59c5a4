// Paint speed of the music window's gauge beside a stock QProgressBar of
// the same size and value rendered into an image, and the number of
// paints of a fine-grained Progress sweep. Runs headless.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QProgressBar>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "platform/controls/form.h"
#include "platform/qtui/qt_face.h"
#include "platform/testing/qt_widgets.h"
#include "tunepack/gauge/cm_KroGauges.h"
#include "tunepack/gauge/tests/paint_counting.h"

namespace {

using CountingGauge = gauge_testing::PaintCounting<kro::TKroGauge>;

// The music window's gauge on a form of the Qt face.
struct GaugeOnForm {
  platform::QtFace face;
  platform::TForm form;
  CountingGauge gauge;
  GaugeOnForm() {
    form.SetClientSize(642, 312);
    gauge.SetParent(&form);
    gauge.SetBounds(8, 292, 625, 17);
    form.Show();
    QApplication::processEvents();
  }
};

void MakeMusicGauge(kro::TKroGauge& g) {
  g.SetForeColor(platform::clNavy);
  g.Font().SetName("MS Sans Serif");
  g.Font().SetHeight(-11);
  g.SetText("%d%%");
}

// One full paint per iteration: a new percentage, composed and copied out.
void BM_KroGaugePaint(benchmark::State& state) {
  GaugeOnForm shown;
  kro::TKroGauge& gauge = shown.gauge;
  MakeMusicGauge(gauge);
  QImage image(625, 17, QImage::Format_ARGB32_Premultiplied);
  int value = 0;
  for (auto _ : state) {
    value = (value + 7) % 101;
    gauge.SetProgress(value);
    platform::QtWidget(gauge)->render(&image);
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_KroGaugePaint)->Repetitions(15)->ReportAggregatesOnly(true);

void BM_QProgressBarRender(benchmark::State& state) {
  QProgressBar bar;
  bar.resize(625, 17);
  bar.setRange(0, 100);
  QImage image(625, 17, QImage::Format_ARGB32_Premultiplied);
  int value = 0;
  for (auto _ : state) {
    value = (value + 7) % 101;
    bar.setValue(value);
    bar.render(&image);
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_QProgressBarRender)->Repetitions(15)->ReportAggregatesOnly(true);

// The composition alone, without Qt's part of showing it.
void BM_KroGaugeComposeOnly(benchmark::State& state) {
  kro::TKroGauge gauge;
  gauge.SetBounds(0, 0, 625, 17);
  MakeMusicGauge(gauge);
  for (auto _ : state) {
    gauge.Refresh();  // not seen: marked for a paint, which the next call makes
    benchmark::DoNotOptimize(gauge.PictureForScreen().Pixels().data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_KroGaugeComposeOnly)->Repetitions(15)->ReportAggregatesOnly(true);

// Progress 0..100 in steps of 1 on a 0..1000 range, on a shown gauge.
void BM_ProgressSweepPaints(benchmark::State& state) {
  GaugeOnForm shown;
  CountingGauge* gauge = &shown.gauge;
  MakeMusicGauge(*gauge);
  gauge->SetMaxValue(1000);
  int paints = 0;
  for (auto _ : state) {
    gauge->SetProgress(0);
    const int before = gauge->PaintCount();
    for (int v = 0; v <= 100; ++v) gauge->SetProgress(v);
    paints = gauge->PaintCount() - before;
  }
  state.counters["paints"] = paints;
}
BENCHMARK(BM_ProgressSweepPaints)->Iterations(20);

// Prints the medians side by side with their ratio once all have run.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs)
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
        medians_[run.run_name.function_name] = run.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    const auto ours = medians_.find("BM_KroGaugePaint");
    const auto stock = medians_.find("BM_QProgressBarRender");
    if (ours == medians_.end() || stock == medians_.end()) return;
    std::printf("\nmedian TKroGauge paint: %.2f us\nmedian QProgressBar render: %.2f us\nratio: %.3f (goal <= 1.0)\n",
                ours->second / 1000.0, stock->second / 1000.0, ours->second / stock->second);
  }

 private:
  std::map<std::string, double> medians_;
};

}  // namespace

int main(int argc, char** argv) {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
