#pragma once
// The Qt face of our controls: each control becomes a Qt widget, property
// changes go to the widget, the widget's events go to the control. The
// rules Qt's widgets lack (the classic typing limit and line rules, the key
// filter for each typed character) are asked of the controls. While it
// lives it is the program's face (SetFace): Qt's rasteriser draws the
// canvases' text, and its real modal windows are Qt's dialogs.
#include <QWidget>

#include "platform/controls/face.h"
#include "platform/qtui/qt_prompts.h"

namespace platform {

class QtFace : public Face {
 public:
  QtFace();
  ~QtFace() override;

  std::unique_ptr<NativeControl> CreateNative(TControl& control) override;
  void SetTabChain(const std::vector<TWinControl*>& chain) override;
  void Run(TForm& main) override;
  void ProcessMessages() override;
  void Post(std::function<void()> task) override;
  const TFontEngine& FontEngine() const override;
  Prompts& RealPrompts() override { return prompts_; }

 private:
  QtPrompts prompts_;
};

}  // namespace platform
