// A self-painted control in the Win32 face: a window of our own class that
// is never erased and copies the control's picture to the screen in one
// SetDIBitsToDevice, in WM_PAINT and at once inside Repaint. While the
// control is framed, its container draws the sunken frame just outside it.

#include <vector>

#include "platform/controls/custom_control.h"
#include "platform/win32ui/win32_api.h"
#include "platform/win32ui/win32_native.h"

namespace platform {
namespace {

constexpr const wchar_t* kCustomClass = L"platform.TCustomControl";

LRESULT CALLBACK CustomProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

HWND CreateCustomWindow(const TControl& control) {
  RegisterWindowClass(kCustomClass, CustomProc);  // opaque: nothing is erased first
  return CreateChild(kCustomClass, 0, 0, control);
}

class CustomNative : public Win32Native {
 public:
  explicit CustomNative(TCustomControl& control) : Win32Native(control, CreateCustomWindow(control)), control_(control) {}

  void SetBounds(int left, int top, int width, int height) override {
    // The frame was drawn at the old place and goes to the new one.
    if (control_.Framed()) InvalidateFrame(Window());
    Win32Native::SetBounds(left, top, width, height);
    if (control_.Framed()) InvalidateFrame(Window());
  }
  void SetVisible(bool visible) override {
    Win32Native::SetVisible(visible);
    if (control_.Framed()) InvalidateFrame(Window());
  }
  void Repaint() override {
    if (!::IsWindowVisible(Window())) return;
    HDC dc = ::GetDC(Window());
    Blit(dc);
    ::ReleaseDC(Window(), dc);
    ::ValidateRect(Window(), nullptr);
  }
  bool Showing() const override { return ::IsWindowVisible(Window()) != FALSE; }
  bool ShowsFrame() const override { return control_.ShowsFrame(); }
  void FramedChanged() override { InvalidateFrame(Window()); }

  LRESULT Handle(UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
      case WM_ERASEBKGND:
        return 1;
      case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = ::BeginPaint(Window(), &paint);
        Blit(dc);
        ::EndPaint(Window(), &paint);
        return 0;
      }
      case WM_PRINTCLIENT:
        Blit(reinterpret_cast<HDC>(wparam));
        return 0;
      default:
        return ::DefWindowProcW(Window(), message, wparam, lparam);
    }
  }

 private:
  // The picture's 0x00BBGGRR pixels become the DIB's blue-green-red order.
  void Blit(HDC dc) {
    const TBitmap& picture = control_.PictureForScreen();
    const int width = picture.Width(), height = picture.Height();
    if (width > 0 && height > 0) {
      rows_.resize(static_cast<size_t>(width) * height);
      const TColor* source = picture.Pixels().data();
      for (size_t i = 0; i < rows_.size(); ++i) {
        const TColor c = source[i];
        rows_[i] = ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
      }
      BITMAPINFO info;
      FillTopDownInfo(info, width, height);
      ::SetDIBitsToDevice(dc, 0, 0, width, height, 0, 0, 0, height, rows_.data(), &info, DIB_RGB_COLORS);
    }
    // Never painted yet (the first paint failed): the rest in the background colour.
    RECT client;
    ::GetClientRect(Window(), &client);
    HBRUSH back = BackgroundBrush(control_.BackgroundColor());
    const RECT right{width, 0, client.right, client.bottom};
    const RECT below{0, height, width, client.bottom};
    if (right.left < right.right) ::FillRect(dc, &right, back);
    if (below.top < below.bottom) ::FillRect(dc, &below, back);
  }

  TCustomControl& control_;
  std::vector<DWORD> rows_;
};

LRESULT CALLBACK CustomProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (auto* native = dynamic_cast<CustomNative*>(NativeOf(window))) return native->Handle(message, wparam, lparam);
  return ::DefWindowProcW(window, message, wparam, lparam);
}

}  // namespace

std::unique_ptr<NativeControl> MakeCustomNative(TCustomControl& control) {
  return std::make_unique<CustomNative>(control);
}

}  // namespace platform
