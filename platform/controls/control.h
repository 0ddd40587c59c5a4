#pragma once
// Our own small VCL-like control classes, in plain C++. A control keeps its
// properties itself; once a face has made its native control (when its form
// is first shown), property changes go to the native control too, and the
// values the user can change (text, ticks, item index, selection) are read
// back from it. Without a face the stored values are the values, so the
// handlers of a form run and can be tested on the plain classes.
//
// Texts are 1251. Positions are pixels inside the parent's client area.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas/font.h"
#include "platform/controls/face.h"

namespace platform {

class NativeMaker;
class TWinControl;

// The keys OnKeyDown sees, by their Windows virtual-key codes.
inline constexpr unsigned short kKeyDelete = 0x2E;
// The character Ctrl+A makes: the command to select the whole text.
inline constexpr char32_t kCtrlA = 1;

class TControl {
 public:
  TControl() = default;
  virtual ~TControl();
  TControl(const TControl&) = delete;
  TControl& operator=(const TControl&) = delete;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  virtual void SetBounds(int left, int top, int width, int height);

  // Visible as designed; a control is seen when it and its parents are.
  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  // The container; setting it adds the control to the container's list.
  TWinControl* Parent() const { return parent_; }
  void SetParent(TWinControl* parent);

  // The control's own font once one is set, else its parent's (ParentFont).
  const TFont& Font() const;
  void SetFont(const TFont& font);
  bool ParentFont() const { return !own_font_; }

  const std::string& Hint() const { return hint_; }
  bool ShowHint() const { return show_hint_; }
  void SetHint(const std::string& hint, bool show = true);

  // The caption of a label, button, check box, group box or form.
  const std::string& Caption() const { return text_; }
  void SetCaption(const std::string& caption) { SetTextValue(caption); }

  std::function<void()> OnClick;

  // What a face calls: the user clicked the control (a check box has its
  // new state already). Runs OnClick; no error escapes.
  void Click();

  NativeControl* Native() const { return native_.get(); }
  void AttachNative(std::unique_ptr<NativeControl> native);
  // What a face calls to make the native control: each kind of control
  // asks maker for its own.
  virtual std::unique_ptr<NativeControl> MakeNative(NativeMaker& maker) = 0;

  // What a form's layout table (layout.h) sets on the kinds that have it:
  // an edit's typing limit, a windowed control's tab position. The other
  // kinds take nothing.
  virtual void LayMaxLength(int /*limit*/) {}
  virtual void LayTabOrder(int /*order*/) {}
  // Whether the control can hold the keyboard focus (a windowed control
  // that is a tab stop, see TWinControl).
  virtual bool TakesFocus() const { return false; }

 protected:
  // The text as the user left it (read from the native control when the
  // user can change it) and the text the program sets.
  std::string TextValue() const;
  void SetTextValue(const std::string& text);
  // True for the kinds whose text the user types.
  virtual bool UserEditsText() const { return false; }
  // Pushes every stored property into a fresh native control.
  virtual void PushTo(NativeControl& native) const;

 private:
  std::string name_;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  bool visible_ = true;
  bool enabled_ = true;
  TWinControl* parent_ = nullptr;
  bool own_font_ = false;
  TFont font_;
  std::string hint_;
  bool show_hint_ = false;
  std::string text_;
  std::unique_ptr<NativeControl> native_;
};

// A control that can hold the keyboard focus, take typed characters and
// contain other controls.
class TWinControl : public TControl {
 public:
  // Position among the parent's controls in the tab order; -1: the tab key
  // passes it by.
  int TabOrder() const { return tab_order_; }
  void SetTabOrder(int order) { tab_order_ = order; }
  void LayTabOrder(int order) override { SetTabOrder(order); }
  bool TabStop() const { return tab_order_ >= 0; }
  // Whether the control itself can hold the focus: a tab stop can; a
  // control the tab key passes by takes it neither by the keyboard nor by
  // a click.
  bool TakesFocus() const override { return TabStop(); }
  // Whether the focus can be put on it now: it takes the focus, and it and
  // its containers are visible and enabled.
  bool CanFocus() const;

  // The contained controls in the order they were added.
  const std::vector<TControl*>& Controls() const { return controls_; }
  // The control of that name among the contained ones and theirs; nullptr
  // when there is none.
  TControl* FindChildControl(std::string_view name) const;

  void SetFocus();
  bool Focused() const;

  // Sees each typed character as 1251 and may change it or discard it
  // (set it to 0). Keys that make no character never reach it, nor does
  // Ctrl+A's character (code 1): it selects the whole text, in every field.
  std::function<void(char& key)> OnKeyPress;

  // What a face calls for each character the user types, from the keyboard
  // or an input method: the characters to insert in its place (typed
  // itself when OnKeyPress left it alone; the new key's character when it
  // changed it; nothing when it discarded it). The character is first
  // fitted to 1251 (FitTo1251: é as e, 中 as "?", a combining accent as
  // nothing), and OnKeyPress sees it so. No error escapes.
  std::u32string KeyPressed(char32_t typed);

  // Sees each key pressed while the control has the focus, as Windows
  // numbers its keys (kKeyDelete ...), and may take it (set it to 0): the
  // control's own handling of the key is then left out. A face passes on
  // the keys it numbers: Delete in a list box.
  std::function<void(unsigned short& key)> OnKeyDown;

  // What a face calls for a key pressed: true when OnKeyDown took it. No
  // error escapes.
  bool KeyDown(unsigned short key);

 private:
  friend class TControl;
  int tab_order_ = -1;
  std::vector<TControl*> controls_;
};

}  // namespace platform
