// The edit and the memo in the Win32 face: classic EDIT controls, which
// keep a memo's lines joined by CR LF. What the user inserts, typed (WM_CHAR,
// or WM_IME_CHAR from an input method) or pasted (WM_PASTE, from the menu
// or Ctrl+V and Shift+Insert), is put in by the control's rules
// (typing_rules.h: the typing limit in characters, one line, the text as
// code page 1251 holds it) in place of the selection; each typed character
// goes through the control's key filter first. The control's own limit is
// off: it counts UTF-16 units, and the rules count characters.

#include <algorithm>

#include "platform/controls/standard_controls.h"
#include "platform/controls/typing_rules.h"
#include "platform/win32ui/win32_api.h"
#include "platform/win32ui/win32_native.h"
#include "platform/win32ui/win32_text.h"

namespace platform {
namespace {

std::wstring ClipboardText(HWND owner) {
  std::wstring text;
  if (!::OpenClipboard(owner)) return text;
  if (HANDLE data = ::GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* units = static_cast<const wchar_t*>(::GlobalLock(data))) {
      text = units;
      ::GlobalUnlock(data);
    }
  }
  ::CloseClipboard();
  return text;
}

class EditNative : public Win32TextNative {
 public:
  EditNative(TCustomEdit& edit, bool memo)
      : Win32TextNative(edit, CreateChild(L"EDIT", memo ? ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL : ES_AUTOHSCROLL,
                                      WS_EX_CLIENTEDGE, edit)),
        edit_(edit),
        memo_(memo) {
    Subclass();
    ::SendMessageW(Window(), EM_LIMITTEXT, 0, 0);  // as long as the system allows
  }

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
      case WM_PASTE:
        Insert(Characters(ClipboardText(Window())));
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
    std::u32string inserted;
    for (char32_t kept : edit_.KeyPressed(typed)) {
      // Backspace and the control keys (Ctrl+C, Ctrl+V, Ctrl+Z …) are the
      // control's own; Enter makes a memo's line break.
      if ((kept < 32 && !(memo_ && kept == U'\r')) || kept == 0x7F)
        Original(WM_CHAR, kept, lparam);
      else
        inserted += kept;
    }
    Insert(inserted);
  }

  // Puts what the rules keep of inserted in place of the selection, as the
  // Qt face does (a paste cut to nothing still replaces the selection; a
  // key the filter discarded inserts nothing and never comes here).
  void Insert(std::u32string_view inserted) {
    if (inserted.empty()) return;
    const std::wstring units = WindowText();
    DWORD start = 0, end = 0;
    Original(EM_GETSEL, reinterpret_cast<std::uintptr_t>(&start), reinterpret_cast<std::intptr_t>(&end));
    start = std::min<DWORD>(start, static_cast<DWORD>(units.size()));
    end = std::min<DWORD>(std::max(start, end), static_cast<DWORD>(units.size()));
    const size_t before = Characters(units).size();
    const size_t selected = Characters(std::wstring_view(units).substr(start, end - start)).size();
    const std::u32string kept = edit_.Inserting(inserted, before - selected, before);
    const std::wstring replacement = Units(kept);
    Original(EM_REPLACESEL, TRUE, reinterpret_cast<std::intptr_t>(replacement.c_str()));
  }

  std::wstring WindowText() const {
    std::wstring text(static_cast<size_t>(::GetWindowTextLengthW(Window())) + 1, L'\0');
    text.resize(static_cast<size_t>(::GetWindowTextW(Window(), text.data(), static_cast<int>(text.size()))));
    return text;
  }

  TCustomEdit& edit_;
  bool memo_;
  wchar_t high_ = 0;
};

}  // namespace

std::unique_ptr<NativeControl> MakeEditNative(TEdit& edit) { return std::make_unique<EditNative>(edit, false); }

std::unique_ptr<NativeControl> MakeMemoNative(TMemo& memo) { return std::make_unique<EditNative>(memo, true); }

}  // namespace platform
