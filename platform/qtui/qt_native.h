#pragma once
// Inside the Qt face: a native control is a Qt widget. Every kind keeps its
// widget here; the kinds add what only they have.
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

#include <functional>

#include "platform/controls/control.h"
#include "platform/qtui/qt_text.h"
#include "platform/qtui/window_style.h"

namespace platform {

class TCustomControl;
class TEdit;
class TMemo;

class QtNative : public NativeControl {
 public:
  explicit QtNative(QWidget* widget) : widget_(widget) {}
  ~QtNative() override { delete widget_.data(); }

  QWidget* Widget() const { return widget_; }

  void SetBounds(int left, int top, int width, int height) override {
    widget_->setGeometry(left, top, width, height);
  }
  void SetVisible(bool visible) override { widget_->setVisible(visible); }
  void SetEnabled(bool enabled) override { widget_->setEnabled(enabled); }
  void SetFont(const TFont& font) override { widget_->setFont(WindowFont(font)); }
  void SetHint(const std::string& hint, bool show) override {
    widget_->setToolTip(show ? ToQt(hint) : QString());
  }
  void SetFocus() override { widget_->setFocus(); }
  bool Focused() const override { return widget_->hasFocus(); }

 private:
  QPointer<QWidget> widget_;
};

// The widget of a control's native control; nullptr before it exists
// (tests drive the widgets through it, platform/testing/qt_widgets.h).
QWidget* QtWidget(const TControl& control);
QWidget* ParentWidget(const TControl& control);

// Each typed character of a key event through the control's key filter:
// true when the event is done with (a character was discarded or changed).
// The typed text goes to the control's KeyPressed; what it gives back in
// place of the typed text is inserted with insert. Keys that make no
// character (arrows, Delete) are not looked at.
bool FilteredKeyPress(TWinControl& control, QKeyEvent* event,
                      const std::function<void(const QString&)>& insert);

std::unique_ptr<NativeControl> MakeEditNative(TEdit& edit);
std::unique_ptr<NativeControl> MakeMemoNative(TMemo& memo);
std::unique_ptr<NativeControl> MakeCustomNative(TCustomControl& control);

}  // namespace platform
