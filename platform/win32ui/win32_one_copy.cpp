#include "platform/win32ui/win32_one_copy.h"

#include "platform/controls/form.h"
#include "platform/text/utf16_windows.h"
#include "platform/win32ui/win32_native.h"

namespace platform {
namespace {

// WM_COPYDATA's mark for handed files.
constexpr ULONG_PTR kHandedFiles = 0x54504831;  // "TPH1"
// Posted to itself: hand what came to the form.
constexpr UINT kDeliver = WM_APP + 1;

std::wstring ClassName(const std::string& name) { return Utf8ToUtf16(name) + L".copy"; }

HWND FindCopy(const std::string& name) {
  return ::FindWindowExW(HWND_MESSAGE, nullptr, ClassName(name).c_str(), nullptr);
}

LRESULT CALLBACK CopyProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (auto* copy = reinterpret_cast<Win32OneCopy*>(::GetWindowLongPtrW(window, GWLP_USERDATA)))
    return copy->Handle(window, message, wparam, lparam);
  return ::DefWindowProcW(window, message, wparam, lparam);
}

}  // namespace

Win32OneCopy::~Win32OneCopy() {
  if (window_) ::DestroyWindow(window_);
  if (mutex_) ::CloseHandle(mutex_);
}

bool Win32OneCopy::Claim(const std::string& name) {
  if (!mutex_) mutex_ = ::CreateMutexW(nullptr, FALSE, (L"Local\\" + Utf8ToUtf16(name) + L".start").c_str());
  if (!mutex_) return false;
  const DWORD waited = ::WaitForSingleObject(mutex_, 30000);
  // Abandoned: the copy that held it ended without letting go.
  if (waited != WAIT_OBJECT_0 && waited != WAIT_ABANDONED) return false;
  bool claimed = false;
  if (!FindCopy(name)) {
    const std::wstring class_name = ClassName(name);
    WNDCLASSEXW window_class{};
    window_class.cbSize = sizeof window_class;
    window_class.lpfnWndProc = CopyProc;
    window_class.hInstance = ModuleInstance();
    window_class.lpszClassName = class_name.c_str();
    ::RegisterClassExW(&window_class);
    window_ = ::CreateWindowExW(0, class_name.c_str(), L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                ModuleInstance(), nullptr);
    if (window_) {
      ::SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
      claimed = true;
    }
  }
  ::ReleaseMutex(mutex_);
  return claimed;
}

bool Win32OneCopy::HandOver(const std::string& name, const std::string& message) {
  HWND copy = FindCopy(name);
  if (!copy) return false;
  // The copy may come to the front: this start is the user's last action.
  DWORD process = 0;
  ::GetWindowThreadProcessId(copy, &process);
  ::AllowSetForegroundWindow(process);
  COPYDATASTRUCT data{};
  data.dwData = kHandedFiles;
  data.cbData = static_cast<DWORD>(message.size());
  data.lpData = const_cast<char*>(message.data());
  // Waits until the copy has taken them; 0 when it refused or went.
  return ::SendMessageW(copy, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data)) == TRUE;
}

void Win32OneCopy::HandTo(TForm& form) {
  form_ = &form;
  if (!waiting_.empty() && window_) ::PostMessageW(window_, kDeliver, 0, 0);
}

LRESULT Win32OneCopy::Handle(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_COPYDATA) {
    const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(lparam);
    if (!data || data->dwData != kHandedFiles || data->cbData > kMostHandedBytes) return FALSE;
    if (form_ && form_->HasClosed()) {
      // Closed: this copy is on its way out; the start tries again and
      // finds no copy once this window is gone.
      ::PostMessageW(window, WM_CLOSE, 0, 0);
      return FALSE;
    }
    auto files = UnpackHandedFiles(std::string(static_cast<const char*>(data->lpData), data->cbData));
    if (!files) return FALSE;
    waiting_.push_back(std::move(*files));
    // Taken now, handed on once the start that sent them has its answer
    // (a box they bring would keep it waiting).
    ::PostMessageW(window, kDeliver, 0, 0);
    return TRUE;
  }
  if (message == kDeliver) {
    Deliver();
    return 0;
  }
  if (message == WM_DESTROY && window == window_) window_ = nullptr;
  return ::DefWindowProcW(window, message, wparam, lparam);
}

void Win32OneCopy::Deliver() {
  if (!form_) return;
  std::vector<std::vector<std::string>> waiting = std::move(waiting_);
  waiting_.clear();
  for (const std::vector<std::string>& files : waiting) {
    if (auto* native = dynamic_cast<Win32Native*>(form_->Native()); native && ::IsWindowVisible(native->Window())) {
      HWND form = native->Window();
      if (::IsIconic(form)) ::ShowWindow(form, SW_RESTORE);
      ::SetForegroundWindow(form);
    }
    form_->FilesHanded(files);
  }
}

}  // namespace platform
