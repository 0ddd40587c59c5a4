#pragma once
// The Qt face of our controls: each control becomes a Qt widget, property
// changes go to the widget, the widget's events go to the control. The
// rules Qt's widgets lack (the classic typing limit and line rules, the key
// filter for each typed character) are asked of the controls. While it
// lives it is the program's face and Qt's rasteriser draws the canvases'
// text.
#include <QWidget>

#include "platform/controls/face.h"

namespace platform {

class QtFace : public Face {
 public:
  QtFace();
  ~QtFace() override;

  std::unique_ptr<NativeControl> CreateNative(TControl& control) override;
  void SetTabChain(const std::vector<TWinControl*>& chain) override;
  void Run(TForm& main) override;
  void ProcessMessages() override;
  void ReportLater(const std::string& message) override;

 private:
  bool report_pending_ = false;
};

// The widget that shows a control, nullptr while it has none (tests drive
// the widgets through it).
QWidget* QtWidget(const TControl& control);

}  // namespace platform
