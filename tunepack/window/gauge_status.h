#pragma once
// The window's gauge as the music logic sees it: Progress and Text.
#include "tunepack/gauge/cm_KroGauges.h"
#include "tunepack/music/window_ports.h"

namespace tunepack {

class GaugeStatus : public StatusGauge {
 public:
  // The window's gauge, made before this with the other controls.
  explicit GaugeStatus(kro::TKroGauge& gauge) : gauge_(gauge) {}
  int Progress() const override { return gauge_.Progress(); }
  void SetProgress(int value) override { gauge_.SetProgress(value); }
  void SetText(const std::string& text) override { gauge_.SetText(text); }

 private:
  kro::TKroGauge& gauge_;
};

}  // namespace tunepack
