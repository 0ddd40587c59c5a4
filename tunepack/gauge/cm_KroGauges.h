#pragma once
// The progress gauge control TKroGauge: a Qt widget that shows the picture
// TKroGaugeCore paints. Every property of the core (Progress/SetProgress,
// Text/SetText, MinValue/SetMinValue, Font()/SetFont, Kind/SetKind, ...)
// is the control's own. A repaint asked for by a setter is drawn and on the
// screen before the setter returns; the widget is opaque and each paint
// reaches the screen as one copy. While Frame3D is set, a sunken one-pixel
// frame is drawn in the container just outside the gauge.
#include <QPointer>
#include <QWidget>

#include "tunepack/gauge/kro_gauge_core.h"

namespace kro {

class TFrame3D;

class TKroGauge : public QWidget, public TKroGaugeCore {
  Q_OBJECT

 public:
  explicit TKroGauge(QWidget* parent = nullptr);
  ~TKroGauge() override;

  int ClientWidth() const override { return width(); }
  int ClientHeight() const override { return height(); }

 protected:
  void Refresh() override;
  void Frame3DChanged() override;

  bool event(QEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void moveEvent(QMoveEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;

 private:
  void PlaceFrame();
  void ReportLater(const std::string& message);

  bool stale_ = true;  // the control picture does not show the current state
  bool report_pending_ = false;
  QPointer<TFrame3D> frame_;
};

}  // namespace kro
