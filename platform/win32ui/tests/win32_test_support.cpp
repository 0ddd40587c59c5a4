#include "platform/win32ui/tests/win32_test_support.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/testing/window_driver_windows.h"
#include "platform/win32ui/win32_api.h"
#include "platform/win32ui/win32_face.h"
#include "platform/win32ui/win32_native.h"

#include <shlobj.h>

namespace platform::win32_testing {

HWND Window(const TControl& control) { return Win32Window(control); }

std::wstring WindowText(HWND window) {
  std::wstring text(static_cast<size_t>(::GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(static_cast<size_t>(::GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

std::string Shown(const TControl& control) {
  const std::wstring text = WindowText(Window(control));
  if (text.empty()) return "";
  const int size =
      ::WideCharToMultiByte(1251, 0, text.c_str(), static_cast<int>(text.size()), nullptr, 0, "?", nullptr);
  std::string narrow(static_cast<size_t>(size), '\0');
  ::WideCharToMultiByte(1251, 0, text.c_str(), static_cast<int>(text.size()), narrow.data(), size, "?", nullptr);
  return narrow;
}

void PumpMessagesFor(unsigned long ms) {
  const DWORD start = ::GetTickCount();
  while (::GetTickCount() - start < ms) {
    MSG msg;
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      ::TranslateMessage(&msg);
      ::DispatchMessageW(&msg);
    }
    ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
  }
}

bool KeysReach(const std::vector<unsigned short>& keys, const std::function<bool()>& reached) {
  platform::testing::PressKeys(keys);
  for (int i = 0; i < 100 && !reached(); ++i) PumpMessagesFor(20);
  return reached();
}

bool KeyReaches(unsigned short key, const std::function<bool()>& reached) { return KeysReach({key}, reached); }

void MinimiseAndRestore(HWND form) {
  ::SendMessageW(form, WM_SYSCOMMAND, SC_MINIMIZE, 0);
  PumpMessagesFor(50);
  ::SendMessageW(form, WM_SYSCOMMAND, SC_RESTORE, 0);
  ::SetForegroundWindow(form);
  PumpMessagesFor(50);
}

void Type(const TControl& control, const std::wstring& typed) {
  for (wchar_t unit : typed) ::SendMessageW(Window(control), WM_CHAR, unit, 1);
}

void PutOnClipboard(const std::wstring& text) {
  ASSERT_TRUE(::OpenClipboard(nullptr));
  ::EmptyClipboard();
  HGLOBAL memory = ::GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
  std::memcpy(::GlobalLock(memory), text.c_str(), (text.size() + 1) * sizeof(wchar_t));
  ::GlobalUnlock(memory);
  ::SetClipboardData(CF_UNICODETEXT, memory);
  ::CloseClipboard();
}

void Paste(const TControl& control, const std::wstring& text) {
  PutOnClipboard(text);
  ::SendMessageW(Window(control), WM_PASTE, 0, 0);
}

void Click(const TControl& control) { ::SendMessageW(Window(control), BM_CLICK, 0, 0); }

bool DropFiles(const TControl& form, const std::vector<std::wstring>& paths) {
  HWND window = Window(form);
  if (!(::GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_ACCEPTFILES)) return false;
  // The block Explorer hands over: the header, then each path and its NUL,
  // then one more NUL.
  size_t units = 1;
  for (const std::wstring& path : paths) units += path.size() + 1;
  HGLOBAL block = ::GlobalAlloc(GHND, sizeof(DROPFILES) + units * sizeof(wchar_t));
  auto* head = static_cast<DROPFILES*>(::GlobalLock(block));
  head->pFiles = sizeof(DROPFILES);
  head->pt = POINT{20, 20};
  head->fWide = TRUE;
  auto* names = reinterpret_cast<wchar_t*>(reinterpret_cast<char*>(head) + sizeof(DROPFILES));
  for (const std::wstring& path : paths) {
    std::memcpy(names, path.c_str(), (path.size() + 1) * sizeof(wchar_t));
    names += path.size() + 1;
  }
  ::GlobalUnlock(block);
  // The window releases the block with DragFinish.
  ::SendMessageW(window, WM_DROPFILES, reinterpret_cast<WPARAM>(block), 0);
  return true;
}

Printed::Printed(HWND window, Background background) {
  RECT client;
  ::GetClientRect(window, &client);
  HDC screen = ::GetDC(nullptr);
  dc_ = ::CreateCompatibleDC(screen);
  bitmap_ = ::CreateCompatibleBitmap(screen, client.right, client.bottom);
  ::ReleaseDC(nullptr, screen);
  old_ = ::SelectObject(dc_, bitmap_);
  const LPARAM what = background == Background::kErased ? PRF_CLIENT | PRF_ERASEBKGND : PRF_CLIENT;
  ::SendMessageW(window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc_), what);
}

Printed::~Printed() {
  ::SelectObject(dc_, old_);
  ::DeleteObject(bitmap_);
  ::DeleteDC(dc_);
}

unsigned long Printed::At(int x, int y) const { return ::GetPixel(dc_, x, y); }

}  // namespace platform::win32_testing
