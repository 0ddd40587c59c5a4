#pragma once
// The container's sunken frame around a framed control: a shadow line along
// the top and left and a highlight line along the bottom and right, one
// pixel outside the control. It lies in the container just beneath the
// control and lets mouse events through.
#include <QWidget>

namespace kro {

class TFrame3D : public QWidget {
 public:
  explicit TFrame3D(QWidget* container);
  // Takes the place around the control's rectangle (container coordinates).
  void Surround(const QRect& control);

 protected:
  void paintEvent(QPaintEvent* e) override;
};

}  // namespace kro
