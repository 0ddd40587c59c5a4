#include "platform/controls/control.h"

#include <algorithm>

#include "platform/app/application.h"
#include "platform/text/cp1251.h"

namespace platform {

TControl::~TControl() {
  native_.reset();
  SetParent(nullptr);
}

void TControl::SetBounds(int left, int top, int width, int height) {
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  if (native_) native_->SetBounds(left, top, width, height);
}

void TControl::SetVisible(bool visible) {
  visible_ = visible;
  if (native_) native_->SetVisible(visible);
}

void TControl::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (native_) native_->SetEnabled(enabled);
}

void TControl::SetParent(TWinControl* parent) {
  if (parent_) {
    auto& list = parent_->controls_;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
  }
  parent_ = parent;
  if (parent_) parent_->controls_.push_back(this);
}

const TFont& TControl::Font() const {
  if (own_font_ || !parent_) return font_;
  return parent_->Font();
}

void TControl::SetFont(const TFont& font) {
  own_font_ = true;
  font_ = font;
  if (native_) native_->SetFont(font_);
}

void TControl::SetHint(const std::string& hint, bool show) {
  hint_ = hint;
  show_hint_ = show;
  if (native_) native_->SetHint(hint_, show_hint_);
}

void TControl::Click() {
  if (OnClick) RunHandler(OnClick);
}

void TControl::AttachNative(std::unique_ptr<NativeControl> native) {
  native_ = std::move(native);
  if (native_) PushTo(*native_);
}

std::string TControl::TextValue() const {
  return native_ && UserEditsText() ? native_->Text() : text_;
}

void TControl::SetTextValue(const std::string& text) {
  text_ = text;
  if (native_) native_->SetText(text);
}

void TControl::PushTo(NativeControl& native) const {
  native.SetFont(Font());
  native.SetText(text_);
  if (!hint_.empty()) native.SetHint(hint_, show_hint_);
  native.SetEnabled(enabled_);
  native.SetBounds(left_, top_, width_, height_);
  native.SetVisible(visible_);
}

TControl* TWinControl::FindChildControl(std::string_view name) const {
  for (TControl* control : controls_) {
    if (control->Name() == name) return control;
    if (auto* inner = dynamic_cast<TWinControl*>(control))
      if (TControl* found = inner->FindChildControl(name)) return found;
  }
  return nullptr;
}

bool TWinControl::CanFocus() const {
  if (!TakesFocus()) return false;
  for (const TControl* control = this; control; control = control->Parent())
    if (!control->Visible() || !control->Enabled()) return false;
  return true;
}

void TWinControl::SetFocus() {
  if (Native()) Native()->SetFocus();
}

bool TWinControl::Focused() const { return Native() && Native()->Focused(); }

bool TWinControl::KeyDown(unsigned short key) {
  if (!OnKeyDown) return false;
  RunHandler([&] { OnKeyDown(key); });
  return key == 0;
}

std::u32string TWinControl::KeyPressed(char32_t typed) {
  // The filter sees the character as the field will hold it; the
  // select-all command passes by.
  const std::u32string fitted = FitTo1251(std::u32string_view(&typed, 1));
  if (!OnKeyPress || fitted.empty() || typed == kCtrlA) return fitted;
  const char before = static_cast<char>(CodePointToCp1251(fitted.front()));
  char key = before;
  RunHandler([&] { OnKeyPress(key); });
  if (key == 0) return {};
  if (key == before) return fitted;
  return std::u32string(1, Cp1251ToCodePoint(static_cast<unsigned char>(key)));
}

}  // namespace platform
