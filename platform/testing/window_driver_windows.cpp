#include "platform/testing/window_driver_windows.h"

#include <windows.h>

#include <thread>

#include "platform/text/utf16_windows.h"

namespace platform::testing {
namespace {

constexpr std::chrono::milliseconds kPoll(20);

struct Search {
  const wchar_t* window_class;
  const std::wstring* text;
  HWND found = nullptr;
};

BOOL CALLBACK Match(HWND window, LPARAM data) {
  Search& search = *reinterpret_cast<Search*>(data);
  if (ClassOf(window) != search.window_class) return TRUE;
  if (search.text && WindowText(window) != *search.text) return TRUE;
  search.found = window;
  return FALSE;
}

}  // namespace

std::string WinePath(const std::string& unix_path) {
  std::string path = "Z:" + unix_path;
  for (char& c : path) {
    if (c == '/') c = '\\';
  }
  return path;
}

std::wstring WindowText(HWND window) {
  // WM_GETTEXT reaches a window of another process as well.
  const LRESULT length = ::SendMessageW(window, WM_GETTEXTLENGTH, 0, 0);
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  const LRESULT got = ::SendMessageW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<size_t>(got));
  return text;
}

std::wstring ClassOf(HWND window) {
  wchar_t name[64] = {};
  ::GetClassNameW(window, name, 64);
  return name;
}

HWND FindDescendant(HWND parent, const wchar_t* window_class, const std::wstring& text) {
  Search search{window_class, &text};
  ::EnumChildWindows(parent, Match, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

HWND FindDescendant(HWND parent, const wchar_t* window_class) {
  Search search{window_class, nullptr};
  ::EnumChildWindows(parent, Match, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

HWND WaitFor(const std::function<HWND()>& found, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  for (;;) {
    if (HWND window = found()) return window;
    if (std::chrono::steady_clock::now() > deadline) return nullptr;
    std::this_thread::sleep_for(kPoll);
  }
}

HWND NextTabStop(HWND form, HWND control) { return ::GetNextDlgTabItem(form, control, FALSE); }

void ChooseItem(HWND combo, int position) {
  ::SendMessageW(combo, CB_SETCURSEL, static_cast<WPARAM>(position), 0);
  ::SendMessageW(::GetParent(combo), WM_COMMAND,
                 MAKEWPARAM(::GetDlgCtrlID(combo), CBN_SELCHANGE), reinterpret_cast<LPARAM>(combo));
}

void PressKeys(const std::vector<unsigned short>& keys) {
  std::vector<INPUT> input;
  for (unsigned short key : keys) {
    INPUT down{};
    down.type = INPUT_KEYBOARD;
    down.ki.wVk = key;
    input.push_back(down);
  }
  for (auto it = keys.rbegin(); it != keys.rend(); ++it) {
    INPUT up{};
    up.type = INPUT_KEYBOARD;
    up.ki.wVk = *it;
    up.ki.dwFlags = KEYEVENTF_KEYUP;
    input.push_back(up);
  }
  ::SendInput(static_cast<UINT>(input.size()), input.data(), sizeof(INPUT));
}

DrivenProgram::DrivenProgram(const std::string& exe, const std::string& folder,
                             const std::vector<std::string>& arguments) {
  std::wstring command = L"\"" + Utf8ToUtf16(exe) + L"\"";
  for (const std::string& argument : arguments) command += L" \"" + Utf8ToUtf16(argument) + L"\"";
  const std::wstring start_in = Utf8ToUtf16(folder.empty() ? exe.substr(0, exe.find_last_of('\\') + 1) : folder);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION info{};
  if (!::CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, start_in.c_str(), &startup,
                        &info)) {
    return;
  }
  process_ = info.hProcess;
  thread_id_ = info.dwThreadId;
  ::CloseHandle(info.hThread);
  // Until its first message loop the program has no windows to look at.
  ::WaitForInputIdle(process_, 30000);
}

DrivenProgram::~DrivenProgram() {
  if (!process_) return;
  if (::WaitForSingleObject(process_, 0) == WAIT_TIMEOUT) {
    ::TerminateProcess(process_, 99);
    ::WaitForSingleObject(process_, 10000);
  }
  ::CloseHandle(process_);
}

std::vector<HWND> DrivenProgram::TopWindows() const {
  std::vector<HWND> windows;
  ::EnumThreadWindows(
      thread_id_,
      [](HWND window, LPARAM list) {
        if (::IsWindowVisible(window)) reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&windows));
  return windows;
}

HWND DrivenProgram::WaitForWindow(const std::wstring& caption, std::chrono::milliseconds limit) {
  return WaitFor(
      [&]() -> HWND {
        if (::WaitForSingleObject(process_, 0) != WAIT_TIMEOUT) return nullptr;
        for (HWND window : TopWindows()) {
          if (ClassOf(window) != L"#32770" && WindowText(window) == caption) return window;
        }
        return nullptr;
      },
      limit);
}

HWND DrivenProgram::Dialog(const std::wstring& text) const {
  for (HWND window : TopWindows()) {
    if (ClassOf(window) != L"#32770") continue;
    if (text.empty() || FindDescendant(window, L"Static", text)) return window;
  }
  return nullptr;
}

HWND DrivenProgram::WaitForDialog(const std::wstring& text, std::chrono::milliseconds limit) {
  return WaitFor([&] { return Dialog(text); }, limit);
}

std::vector<std::wstring> DrivenProgram::DialogTexts() const {
  std::vector<std::wstring> texts;
  for (HWND window : TopWindows()) {
    if (ClassOf(window) != L"#32770") continue;
    std::wstring all = WindowText(window);
    ::EnumChildWindows(
        window,
        [](HWND child, LPARAM text) {
          if (ClassOf(child) == L"Static") *reinterpret_cast<std::wstring*>(text) += L" | " + WindowText(child);
          return TRUE;
        },
        reinterpret_cast<LPARAM>(&all));
    texts.push_back(all);
  }
  return texts;
}

long DrivenProgram::WaitForEnd(std::chrono::milliseconds limit) {
  if (!process_ || ::WaitForSingleObject(process_, static_cast<DWORD>(limit.count())) != WAIT_OBJECT_0) return -1;
  DWORD code = 0;
  ::GetExitCodeProcess(process_, &code);
  return static_cast<long>(code);
}

}  // namespace platform::testing
