#pragma once
// One copy per program folder on Windows: the copy that runs keeps a
// message-only window of a class named after the program folder; a later
// start finds it and hands its files over with WM_COPYDATA. A named mutex
// of the session makes the search and the making of that window one step,
// so that of the copies Explorer starts together for several files exactly
// one makes it; the system releases the mutex and takes the window away
// with the process however it ends.
#include <string>
#include <vector>

#include "platform/app/one_copy.h"
#include "platform/win32ui/win32_api.h"

namespace platform {

class TForm;

class Win32OneCopy : public OneCopyChannel {
 public:
  Win32OneCopy() = default;
  ~Win32OneCopy() override;
  Win32OneCopy(const Win32OneCopy&) = delete;
  Win32OneCopy& operator=(const Win32OneCopy&) = delete;

  bool Claim(const std::string& name) override;
  bool HandOver(const std::string& name, const std::string& message) override;

  // From now on the files of later starts go to form (those that came
  // before go now), and the form's window comes to the front. Once the form
  // has closed, later starts find no copy to hand to.
  void HandTo(TForm& form);

  // What the window does with a message (its procedure's part).
  LRESULT Handle(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

 private:
  void Deliver();

  HANDLE mutex_ = nullptr;
  HWND window_ = nullptr;
  TForm* form_ = nullptr;
  std::vector<std::vector<std::string>> waiting_;
};

}  // namespace platform
