// The check box of the Win32 face: a classic BUTTON check box that paints
// itself (custom draw), so that its square keeps the size it has at 96 DPI,
// the DPI of the windows' designed pixel layout. Where the system hands
// the program its own DPI (Windows 7 and 8 at 120 DPI, with Windows XP
// style scaling; at any DPI without desktop composition; Wine) the
// system's own square grows with it while the caption's room stays as
// designed, and the caption was cut ("Военны…"); where the system scales
// the whole window (DPI virtualisation, GDI scaling) both grow together.
#include "platform/controls/standard_controls.h"
#include "platform/win32ui/win32_api.h"
#include "platform/win32ui/win32_native.h"

#include <uxtheme.h>
#include <vsstyle.h>

#include <string>

namespace platform {
namespace {

// A check box's square at 96 DPI, and the gap between it and the caption.
constexpr int kSquare = 13;
constexpr int kGap = 4;

int ThemeState(bool checked, UINT item_state) {
  const int base = checked ? CBS_CHECKEDNORMAL : CBS_UNCHECKEDNORMAL;
  if (item_state & CDIS_DISABLED) return base + 3;
  if (item_state & CDIS_SELECTED) return base + 2;
  if (item_state & CDIS_HOT) return base + 1;
  return base;
}

void Paint(HWND button, const NMCUSTOMDRAW& draw) {
  HDC dc = draw.hdc;
  RECT client;
  ::GetClientRect(button, &client);
  const auto brush = reinterpret_cast<HBRUSH>(
      ::SendMessageW(::GetParent(button), WM_CTLCOLORBTN, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(button)));
  ::FillRect(dc, &client, brush ? brush : ::GetSysColorBrush(COLOR_BTNFACE));

  const bool checked = ::SendMessageW(button, BM_GETCHECK, 0, 0) == BST_CHECKED;
  const bool disabled = (draw.uItemState & CDIS_DISABLED) != 0;
  const int top = client.top + (client.bottom - client.top - kSquare) / 2;
  RECT square{client.left, top, client.left + kSquare, top + kSquare};
  if (HTHEME theme = ::OpenThemeData(button, L"BUTTON")) {
    ::DrawThemeBackground(theme, dc, BP_CHECKBOX, ThemeState(checked, draw.uItemState), &square, nullptr);
    ::CloseThemeData(theme);
  } else {
    ::DrawFrameControl(dc, &square, DFC_BUTTON,
                       DFCS_BUTTONCHECK | (checked ? DFCS_CHECKED : 0) | (disabled ? DFCS_INACTIVE : 0) |
                           ((draw.uItemState & CDIS_SELECTED) ? DFCS_PUSHED : 0));
  }

  std::wstring caption(static_cast<size_t>(::GetWindowTextLengthW(button)) + 1, L'\0');
  caption.resize(static_cast<size_t>(::GetWindowTextW(button, caption.data(), static_cast<int>(caption.size()))));
  const HGDIOBJ old_font =
      ::SelectObject(dc, reinterpret_cast<HFONT>(::SendMessageW(button, WM_GETFONT, 0, 0)));
  ::SetBkMode(dc, TRANSPARENT);
  ::SetTextColor(dc, ::GetSysColor(disabled ? COLOR_GRAYTEXT : COLOR_BTNTEXT));
  RECT text{square.right + kGap, client.top, client.right, client.bottom};
  const UINT format = DT_LEFT | DT_VCENTER | DT_SINGLELINE;
  ::DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &text, format);
  const LRESULT ui_state = ::SendMessageW(button, WM_QUERYUISTATE, 0, 0);
  if ((draw.uItemState & CDIS_FOCUS) && !(ui_state & UISF_HIDEFOCUS) && !caption.empty()) {
    RECT focus = text;
    ::DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &focus, format | DT_CALCRECT);
    const int height = focus.bottom - focus.top;
    focus.top = client.top + (client.bottom - client.top - height) / 2;
    focus.bottom = focus.top + height;
    ::InflateRect(&focus, 1, 1);
    ::IntersectRect(&focus, &focus, &client);
    ::DrawFocusRect(dc, &focus);
  }
  ::SelectObject(dc, old_font);
}

class CheckBoxNative : public Win32TextNative {
 public:
  explicit CheckBoxNative(TCheckBox& box)
      : Win32TextNative(box, CreateChild(L"BUTTON", BS_AUTOCHECKBOX, 0, box)) {
    Subclass();
  }
  // A picture of the window (WM_PRINTCLIENT) is painted the same way as
  // the screen, which the button would paint with its own square.
  bool Message(unsigned message, std::uintptr_t wparam, std::intptr_t /*lparam*/, std::intptr_t& result) override {
    if (message != WM_PRINTCLIENT) return false;
    NMCUSTOMDRAW draw{};
    draw.hdc = reinterpret_cast<HDC>(wparam);
    const LRESULT state = ::SendMessageW(Window(), BM_GETSTATE, 0, 0);
    if (state & BST_PUSHED) draw.uItemState |= CDIS_SELECTED;
    if (state & BST_HOT) draw.uItemState |= CDIS_HOT;
    if (::GetFocus() == Window()) draw.uItemState |= CDIS_FOCUS;
    if (!::IsWindowEnabled(Window())) draw.uItemState |= CDIS_DISABLED;
    Paint(Window(), draw);
    result = 0;
    return true;
  }
  void Command(int code) override {
    if (code == BN_CLICKED) Control().Click();
  }
  void SetChecked(bool checked) override {
    ::SendMessageW(Window(), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
  }
  bool Checked() const override { return ::SendMessageW(Window(), BM_GETCHECK, 0, 0) == BST_CHECKED; }
  bool Notify(const NMHDR& header, std::intptr_t& result) override {
    if (header.code != static_cast<UINT>(NM_CUSTOMDRAW)) return false;
    const auto& draw = reinterpret_cast<const NMCUSTOMDRAW&>(header);
    if (draw.dwDrawStage != CDDS_PREPAINT) {
      result = CDRF_DODEFAULT;
      return true;
    }
    Paint(Window(), draw);
    result = CDRF_SKIPDEFAULT;
    return true;
  }
};

}  // namespace

std::unique_ptr<NativeControl> MakeCheckBoxNative(TCheckBox& box) { return std::make_unique<CheckBoxNative>(box); }

}  // namespace platform
