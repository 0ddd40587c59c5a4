// What every window of the Win32 face shares: the link from a window to its
// native control, the common properties, the subclassing that lets a native
// control see its window's messages, and what containers do for children.
#include "platform/win32ui/win32_native.h"

#include <map>

#include "platform/controls/custom_control.h"
#include "platform/controls/form.h"
#include "platform/win32ui/gdi_fonts.h"
#include "platform/win32ui/win32_api.h"
#include "platform/win32ui/win32_text.h"

namespace platform {
namespace {

constexpr const wchar_t* kNativeProperty = L"platform.native";

LRESULT CALLBACK SubclassProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR,
                              DWORD_PTR data) {
  auto* native = reinterpret_cast<Win32Native*>(data);
  std::intptr_t result = 0;
  if (native->Message(message, wparam, lparam, result)) return result;
  return ::DefSubclassProc(window, message, wparam, lparam);
}

// The one tool-tip window that shows the hints.
HWND HintWindow() {
  static HWND hints = ::CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP,
                                        CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr,
                                        nullptr, ModuleInstance(), nullptr);
  return hints;
}

TTTOOLINFOW HintTool(HWND window, wchar_t* text) {
  TTTOOLINFOW tool{};
  tool.cbSize = TTTOOLINFOW_V1_SIZE;
  tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  tool.hwnd = ::GetParent(window);
  tool.uId = reinterpret_cast<UINT_PTR>(window);
  tool.lpszText = text;
  return tool;
}

}  // namespace

HINSTANCE ModuleInstance() { return ::GetModuleHandleW(nullptr); }

namespace {

// The program's own icon, resource 1 (see tool_icon in cmake/helpers.cmake),
// at the given size; the system's where the program has none.
HICON ProgramIcon(int size) {
  HANDLE icon = ::LoadImageW(ModuleInstance(), MAKEINTRESOURCEW(1), IMAGE_ICON, size, size, LR_DEFAULTCOLOR);
  return icon != nullptr ? static_cast<HICON>(icon) : ::LoadIconW(nullptr, IDI_APPLICATION);
}

}  // namespace

void RegisterWindowClass(const wchar_t* name, WNDPROC proc) {
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof(wc);
  if (::GetClassInfoExW(ModuleInstance(), name, &wc)) return;
  wc.cbSize = sizeof(wc);
  wc.lpfnWndProc = proc;
  wc.hInstance = ModuleInstance();
  wc.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
  wc.hIcon = ProgramIcon(::GetSystemMetrics(SM_CXICON));
  wc.hIconSm = ProgramIcon(::GetSystemMetrics(SM_CXSMICON));
  wc.lpszClassName = name;
  ::RegisterClassExW(&wc);
}

