// The edit and the memo in the Win32 face: classic EDIT controls, which keep
// the typing limit (EM_LIMITTEXT), cut a line pasted into a single-line
// edit at its break and keep a memo's lines joined by CR LF. Each typed
// character (WM_CHAR, or WM_IME_CHAR from an input method) goes through the
// control's key filter first, and what it gives back is typed instead.

#include "platform/controls/standard_controls.h"
#include "platform/controls/typing_rules.h"
#include "platform/win32ui/win32_api.h"
#include "platform/win32ui/win32_native.h"

namespace platform {
namespace {

class EditNative : public Win32TextNative {
 public:
  EditNative(TCustomEdit& edit, bool memo)
      : Win32TextNative(edit, CreateChild(L"EDIT", memo ? ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL : ES_AUTOHSCROLL,
                                      WS_EX_CLIENTEDGE, edit)),
        edit_(edit),
        memo_(memo) {
    Subclass();
  }

  void SetMaxLength(int limit) override { ::SendMessageW(Window(), EM_LIMITTEXT, limit > 0 ? limit : 0, 0); }
  void SetText(const std::string& text) override { Win32TextNative::SetText(memo_ ? WithCrLf(text) : text); }
  std::string Text() const override {
    return memo_ ? WithCrLf(Win32TextNative::Text()) : Win32TextNative::Text();
  }

  bool Message(unsigned message, std::uintptr_t wparam, std::intptr_t lparam, std::intptr_t& result) override {
    switch (message) {
      case WM_CHAR:
      case WM_IME_CHAR:
        Typed(static_cast<wchar_t>(wparam), lparam);
        result = 0;
        return true;
      case WM_GETDLGCODE:
        result = Original(message, wparam, lparam);
        // The tab key moves on to the next control, from a memo too.
        if (const MSG* msg = reinterpret_cast<const MSG*>(lparam);
            memo_ && msg && msg->message == WM_KEYDOWN && msg->wParam == VK_TAB)
          result &= ~static_cast<std::intptr_t>(DLGC_WANTALLKEYS | DLGC_WANTTAB | DLGC_WANTMESSAGE);
        return true;
      default:
        return false;
    }
  }

 private:
  void Typed(wchar_t unit, std::intptr_t lparam) {
    // Ctrl+A selects the whole text, which not every EDIT control does
    // itself (Wine's does not).
    if (unit == kCtrlA) {
      ::SendMessageW(Window(), EM_SETSEL, 0, -1);
      return;
    }
    if (IS_HIGH_SURROGATE(unit)) {
      high_ = unit;
      return;
    }
    char32_t typed = unit;
    if (IS_LOW_SURROGATE(unit) && high_) typed = 0x10000 + ((char32_t(high_) - 0xD800) << 10) + (unit - 0xDC00);
    high_ = 0;
    for (char32_t kept : edit_.KeyPressed(typed)) {
      if (kept >= 0x10000) {
        Original(WM_CHAR, 0xD800 + ((kept - 0x10000) >> 10), lparam);
        Original(WM_CHAR, 0xDC00 + ((kept - 0x10000) & 0x3FF), lparam);
      } else {
        Original(WM_CHAR, kept, lparam);
      }
    }
  }

  TCustomEdit& edit_;
  bool memo_;
  wchar_t high_ = 0;
};

}  // namespace

std::unique_ptr<NativeControl> MakeEditNative(TEdit& edit) { return std::make_unique<EditNative>(edit, false); }

std::unique_ptr<NativeControl> MakeMemoNative(TMemo& memo) { return std::make_unique<EditNative>(memo, true); }

}  // namespace platform
