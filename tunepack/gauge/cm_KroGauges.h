#pragma once
// The progress gauge control TKroGauge: a self-painted control of ours that
// shows the picture TKroGaugeCore paints. Every property of the core
// (Progress/SetProgress, Text/SetText, MinValue/SetMinValue, Font()/SetFont,
// Kind/SetKind, ...) is the control's own. A repaint asked for by a setter
// is on the screen before the setter returns (TCustomControl::Refresh);
// each paint reaches the screen as one copy. While Frame3D is set, the
// container draws a sunken one-pixel frame just outside the gauge.
#include "platform/controls/custom_control.h"
#include "tunepack/gauge/kro_gauge_core.h"

namespace kro {

class TKroGauge : public platform::TCustomControl, public TKroGaugeCore {
 public:
  TKroGauge();

  // The gauge's own font and text, not the control's.
  using TKroGaugeCore::Font;
  using TKroGaugeCore::SetFont;

  int ClientWidth() const override { return Width(); }
  int ClientHeight() const override { return Height(); }
  platform::TColor BackgroundColor() const override { return BackColor(); }

  void Refresh() override { TCustomControl::Refresh(); }

 protected:
  void Frame3DChanged() override { SetFramed(Frame3D()); }
  void PaintPicture() override { Paint(); }
  const platform::TBitmap& Picture() const override { return ControlPicture(); }
};

}  // namespace kro
