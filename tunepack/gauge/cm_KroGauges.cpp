#include "tunepack/gauge/cm_KroGauges.h"

#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QTimer>
#include <bit>

#include "platform/app/application.h"
#include "platform/errors/errors.h"
#include "platform/qtui/qt_color.h"
#include "platform/qtui/qt_font_engine.h"
#include "tunepack/gauge/frame_3d.h"

namespace kro {

static_assert(std::endian::native == std::endian::little,
              "the control picture is shown as RGBX bytes, which needs 0x00BBGGRR in little-endian order");

TKroGauge::TKroGauge(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
  setAutoFillBackground(false);
  SetFontEngine(&platform::TQtFontEngine::Instance());
  resize(150, 20);
  PlaceFrame();
}

TKroGauge::~TKroGauge() { delete frame_.data(); }

// The picture is composed at once when the gauge can be seen, and shown
// with a synchronous repaint; a hidden gauge composes when it is next shown.
void TKroGauge::Refresh() {
  if (!isVisible()) {
    stale_ = true;
    return;
  }
  // A template that cannot be formatted goes to the error display; the
  // control keeps its previous picture.
  platform::RunHandler([&] {
    stale_ = false;
    Paint();
  });
  repaint();
}

void TKroGauge::ReportLater(const std::string& message) {
  if (report_pending_) return;
  report_pending_ = true;
  QTimer::singleShot(0, this, [this, message] {
    report_pending_ = false;
    platform::Application().ShowException(message);
  });
}

void TKroGauge::paintEvent(QPaintEvent*) {
  platform::RunHandler([&] {
    const platform::TBitmap& picture = ControlPicture();
    if (stale_ || picture.Width() != width() || picture.Height() != height()) {
      stale_ = false;
      try {
        Paint();
      } catch (const platform::Exception& e) {
        // Inside a paint no box may open; the error is shown right after it.
        ReportLater(e.Message());
      }
    }
    QPainter painter(this);
    const QImage image(reinterpret_cast<const uchar*>(picture.Pixels().data()), picture.Width(), picture.Height(),
                       picture.Width() * 4, QImage::Format_RGBX8888);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, image);
    // Never painted yet (the first paint failed): the rest in the background colour.
    if (picture.Width() < width() || picture.Height() < height()) {
      const QColor back = platform::ToQColor(BackColor());
      painter.fillRect(picture.Width(), 0, width() - picture.Width(), height(), back);
      painter.fillRect(0, picture.Height(), picture.Width(), height() - picture.Height(), back);
    }
  });
}

void TKroGauge::Frame3DChanged() { PlaceFrame(); }

void TKroGauge::PlaceFrame() {
  QWidget* container = parentWidget();
  // Shown with the gauge: not hidden on purpose, and seen whenever the container is.
  const bool hidden_on_purpose = testAttribute(Qt::WA_WState_ExplicitShowHide) && testAttribute(Qt::WA_WState_Hidden);
  const bool wanted = container && !isWindow() && Frame3D() && !hidden_on_purpose &&
                      (isVisible() || !container->isVisible());
  if (!wanted) {
    if (frame_) frame_->hide();
    return;
  }
  if (frame_ && frame_->parentWidget() != container) delete frame_.data();
  if (!frame_) frame_ = new TFrame3D(container);
  frame_->Surround(geometry());
  frame_->stackUnder(this);
  frame_->show();
}

bool TKroGauge::event(QEvent* e) {
  if (e->type() == QEvent::ParentChange || e->type() == QEvent::ZOrderChange) PlaceFrame();
  return QWidget::event(e);
}

void TKroGauge::resizeEvent(QResizeEvent* e) {
  stale_ = true;
  PlaceFrame();
  QWidget::resizeEvent(e);
}

void TKroGauge::moveEvent(QMoveEvent* e) {
  PlaceFrame();
  QWidget::moveEvent(e);
}

void TKroGauge::showEvent(QShowEvent* e) {
  PlaceFrame();
  QWidget::showEvent(e);
}

void TKroGauge::hideEvent(QHideEvent* e) {
  PlaceFrame();
  QWidget::hideEvent(e);
}

}  // namespace kro
