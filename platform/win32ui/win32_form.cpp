// A form in the Win32 face: a top-level window of our own class. Its outer
// size is made from the form's client size with the system's own frame, so
// the designed client area holds on any Windows. Showing it the first time
// runs the first-show event before the window is seen; closing it (once
// the form agrees: a close by the user may be refused, one from outside
// cannot) hides it and closes the boxes open on it (the face's message loop
// ends when the main form is closed). When first shown it takes the place
// the controls give it (placement.h): centred, or its designed place moved
// only as far as it must to fit the work area. A form that
// takes dropped files accepts them from Explorer (WM_DROPFILES, for a drop
// anywhere on it).

#include "platform/controls/form.h"
#include "platform/controls/placement.h"
#include "platform/text/utf16_windows.h"
#include "platform/win32ui/win32_api.h"
#include "platform/win32ui/win32_native.h"
#include "platform/win32ui/win32_text.h"

#include <shellapi.h>

namespace platform {
namespace {

constexpr const wchar_t* kFormClass = L"platform.TForm";

DWORD FormStyle(const TForm& form) {
  return form.BorderStyle() == bsSingleFixed ? WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN
                                             : WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
}
constexpr DWORD kFormExStyle = WS_EX_CONTROLPARENT;

LRESULT CALLBACK FormProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

// The paths of a drop, in its order, as UTF-8; the drop is released.
std::vector<std::string> DroppedFiles(HDROP drop) {
  std::vector<std::string> paths;
  const UINT count = ::DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0);
  for (UINT i = 0; i < count; ++i) {
    std::wstring path(::DragQueryFileW(drop, i, nullptr, 0), L'\0');
    ::DragQueryFileW(drop, i, path.data(), static_cast<UINT>(path.size() + 1));
    paths.push_back(Utf16ToUtf8(path));
  }
  ::DragFinish(drop);
  return paths;
}

void RegisterFormClass() { RegisterWindowClass(kFormClass, FormProc); }

// Closes the boxes open on the form's window (a message, a question, a file
// or folder dialog), as though cancelled (a question answered No, since it
// cannot be closed otherwise): their modal loops end, so the handler that
// opened one goes on and the program can end with its form. Left open,
// such a box would wait over a hidden window, without a taskbar button.
void CloseBoxesOn(HWND form) {
  ::EnumThreadWindows(
      ::GetCurrentThreadId(),
      [](HWND window, LPARAM owner) -> BOOL {
        wchar_t name[8] = {};
        ::GetClassNameW(window, name, 8);
        if (::GetWindow(window, GW_OWNER) != reinterpret_cast<HWND>(owner) || ::lstrcmpW(name, L"#32770") != 0)
          return TRUE;
        if (HWND no = ::GetDlgItem(window, IDNO))
          ::PostMessageW(window, WM_COMMAND, MAKEWPARAM(IDNO, BN_CLICKED), reinterpret_cast<LPARAM>(no));
        else
          ::PostMessageW(window, WM_CLOSE, 0, 0);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(form));
}

class FormNative : public Win32TextNative {
 public:
  FormNative(TForm& form, HWND window) : Win32TextNative(form, window), form_(form) {}

  void SetBounds(int left, int top, int, int) override {
    RECT outer{0, 0, form_.ClientWidth(), form_.ClientHeight()};
    ::AdjustWindowRectEx(&outer, FormStyle(form_), FALSE, kFormExStyle);
    UINT flags = SWP_NOZORDER | SWP_NOACTIVATE;
    if (form_.Position() != poDesigned) flags |= SWP_NOMOVE;
    ::SetWindowPos(Window(), nullptr, left, top, outer.right - outer.left, outer.bottom - outer.top, flags);
  }

  void SetVisible(bool visible) override {
    if (!visible) {
      ::ShowWindow(Window(), SW_HIDE);
      return;
    }
    if (!shown_) {
      shown_ = true;
      LayBevelsUnderneath(Window());
      Place();
      form_.AboutToShow();
    }
    ::ShowWindow(Window(), SW_SHOW);
  }

  void Close() override { ::PostMessageW(Window(), WM_CLOSE, 0, 0); }
  bool HandlesDialogKeys() const override { return true; }
  bool ColoursChildren(TColor& colour) const override {
    colour = form_.Color();
    return true;
  }

  LRESULT Handle(UINT message, WPARAM wparam, LPARAM lparam) {
    std::intptr_t result = 0;
    if (ContainerMessage(Window(), message, wparam, lparam, result)) return result;
    switch (message) {
      case WM_SYSCOMMAND:
        // Minimising takes the keyboard from the control that has it: it
        // is kept for the restore first (see WM_ACTIVATE).
        if ((wparam & 0xFFF0) == SC_MINIMIZE) SaveFocus();
        // The close button, the system menu and Alt+F4: the user's close,
        // which the form may ask about. Any other WM_CLOSE comes from
        // outside (another program, or the program itself).
        if ((wparam & 0xFFF0) == SC_CLOSE) {
          user_close_ = true;
          const LRESULT result = ::DefWindowProcW(Window(), message, wparam, lparam);
          user_close_ = false;
          return result;
        }
        break;
      case WM_CLOSE: {
        const TCloseFrom from = user_close_ ? TCloseFrom::kUser : TCloseFrom::kOutside;
        user_close_ = false;
        if (!form_.CloseQuery(from)) return 0;
        form_.Closed();
        // A close sent from outside while a box waits on the form.
        if (!::IsWindowVisible(Window())) CloseBoxesOn(Window());
        return 0;
      }
      case WM_QUERYENDSESSION:
        return TRUE;  // the session may end: the form closes at its end
      case WM_ENDSESSION:
        // The session ends: the program may be ended as soon as this
        // returns, so the form closes now, as for a close from outside.
        if (wparam) {
          form_.CloseQuery(TCloseFrom::kOutside);
          form_.Closed();
          CloseBoxesOn(Window());
        }
        return 0;
      // The keyboard leaves with the window and comes back to the control
      // that had it, as the dialog manager does it for a dialog box: the
      // control is kept when the window is deactivated, but not when that
      // comes with a minimise (the system has taken the focus from the
      // control by then; it was kept before the minimise); it gets the
      // focus back on every activation, and when the window itself gets
      // it or is restored while it holds it.
      case WM_ACTIVATE:
        if (LOWORD(wparam) == WA_INACTIVE) {
          if (!HIWORD(wparam)) SaveFocus();
        } else if (RestoreFocus()) {
          return 0;
        }
        break;
      case WM_SETFOCUS:
        if (RestoreFocus()) return 0;
        break;
      case WM_SIZE:
        if (wparam == SIZE_RESTORED && ::GetFocus() == Window()) RestoreFocus();
        break;
      case WM_ERASEBKGND: {
        RECT client;
        ::GetClientRect(Window(), &client);
        ::FillRect(reinterpret_cast<HDC>(wparam), &client, BackgroundBrush(form_.Color()));
        return 1;
      }
      case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = ::BeginPaint(Window(), &paint);
        PaintChildFrames(Window(), dc);
        ::EndPaint(Window(), &paint);
        return 0;
      }
      case WM_PRINTCLIENT: {
        HDC dc = reinterpret_cast<HDC>(wparam);
        RECT client;
        ::GetClientRect(Window(), &client);
        ::FillRect(dc, &client, BackgroundBrush(form_.Color()));
        PaintChildFrames(Window(), dc);
        return 0;
      }
      case WM_CHAR:
        // Reached only by characters typed while no control has the focus.
        form_.KeyPressed(static_cast<char32_t>(wparam));
        return 0;
      case WM_DROPFILES:
        form_.FilesDropped(DroppedFiles(reinterpret_cast<HDROP>(wparam)));
        return 0;
      default:
        break;
    }
    return ::DefWindowProcW(Window(), message, wparam, lparam);
  }

 private:
  // The first place of the window, from its outer rectangle and the work
  // area (placement.h).
  void Place() {
    RECT outer, work;
    ::GetWindowRect(Window(), &outer);
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    const TRect place = FirstShowPlace(form_.Position(), {outer.left, outer.top, outer.right, outer.bottom},
                                       {work.left, work.top, work.right, work.bottom});
    if (place.Left != outer.left || place.Top != outer.top)
      ::SetWindowPos(Window(), nullptr, place.Left, place.Top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }

  void SaveFocus() {
    HWND focus = ::GetFocus();
    if (focus && ::IsChild(Window(), focus)) last_focus_ = focus;
  }
  // False when there is nothing to give it back to, or the window is
  // minimised.
  bool RestoreFocus() {
    if (!last_focus_ || !::IsWindow(last_focus_) || !::IsChild(Window(), last_focus_) || ::IsIconic(Window()))
      return false;
    ::SetFocus(last_focus_);
    return true;
  }

  TForm& form_;
  bool shown_ = false;
  bool user_close_ = false;  // the close under way is the user's
  HWND last_focus_ = nullptr;
};

LRESULT CALLBACK FormProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (auto* form = dynamic_cast<FormNative*>(NativeOf(window))) return form->Handle(message, wparam, lparam);
  return ::DefWindowProcW(window, message, wparam, lparam);
}

}  // namespace

std::unique_ptr<NativeControl> MakeFormNative(TForm& form) {
  RegisterFormClass();
  HWND window = ::CreateWindowExW(kFormExStyle, kFormClass, L"", FormStyle(form), form.Left(), form.Top(),
                                  form.Width(), form.Height(), nullptr, nullptr,
                                  ModuleInstance(), nullptr);
  if (form.OnDropFiles) ::DragAcceptFiles(window, TRUE);
  return std::make_unique<FormNative>(form, window);
}

HWND ActiveFormWindow() {
  HWND active = ::GetActiveWindow();
  if (dynamic_cast<FormNative*>(NativeOf(active))) return active;
  // Not one of ours (a box of another program, or none): the first visible
  // form of the program.
  HWND shown = nullptr;
  ::EnumThreadWindows(
      ::GetCurrentThreadId(),
      [](HWND window, LPARAM found) -> BOOL {
        if (!dynamic_cast<FormNative*>(NativeOf(window)) || !::IsWindowVisible(window)) return TRUE;
        *reinterpret_cast<HWND*>(found) = window;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&shown));
  return shown;
}

}  // namespace platform
