#include "platform/win32ui/tests/what_user_sees.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "platform/text/utf16_windows.h"

// windows.h after our headers: its macros would replace names in them.
#include <windows.h>

namespace platform::win32_testing {
namespace {

std::wstring TextOf(HWND window) {
  std::wstring text(static_cast<size_t>(::GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(static_cast<size_t>(::GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

std::wstring ClassName(HWND window) {
  wchar_t name[64] = {};
  ::GetClassNameW(window, name, 64);
  return name;
}

std::string Named(HWND window) {
  return Utf16ToUtf8(ClassName(window)) + " \"" + Utf16ToUtf8(TextOf(window)) + "\"";
}

bool Shown(HWND window) { return ::IsWindowVisible(window) != FALSE; }

bool IsClass(HWND window, const wchar_t* name) { return ::lstrcmpiW(ClassName(window).c_str(), name) == 0; }

unsigned ButtonType(HWND window) { return static_cast<unsigned>(::GetWindowLongW(window, GWL_STYLE)) & BS_TYPEMASK; }
bool IsGroupBox(HWND window) { return IsClass(window, L"Button") && ButtonType(window) == BS_GROUPBOX; }
bool IsCheckBox(HWND window) {
  const unsigned type = ButtonType(window);
  return IsClass(window, L"Button") && (type == BS_CHECKBOX || type == BS_AUTOCHECKBOX);
}

std::vector<HWND> Descendants(HWND window) {
  std::vector<HWND> found;
  ::EnumChildWindows(
      window,
      [](HWND child, LPARAM list) {
        reinterpret_cast<std::vector<HWND>*>(list)->push_back(child);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&found));
  return found;
}

// The window's client area, or its whole window, in the client
// coordinates of form.
RECT ClientIn(HWND form, HWND window) {
  RECT r;
  ::GetClientRect(window, &r);
  ::MapWindowPoints(window, form, reinterpret_cast<POINT*>(&r), 2);
  return r;
}
RECT PlaceIn(HWND form, HWND window) {
  RECT r;
  ::GetWindowRect(window, &r);
  ::MapWindowPoints(nullptr, form, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

// The texts a window shows: its caption, and a combo box's items.
std::vector<std::wstring> ShownTexts(HWND window) {
  std::vector<std::wstring> texts{TextOf(window)};
  if (IsClass(window, L"ComboBox")) {
    const int count = static_cast<int>(::SendMessageW(window, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
      std::wstring item(static_cast<size_t>(::SendMessageW(window, CB_GETLBTEXTLEN, i, 0)) + 1, L'\0');
      item.resize(static_cast<size_t>(::SendMessageW(window, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(item.data()))));
      texts.push_back(item);
    }
  }
  return texts;
}

// The room a control leaves its caption: the width and height beside a
// check box's box, inside a button's edges, above a group box's frame;
// none (-1) for controls whose text is the user's (edits, lists).
SIZE RoomForCaption(HWND window) {
  RECT client;
  ::GetClientRect(window, &client);
  const int width = client.right, height = client.bottom;
  if (IsClass(window, L"Static")) return {width, height};
  if (!IsClass(window, L"Button")) return {-1, -1};
  if (IsGroupBox(window)) return {width - 16, height};
  if (IsCheckBox(window)) return {width - 17, height};
  return {width - 4, height - 4};
}

// A picture of the form's client area as the screen shows it: each window
// prints itself (WM_PRINT) into its own client area, the children from the
// bottom of the window order up, so that an upper sibling covers a lower
// one. Where a window clips its children (WS_CLIPCHILDREN), it paints
// nothing under them: that area is black until the child paints it.
class ScreenPicture {
 public:
  explicit ScreenPicture(HWND form) : form_(form) {
    RECT client;
    ::GetClientRect(form, &client);
    width_ = client.right;
    height_ = client.bottom;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width_;
    info.bmiHeader.biHeight = -height_;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    dc_ = ::CreateCompatibleDC(nullptr);
    bitmap_ = ::CreateDIBSection(dc_, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits_), nullptr, 0);
    old_ = ::SelectObject(dc_, bitmap_);
    std::fill_n(bits_, static_cast<size_t>(width_) * height_, 0u);
    HRGN all = ::CreateRectRgn(0, 0, width_, height_);
    Print(form, all);
    ::DeleteObject(all);
    ::GdiFlush();
  }
  ~ScreenPicture() {
    ::SelectObject(dc_, old_);
    ::DeleteObject(bitmap_);
    ::DeleteDC(dc_);
  }
  ScreenPicture(const ScreenPicture&) = delete;
  ScreenPicture& operator=(const ScreenPicture&) = delete;

  // The pixel as a COLORREF; black outside the picture.
  COLORREF At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    const DWORD pixel = bits_[static_cast<size_t>(y) * width_ + x];
    return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
  }

 private:
  // The window prints into a picture of its own client area (controls
  // clip their painting to their client area taken from the device
  // origin), which starts as what lies below it here, and is copied in
  // where the window can be seen.
  void Print(HWND window, HRGN visible) {
    const RECT place = ClientIn(form_, window);
    const int width = place.right - place.left, height = place.bottom - place.top;
    if (width > 0 && height > 0) {
      HDC own = ::CreateCompatibleDC(dc_);
      HBITMAP image = ::CreateCompatibleBitmap(dc_, width, height);
      const HGDIOBJ old = ::SelectObject(own, image);
      ::BitBlt(own, 0, 0, width, height, dc_, place.left, place.top, SRCCOPY);
      ::SendMessageW(window, WM_PRINT, reinterpret_cast<WPARAM>(own), PRF_ERASEBKGND | PRF_CLIENT);
      ::SelectClipRgn(dc_, visible);
      ::BitBlt(dc_, place.left, place.top, width, height, own, 0, 0, SRCCOPY);
      ::SelectClipRgn(dc_, nullptr);
      ::SelectObject(own, old);
      ::DeleteObject(image);
      ::DeleteDC(own);
    }
    const bool clips = (::GetWindowLongW(window, GWL_STYLE) & WS_CLIPCHILDREN) != 0;
    HWND top = ::GetWindow(window, GW_CHILD);
    for (HWND child = top ? ::GetWindow(top, GW_HWNDLAST) : nullptr; child; child = ::GetWindow(child, GW_HWNDPREV)) {
      if (!(::GetWindowLongW(child, GWL_STYLE) & WS_VISIBLE)) continue;
      const RECT client = ClientIn(form_, child);
      HRGN own = ::CreateRectRgnIndirect(&client);
      ::CombineRgn(own, own, visible, RGN_AND);
      if (clips) ::FillRgn(dc_, own, static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)));
      Print(child, own);
      ::DeleteObject(own);
    }
  }

  HWND form_;
  int width_ = 0, height_ = 0;
  HDC dc_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ old_ = nullptr;
  DWORD* bits_ = nullptr;
};

bool Overlap(const RECT& a, const RECT& b) {
  RECT both;
  return ::IntersectRect(&both, &a, &b) != FALSE;
}

// What of a window a sibling may not lie over: all of it, or a frame's
// four edge lines.
std::vector<RECT> Coverable(HWND form, HWND window, bool frame) {
  const RECT r = PlaceIn(form, window);
  if (!frame) return {r};
  return {{r.left, r.top, r.right, r.top + 1},
          {r.left, r.bottom - 1, r.right, r.bottom},
          {r.left, r.top, r.left + 1, r.bottom},
          {r.right - 1, r.top, r.right, r.bottom}};
}

}  // namespace

std::vector<std::string> UnreadableTexts(HWND form) {
  std::vector<std::string> faults;
  HDC dc = ::CreateCompatibleDC(nullptr);
  for (HWND window : Descendants(form)) {
    if (!Shown(window)) continue;
    HFONT font = reinterpret_cast<HFONT>(::SendMessageW(window, WM_GETFONT, 0, 0));
    const HGDIOBJ old = ::SelectObject(dc, font ? static_cast<HGDIOBJ>(font) : ::GetStockObject(SYSTEM_FONT));
    wchar_t face[LF_FACESIZE] = {};
    ::GetTextFaceW(dc, LF_FACESIZE, face);
    const std::vector<std::wstring> texts = ShownTexts(window);
    for (const std::wstring& text : texts) {
      if (text.empty()) continue;
      std::vector<WORD> glyphs(text.size());
      const DWORD done = ::GetGlyphIndicesW(dc, text.c_str(), static_cast<int>(text.size()), glyphs.data(),
                                            GGI_MARK_NONEXISTING_GLYPHS);
      if (done == GDI_ERROR || std::find(glyphs.begin(), glyphs.end(), 0xFFFF) != glyphs.end())
        faults.push_back(Named(window) + ": the font " + Utf16ToUtf8(face) + " lacks letters of \"" +
                         Utf16ToUtf8(text) + "\"");
    }
    const SIZE room = RoomForCaption(window);
    SIZE extent{0, 0};
    const std::wstring& caption = texts.front();
    ::GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &extent);
    if (room.cx >= 0 && !caption.empty() && (extent.cx > room.cx || extent.cy > room.cy))
      faults.push_back(Named(window) + ": the caption takes " + std::to_string(extent.cx) + " x " +
                       std::to_string(extent.cy) + " in " + Utf16ToUtf8(face) + ", the control leaves " +
                       std::to_string(room.cx) + " x " + std::to_string(room.cy));
    ::SelectObject(dc, old);
  }
  ::DeleteDC(dc);
  return faults;
}

std::vector<std::string> CoveredWindows(HWND form, const std::vector<HWND>& frames) {
  std::vector<std::string> faults;
  std::vector<HWND> containers{form};
  for (HWND window : Descendants(form)) containers.push_back(window);
  for (HWND container : containers) {
    std::vector<HWND> above;  // the visible children met so far, from the top down
    for (HWND child = ::GetWindow(container, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
      if (!Shown(child)) continue;
      const bool frame = std::find(frames.begin(), frames.end(), child) != frames.end();
      const std::vector<RECT> parts = Coverable(form, child, frame);
      for (HWND upper : above)
        if (std::any_of(parts.begin(), parts.end(), [&](const RECT& part) { return Overlap(part, PlaceIn(form, upper)); }))
          faults.push_back(Named(upper) + " covers " + Named(child));
      above.push_back(child);
    }
  }
  return faults;
}

std::vector<std::string> OffColourBackgrounds(HWND form) {
  std::vector<std::string> faults;
  const ScreenPicture picture(form);
  const COLORREF face = ::GetSysColor(COLOR_BTNFACE);
  for (HWND window : Descendants(form)) {
    if (!Shown(window)) continue;
    const RECT r = ClientIn(form, window);
    if (IsGroupBox(window)) {
      // Inside the frame, below the title, less the children and a pixel
      // around each (their own edges).
      TEXTMETRICW metrics{};
      HDC dc = ::GetDC(window);
      const HGDIOBJ old = ::SelectObject(dc, reinterpret_cast<HFONT>(::SendMessageW(window, WM_GETFONT, 0, 0)));
      ::GetTextMetricsW(dc, &metrics);
      ::SelectObject(dc, old);
      ::ReleaseDC(window, dc);
      const RECT inside{r.left + 3, r.top + metrics.tmHeight + 1, r.right - 3, r.bottom - 3};
      std::vector<RECT> children;
      for (HWND child = ::GetWindow(window, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        if (!Shown(child)) continue;
        RECT place = PlaceIn(form, child);
        ::InflateRect(&place, 1, 1);
        children.push_back(place);
      }
      int off = 0, all = 0;
      for (int y = inside.top; y < inside.bottom; ++y)
        for (int x = inside.left; x < inside.right; ++x) {
          const POINT p{x, y};
          if (std::any_of(children.begin(), children.end(), [&](const RECT& c) { return ::PtInRect(&c, p); }))
            continue;
          ++all;
          if (picture.At(x, y) != face) ++off;
        }
      if (off > 0)
        faults.push_back(Named(window) + ": " + std::to_string(off) + " of the " + std::to_string(all) +
                         " pixels inside are not the button face");
    } else if (IsCheckBox(window) || (IsClass(window, L"Static") && !TextOf(window).empty())) {
      std::map<COLORREF, int> colours;
      for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) ++colours[picture.At(x, y)];
      if (colours.empty()) continue;
      const auto most = std::max_element(colours.begin(), colours.end(),
                                         [](const auto& a, const auto& b) { return a.second < b.second; });
      if (most->first != face) {
        char colour[16];
        std::snprintf(colour, sizeof colour, "%06lX", static_cast<unsigned long>(most->first));
        faults.push_back(Named(window) + ": stands on the colour " + colour + ", not the button face");
      }
    }
  }
  return faults;
}

}  // namespace platform::win32_testing
