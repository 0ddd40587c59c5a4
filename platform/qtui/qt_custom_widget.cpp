// A self-painted control in the Qt face: an opaque widget that copies the
// control's picture to the screen in one go, and, while the control is
// framed, a sunken frame in the container just outside it.
#include <QEvent>
#include <QImage>
#include <QPainter>
#include <bit>

#include "platform/app/application.h"
#include "platform/controls/custom_control.h"
#include "platform/qtui/qt_color.h"
#include "platform/qtui/qt_native.h"

static_assert(std::endian::native == std::endian::little,
              "the control picture is shown as RGBX bytes, which needs 0x00BBGGRR in little-endian order");

namespace platform {
namespace {

// The frame lies in the container just beneath the control and lets mouse
// events through.
class FrameWidget : public QWidget {
 public:
  explicit FrameWidget(QWidget* container) : QWidget(container) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
  }
  void Surround(const QRect& control) {
    control_size_ = control.size();
    setGeometry(control.adjusted(-1, -1, 1, 1));
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    RunHandler([&] {
      QPainter p(this);
      for (const TFrameLine& line : SunkenFrameLines(control_size_.width(), control_size_.height()).lines)
        p.fillRect(line.left + 1, line.top + 1, line.width, line.height, ToQColor(line.color));
    });
  }

 private:
  QSize control_size_;
};

class CustomWidget : public QWidget {
 public:
  CustomWidget(TCustomControl& control, QWidget* parent) : QWidget(parent), control_(control) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setAutoFillBackground(false);
  }
  ~CustomWidget() override { delete frame_.data(); }

  // Shows, moves or hides the frame as the control's ShowsFrame and the
  // widget's place ask.
  void PlaceFrame() {
    // Whether it shows is the control's to say; the frame lies in the
    // container, which hides it with the control.
    QWidget* container = parentWidget();
    if (!container || isWindow() || !control_.ShowsFrame()) {
      if (frame_) frame_->hide();
      return;
    }
    if (frame_ && frame_->parentWidget() != container) delete frame_.data();
    if (!frame_) frame_ = new FrameWidget(container);
    frame_->Surround(geometry());
    frame_->stackUnder(this);
    frame_->show();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    RunHandler([&] {
      const TBitmap& picture = control_.PictureForScreen();
      QPainter painter(this);
      const QImage image(reinterpret_cast<const uchar*>(picture.Pixels().data()), picture.Width(),
                         picture.Height(), picture.Width() * 4, QImage::Format_RGBX8888);
      painter.setCompositionMode(QPainter::CompositionMode_Source);
      painter.drawImage(0, 0, image);
      // Never painted yet (the first paint failed): the rest in the background colour.
      if (picture.Width() < width() || picture.Height() < height()) {
        const QColor back = ToQColor(control_.BackgroundColor());
        painter.fillRect(picture.Width(), 0, width() - picture.Width(), height(), back);
        painter.fillRect(0, picture.Height(), picture.Width(), height() - picture.Height(), back);
      }
    });
  }
  bool event(QEvent* e) override {
    switch (e->type()) {
      case QEvent::ParentChange:
      case QEvent::ZOrderChange:
      case QEvent::Resize:
      case QEvent::Move:
      case QEvent::Show:
      case QEvent::Hide:
        PlaceFrame();
        break;
      default:
        break;
    }
    return QWidget::event(e);
  }

 private:
  TCustomControl& control_;
  QPointer<FrameWidget> frame_;
};

class CustomNative : public QtNative {
 public:
  explicit CustomNative(CustomWidget* widget) : QtNative(widget), widget_(widget) {}
  void Repaint() override { widget_->repaint(); }
  bool Showing() const override { return widget_->isVisible(); }
  void FramedChanged() override { widget_->PlaceFrame(); }

 private:
  CustomWidget* widget_;
};

}  // namespace

std::unique_ptr<NativeControl> MakeCustomNative(TCustomControl& control) {
  return std::make_unique<CustomNative>(new CustomWidget(control, ParentWidget(control)));
}

}  // namespace platform
