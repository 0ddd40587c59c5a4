#include "tunepack/gauge/frame_3d.h"

#include <QPainter>

#include "platform/app/application.h"
#include "platform/canvas/color.h"
#include "platform/qtui/qt_color.h"

namespace kro {

TFrame3D::TFrame3D(QWidget* container) : QWidget(container) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
}

void TFrame3D::Surround(const QRect& control) { setGeometry(control.adjusted(-1, -1, 1, 1)); }

void TFrame3D::paintEvent(QPaintEvent*) {
  platform::RunHandler([&] {
    // In own coordinates the control covers (1, 1) to (w - 2, h - 2). The
    // shadow frame around (0, 0, w - 1, h - 1) shows its top and left lines,
    // the highlight frame around (1, 1, w, h) its bottom and right lines.
    QPainter p(this);
    const int w = width(), h = height();
    const QColor shadow = platform::ToQColor(platform::clBtnShadow);
    const QColor highlight = platform::ToQColor(platform::clBtnHighlight);
    p.fillRect(0, 0, w - 1, 1, shadow);
    p.fillRect(0, 0, 1, h - 1, shadow);
    p.fillRect(1, h - 1, w - 1, 1, highlight);
    p.fillRect(w - 1, 1, 1, h - 1, highlight);
  });
}

}  // namespace kro
