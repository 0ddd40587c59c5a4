// A tool's start-up on Windows (platform/controls/start_up.h): the steps
// every face shares (platform/controls/start_up_steps.h) with the Win32
// face, and its real prompts, as the native part. An error that escapes
// start-up is shown in the error display; the program then ends with exit
// code 0, as after a normal close. Without a program folder it says so in
// an error box and ends at once with exit code 1. The version is the
// executable's version resource. The files named on the command line
// ("Open with", "Send to") go to the main form as full paths.
#include <optional>

#include "platform/controls/start_up.h"
#include "platform/controls/start_up_steps.h"
#include "platform/text/utf16_windows.h"
#include "platform/win32ui/win32_api.h"
#include "platform/win32ui/win32_face.h"
#include "platform/win32ui/win32_text.h"

#include <shellapi.h>

namespace platform {

namespace {

// The full path of a name relative to the current folder; the name itself
// when the system cannot make one.
std::wstring FullPath(const wchar_t* name) {
  const DWORD size = ::GetFullPathNameW(name, 0, nullptr, nullptr);
  if (size == 0) return name;
  std::wstring full(size, L'\0');
  const DWORD length = ::GetFullPathNameW(name, size, full.data(), nullptr);
  if (length == 0 || length >= size) return name;
  full.resize(length);
  return full;
}

class Win32StartUp : public NativeStartUp {
 public:
  bool Open() override {
    face_.emplace();
    return true;
  }
  Face& face() override { return *face_; }
  // A windowed program's error output is seen by nobody: say it in a box.
  void TellWhyNotStarting(const std::string& title, const std::string& text) override {
    ::MessageBoxW(nullptr, Cp1251ToWide(text).c_str(), Cp1251ToWide(title).c_str(),
                  MB_OK | MB_ICONSTOP | MB_SETFOREGROUND);
  }
  // The files among the arguments of the UTF-16 command line (main's are
  // in the ANSI code page), each made a full path against the current folder.
  std::vector<std::string> StartFiles() override {
    std::vector<std::string> given;
    int count = 0;
    LPWSTR* arguments = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    if (!arguments) return given;
    for (int i = 1; i < count; ++i) given.push_back(Utf16ToUtf8(arguments[i]));
    ::LocalFree(arguments);
    std::vector<std::string> files = SplitArguments(given).files;
    for (std::string& file : files) file = Utf16ToUtf8(FullPath(Utf8ToUtf16(file).c_str()));
    return files;
  }

 private:
  std::optional<Win32Face> face_;
};

}  // namespace

int RunApplication(int, char**, const std::string& title, const std::string&,
                   const std::function<std::unique_ptr<TForm>()>& create_main_form) {
  Win32StartUp native;
  return RunStartUpSteps(title, native, create_main_form);
}

}  // namespace platform