void FillTopDownInfo(BITMAPINFO& info, int width, int height) {
  info = BITMAPINFO{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // top-down rows
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
}

Win32Native::Win32Native(TControl& control, HWND window) : control_(control), window_(window) {
  ::SetPropW(window_, kNativeProperty, this);
}

Win32Native::~Win32Native() {
  if (!::IsWindow(window_)) return;
  ::RemovePropW(window_, kNativeProperty);
  if (subclassed_) ::RemoveWindowSubclass(window_, SubclassProc, 1);
  if (!control_.Hint().empty()) {
    TTTOOLINFOW tool = HintTool(window_, nullptr);
    ::SendMessageW(HintWindow(), TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  }
  ::DestroyWindow(window_);
}

void Win32Native::Subclass() {
  subclassed_ = ::SetWindowSubclass(window_, SubclassProc, 1, reinterpret_cast<DWORD_PTR>(this));
}

std::intptr_t Win32Native::Original(unsigned message, std::uintptr_t wparam, std::intptr_t lparam) {
  return ::DefSubclassProc(window_, message, wparam, lparam);
}

void Win32Native::SetBounds(int left, int top, int width, int height) {
  ::MoveWindow(window_, left, top, width, height, TRUE);
}

void Win32Native::SetVisible(bool visible) { ::ShowWindow(window_, visible ? SW_SHOWNA : SW_HIDE); }

void Win32Native::SetEnabled(bool enabled) { ::EnableWindow(window_, enabled); }

void Win32Native::SetFont(const TFont& font) {
  ::SendMessageW(window_, WM_SETFONT, reinterpret_cast<WPARAM>(GdiFont(font, FontQuality::Window)), TRUE);
}

void Win32Native::SetHint(const std::string& hint, bool show) {
  std::wstring text = Cp1251ToWide(hint);
  TTTOOLINFOW tool = HintTool(window_, text.data());
  ::SendMessageW(HintWindow(), TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  if (show && !text.empty()) ::SendMessageW(HintWindow(), TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

void Win32Native::SetFocus() { ::SetFocus(window_); }

bool Win32Native::Focused() const { return ::GetFocus() == window_; }

void Win32TextNative::SetText(const std::string& text) { ::SetWindowTextW(Window(), Cp1251ToWide(text).c_str()); }

std::string Win32TextNative::Text() const {
  std::wstring text(static_cast<size_t>(::GetWindowTextLengthW(Window())) + 1, L'\0');
  text.resize(static_cast<size_t>(::GetWindowTextW(Window(), text.data(), static_cast<int>(text.size()))));
  return WideToCp1251(text);
}

Win32Native* NativeOf(HWND window) {
  return window ? static_cast<Win32Native*>(::GetPropW(window, kNativeProperty)) : nullptr;
}

HWND ParentWindow(const TControl& control) {
  auto* native = control.Parent() ? dynamic_cast<Win32Native*>(control.Parent()->Native()) : nullptr;
  return native ? native->Window() : nullptr;
}

HWND CreateChild(const wchar_t* window_class, unsigned long style, unsigned long ex_style,
                 const TControl& control) {
  // Child ids from 100 up, clear of IDOK and IDCANCEL.
  static int next_id = 100;
  return ::CreateWindowExW(ex_style, window_class, L"", WS_CHILD | WS_CLIPSIBLINGS | style, control.Left(),
                           control.Top(), control.Width(), control.Height(), ParentWindow(control),
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(next_id++)),
                           ModuleInstance(), nullptr);
}

HBRUSH BackgroundBrush(TColor color) {
  static std::map<TColor, HBRUSH> brushes;
  if ((color & 0xFF000000u) == 0xFF000000u) return ::GetSysColorBrush(static_cast<int>(color & 0xFFu));
  HBRUSH& brush = brushes[color];
  if (!brush) brush = ::CreateSolidBrush(ColorRef(color));
  return brush;
}

namespace {

// The colour the form that holds window gives its children; false when
// window is in none of ours.
bool FormColour(HWND window, TColor& colour) {
  Win32Native* root = NativeOf(::GetAncestor(window, GA_ROOT));
  return root && root->ColoursChildren(colour);
}

}  // namespace

HBRUSH FormBrush(HWND window) {
  TColor colour = clBtnFace;
  FormColour(window, colour);
  return BackgroundBrush(colour);
}

bool ContainerMessage(HWND container, unsigned message, std::uintptr_t wparam, std::intptr_t lparam,
                      std::intptr_t& result) {
  switch (message) {
    case WM_COMMAND:
      if (Win32Native* child = NativeOf(reinterpret_cast<HWND>(lparam))) {
        child->Command(HIWORD(wparam));
        result = 0;
        return true;
      }
      return false;
    case WM_DRAWITEM: {
      const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lparam);
      Win32Native* child = item ? NativeOf(item->hwndItem) : nullptr;
      if (!child || !child->DrawItem(*item)) return false;
      result = TRUE;
      return true;
    }
    case WM_NOTIFY: {
      const auto* header = reinterpret_cast<const NMHDR*>(lparam);
      Win32Native* child = header ? NativeOf(header->hwndFrom) : nullptr;
      return child && child->Notify(*header, result);
    }
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN: {
      TColor colour;
      if (!FormColour(container, colour)) return false;
      ::SetBkColor(reinterpret_cast<HDC>(wparam), ColorRef(colour));
      result = reinterpret_cast<std::intptr_t>(BackgroundBrush(colour));
      return true;
    }
    default:
      return false;
  }
}

void PaintChildFrames(HWND container, HDC dc) {
  for (HWND child = ::GetWindow(container, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
    Win32Native* native = NativeOf(child);
    if (!native || !native->ShowsFrame() || !::IsWindowVisible(child)) continue;
    RECT place;
    ::GetWindowRect(child, &place);
    ::MapWindowPoints(nullptr, container, reinterpret_cast<POINT*>(&place), 2);
    for (const TFrameLine& line : SunkenFrameLines(place.right - place.left, place.bottom - place.top).lines) {
      const RECT r{place.left + line.left, place.top + line.top, place.left + line.left + line.width,
                   place.top + line.top + line.height};
      ::FillRect(dc, &r, BackgroundBrush(line.color));
    }
  }
}

void InvalidateFrame(HWND child) {
  HWND container = ::GetParent(child);
  if (!container) return;
  RECT place;
  ::GetWindowRect(child, &place);
  ::MapWindowPoints(nullptr, container, reinterpret_cast<POINT*>(&place), 2);
  ::InflateRect(&place, 1, 1);
  ::InvalidateRect(container, &place, TRUE);
}

}  // namespace platform
