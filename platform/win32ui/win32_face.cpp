// The Win32 face: the standard controls as classic Windows controls, the
// message loop with IsDialogMessageW for the tab key, the processing of
// pending messages, and the tasks posted for the next message.
#include "platform/win32ui/win32_face.h"

#include "platform/app/application.h"
#include "platform/canvas/font_engine.h"
#include "platform/controls/custom_control.h"
#include "platform/controls/form.h"
#include "platform/controls/native_maker.h"
#include "platform/controls/standard_controls.h"
#include "platform/text/utf16_windows.h"
#include "platform/win32ui/gdi_font_engine.h"
#include "platform/win32ui/gdi_fonts.h"
#include "platform/win32ui/win32_api.h"
#include "platform/win32ui/win32_native.h"
#include "platform/win32ui/win32_text.h"

namespace platform {
namespace {

class ButtonNative : public Win32TextNative {
 public:
  ButtonNative(TControl& control, DWORD style)
      : Win32TextNative(control, CreateChild(L"BUTTON", style, 0, control)) {}
  void Command(int code) override {
    if (code == BN_CLICKED) Control().Click();
  }
  void SetChecked(bool checked) override {
    ::SendMessageW(Window(), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
  }
  bool Checked() const override { return ::SendMessageW(Window(), BM_GETCHECK, 0, 0) == BST_CHECKED; }
};

// A label sized to its text in its font while AutoSize is on.
class LabelNative : public Win32TextNative {
 public:
  explicit LabelNative(TLabel& label)
      : Win32TextNative(label, CreateChild(L"STATIC", SS_LEFT, 0, label)), label_(label) {}
  void SetBounds(int left, int top, int width, int height) override {
    if (label_.AutoSize()) {
      const SIZE size = TextSize();
      width = size.cx;
      height = size.cy;
    }
    Win32Native::SetBounds(left, top, width, height);
  }
  void SetText(const std::string& text) override {
    Win32TextNative::SetText(text);
    Fit();
  }
  void SetFont(const TFont& font) override {
    Win32Native::SetFont(font);
    Fit();
  }

 private:
  void Fit() {
    if (label_.AutoSize()) SetBounds(label_.Left(), label_.Top(), 0, 0);
  }
  SIZE TextSize() const {
    const std::wstring text = Cp1251ToWide(label_.Caption());
    HDC dc = ::GetDC(Window());
    const HGDIOBJ old = ::SelectObject(dc, GdiFont(label_.Font(), FontQuality::Window));
    SIZE size{0, 0};
    ::GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    ::SelectObject(dc, old);
    ::ReleaseDC(Window(), dc);
    return size;
  }
  TLabel& label_;
};

// A group box holds controls: it passes their notifications on, paints
// its inside in the form's colour (the form clips its children, and a
// group box draws only its frame and title), and draws the frames of its
// framed children after its own picture.
class GroupNative : public Win32TextNative {
 public:
  explicit GroupNative(TControl& control)
      : Win32TextNative(control, CreateChild(L"BUTTON", BS_GROUPBOX | WS_CLIPCHILDREN, WS_EX_CONTROLPARENT, control)) {
    Subclass();
  }
  bool Message(unsigned message, std::uintptr_t wparam, std::intptr_t lparam, std::intptr_t& result) override {
    if (ContainerMessage(Window(), message, wparam, lparam, result)) return true;
    switch (message) {
      case WM_ERASEBKGND:
        result = 1;  // the paint fills all of it
        return true;
      case WM_PAINT: {
        PAINTSTRUCT paint;
        Paint(::BeginPaint(Window(), &paint));
        ::EndPaint(Window(), &paint);
        result = 0;
        return true;
      }
      case WM_PRINTCLIENT:
        Paint(reinterpret_cast<HDC>(wparam));
        result = 0;
        return true;
      default:
        return false;
    }
  }

 private:
  void Paint(HDC dc) {
    RECT box;
    ::GetClientRect(Window(), &box);
    ::FillRect(dc, &box, FormBrush(Window()));
    Original(WM_PRINTCLIENT, reinterpret_cast<std::uintptr_t>(dc), PRF_CLIENT);
    PaintChildFrames(Window(), dc);
  }
};

// A bevel: a static that draws a one-pixel box, lowered (shadow at the top
// and left) or raised, and lets the mouse through. It lies below every
// other control of its container (LayBevelsUnderneath).
class BevelNative : public Win32Native {
 public:
  explicit BevelNative(TBevel& bevel) : Win32Native(bevel, CreateChild(L"STATIC", SS_LEFT, 0, bevel)), bevel_(bevel) {
    Subclass();
  }
  bool LiesUnderneath() const override { return true; }
  bool Message(unsigned message, std::uintptr_t wparam, std::intptr_t, std::intptr_t& result) override {
    switch (message) {
      case WM_ERASEBKGND:
        result = 1;
        return true;
      case WM_PAINT:
      case WM_PRINTCLIENT: {
        PAINTSTRUCT paint;
        HDC dc = message == WM_PAINT ? ::BeginPaint(Window(), &paint) : reinterpret_cast<HDC>(wparam);
        RECT box;
        ::GetClientRect(Window(), &box);
        ::FillRect(dc, &box, FormBrush(Window()));
        ::DrawEdge(dc, &box, bevel_.Style() == bsRaised ? BDR_RAISEDINNER : BDR_SUNKENOUTER, BF_RECT);
        if (message == WM_PAINT) ::EndPaint(Window(), &paint);
        result = 0;
        return true;
      }
      case WM_NCHITTEST:
        result = HTTRANSPARENT;
        return true;
      default:
        return false;
    }
  }

 private:
  TBevel& bevel_;
};

// Item heights are set again after a font, which resets them.
class ComboNative : public Win32Native {
 public:
  explicit ComboNative(TComboBox& box)
      : Win32Native(box, CreateChild(L"COMBOBOX", CBS_DROPDOWNLIST | WS_VSCROLL, 0, box)), box_(box) {}
  void SetBounds(int left, int top, int width, int height) override {
    // The height given to a drop-down list includes its open list and its
    // border.
    Win32Native::SetBounds(left, top, width, height + box_.DropDownCount() * box_.ItemHeight() + 2);
  }
  void SetFont(const TFont& font) override {
    Win32Native::SetFont(font);
    ::SendMessageW(Window(), CB_SETITEMHEIGHT, 0, box_.ItemHeight());
  }
  void SetItems(const std::vector<std::string>& items) override {
    ::SendMessageW(Window(), CB_RESETCONTENT, 0, 0);
    for (const std::string& item : items)
      ::SendMessageW(Window(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Cp1251ToWide(item).c_str()));
  }
  void SetItemIndex(int index) override { ::SendMessageW(Window(), CB_SETCURSEL, index, 0); }
  int ItemIndex() const override { return static_cast<int>(::SendMessageW(Window(), CB_GETCURSEL, 0, 0)); }

 private:
  TComboBox& box_;
};

// A list of paths draws its items itself: an entry with letters the
// designed font lacks ("Café", "久石譲") is drawn in a font that has them,
// the others in the designed font, as the system draws them.
class ListNative : public Win32Native {
 public:
  explicit ListNative(TListBox& list)
      : Win32Native(list, CreateChild(L"LISTBOX",
                                      LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL |
                                          (list.MultiSelect() ? LBS_EXTENDEDSEL : 0) |
                                          (list.ItemsArePaths() ? LBS_OWNERDRAWFIXED | LBS_HASSTRINGS : 0),
                                      WS_EX_CLIENTEDGE, list)),
        list_(list) {
    Subclass();
  }
  // The Delete key goes to the control's OnKeyDown first.
  bool Message(unsigned message, std::uintptr_t wparam, std::intptr_t /*lparam*/, std::intptr_t& result) override {
    if (message != WM_KEYDOWN || wparam != VK_DELETE || !list_.KeyDown(kKeyDelete)) return false;
    result = 0;
    return true;
  }
  bool DrawItem(const DRAWITEMSTRUCT& item) override {
    if (item.itemID == static_cast<UINT>(-1)) return true;
    const auto length = ::SendMessageW(Window(), LB_GETTEXTLEN, item.itemID, 0);
    std::wstring text(static_cast<size_t>(length > 0 ? length : 0) + 1, L'\0');
    text.resize(static_cast<size_t>(
        std::max<LRESULT>(0, ::SendMessageW(Window(), LB_GETTEXT, item.itemID, reinterpret_cast<LPARAM>(text.data())))));
    const bool selected = (item.itemState & ODS_SELECTED) != 0;
    const bool enabled = (item.itemState & ODS_DISABLED) == 0;
    ::FillRect(item.hDC, &item.rcItem, ::GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    const HFONT designed = reinterpret_cast<HFONT>(::SendMessageW(Window(), WM_GETFONT, 0, 0));
    const HGDIOBJ old_font = ::SelectObject(item.hDC, designed ? FontWithLetters(designed, text) : nullptr);
    ::SetBkMode(item.hDC, TRANSPARENT);
    ::SetTextColor(item.hDC, ::GetSysColor(!enabled ? COLOR_GRAYTEXT : selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    RECT place = item.rcItem;
    place.left += 2;
    ::DrawTextW(item.hDC, text.c_str(), static_cast<int>(text.size()), &place,
                DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
    if (old_font) ::SelectObject(item.hDC, old_font);
    if (item.itemState & ODS_FOCUS) ::DrawFocusRect(item.hDC, &item.rcItem);
    return true;
  }
  void SetFont(const TFont& font) override {
    Win32Native::SetFont(font);
    ::SendMessageW(Window(), LB_SETITEMHEIGHT, 0, list_.ItemHeight());
  }
  void SetItems(const std::vector<std::string>& items) override {
    ::SendMessageW(Window(), WM_SETREDRAW, FALSE, 0);
    ::SendMessageW(Window(), LB_RESETCONTENT, 0, 0);
    for (const std::string& item : items) {
      const std::wstring shown = list_.ItemsArePaths() ? Utf8ToUtf16(item) : Cp1251ToWide(item);
      ::SendMessageW(Window(), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(shown.c_str()));
    }
    ::SendMessageW(Window(), WM_SETREDRAW, TRUE, 0);
    ::InvalidateRect(Window(), nullptr, TRUE);
  }
  void DeleteItem(int index) override { ::SendMessageW(Window(), LB_DELETESTRING, index, 0); }
  void SetSelected(int index, bool selected) override {
    if (list_.MultiSelect())
      ::SendMessageW(Window(), LB_SETSEL, selected, index);
    else
      ::SendMessageW(Window(), LB_SETCURSEL, selected ? index : -1, 0);
  }
  bool Selected(int index) const override {
    if (list_.MultiSelect()) return ::SendMessageW(Window(), LB_GETSEL, index, 0) > 0;
    return ::SendMessageW(Window(), LB_GETCURSEL, 0, 0) == index;
  }

 private:
  TListBox& list_;
};

// The tab key and the other dialog keys of a form, for a message to one of
// its windows.
bool DialogMessage(MSG& msg) {
  HWND root = msg.hwnd ? ::GetAncestor(msg.hwnd, GA_ROOT) : nullptr;
  Win32Native* native = NativeOf(root);
  return native && native->HandlesDialogKeys() && ::IsDialogMessageW(root, &msg);
}

}  // namespace

// The face's own window for what it posts to itself.
struct FaceMessages {
  static constexpr UINT kPosted = WM_APP + 1;
  static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == kPosted) {
      auto* face = reinterpret_cast<Win32Face*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
      if (face) {
        // A task may post another one, which waits for the next message.
        std::vector<std::function<void()>> tasks = std::move(face->posted_);
        face->posted_.clear();
        for (const auto& task : tasks) task();
      }
      return 0;
    }
    return ::DefWindowProcW(window, message, wparam, lparam);
  }
  static HWND Make(Win32Face* face) {
    RegisterWindowClass(L"platform.FaceMessages", Proc);
    HWND window = ::CreateWindowExW(0, L"platform.FaceMessages", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                    ModuleInstance(), nullptr);
    ::SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(face));
    return window;
  }
};

HWND Win32Window(const TControl& control) {
  auto* native = static_cast<Win32Native*>(control.Native());  // every native control of this face
  return native ? native->Window() : nullptr;
}

void LayBevelsUnderneath(HWND container) {
  // The windows from the top of the z-order down; the bevels among them
  // keep the order they were made in. Last made first, so that an earlier
  // bevel lies below a later one (an inner frame above the outer one it
  // sits in).
  std::vector<HWND> bevels;
  for (HWND child = ::GetWindow(container, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
    Win32Native* native = NativeOf(child);
    if (native && native->LiesUnderneath()) bevels.push_back(child);
    LayBevelsUnderneath(child);
  }
  for (auto it = bevels.rbegin(); it != bevels.rend(); ++it)
    ::SetWindowPos(*it, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

Win32Face::Win32Face() {
  INITCOMMONCONTROLSEX classes{sizeof(classes), ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
  ::InitCommonControlsEx(&classes);
  message_window_ = FaceMessages::Make(this);
  SetFace(this);
}

Win32Face::~Win32Face() {
  if (CurrentFace() == this) SetFace(nullptr);
  ::DestroyWindow(message_window_);
}

const TFontEngine& Win32Face::FontEngine() const { return TGdiFontEngine::Instance(); }

namespace {

// The classic Windows control for each kind of control.
class Win32Maker : public NativeMaker {
 public:
  std::unique_ptr<NativeControl> Form(TForm& form) override { return MakeFormNative(form); }
  std::unique_ptr<NativeControl> Button(TButton& button) override {
    return std::make_unique<ButtonNative>(button, BS_PUSHBUTTON);
  }
  std::unique_ptr<NativeControl> CheckBox(TCheckBox& check) override {
    return MakeCheckBoxNative(check);
  }
  std::unique_ptr<NativeControl> Label(TLabel& label) override { return std::make_unique<LabelNative>(label); }
  std::unique_ptr<NativeControl> GroupBox(TGroupBox& group) override {
    return std::make_unique<GroupNative>(group);
  }
  std::unique_ptr<NativeControl> Bevel(TBevel& bevel) override { return std::make_unique<BevelNative>(bevel); }
  std::unique_ptr<NativeControl> ComboBox(TComboBox& combo) override {
    return std::make_unique<ComboNative>(combo);
  }
  std::unique_ptr<NativeControl> ListBox(TListBox& list) override { return std::make_unique<ListNative>(list); }
  std::unique_ptr<NativeControl> Edit(TEdit& edit) override { return MakeEditNative(edit); }
  std::unique_ptr<NativeControl> Memo(TMemo& memo) override { return MakeMemoNative(memo); }
  std::unique_ptr<NativeControl> Custom(TCustomControl& custom) override { return MakeCustomNative(custom); }
};

}  // namespace

std::unique_ptr<NativeControl> Win32Face::CreateNative(TControl& control) {
  Win32Maker maker;
  return control.MakeNative(maker);
}

void Win32Face::SetTabChain(const std::vector<TWinControl*>& chain) {
  // The tab key follows each container's z-order through the windows with
  // WS_TABSTOP: put each container's part of the chain on top, in order.
  std::vector<std::pair<HWND, HWND>> placed;  // container, last child placed
  auto place = [&](HWND window) {
    HWND container = ::GetParent(window);
    for (auto& [parent, last] : placed)
      if (parent == container) {
        if (last == window) return;
        ::SetWindowPos(window, last, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        last = window;
        return;
      }
    ::SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    placed.emplace_back(container, window);
  };
  for (TWinControl* control : chain) {
    HWND window = Win32Window(*control);
    if (!window) continue;
    ::SetWindowLongPtrW(window, GWL_STYLE, ::GetWindowLongPtrW(window, GWL_STYLE) | WS_TABSTOP);
    // Its containers below the form take their place first.
    std::vector<HWND> outer;
    for (HWND up = ::GetParent(window); up && ::GetParent(up); up = ::GetParent(up)) outer.insert(outer.begin(), up);
    for (HWND container : outer) place(container);
    place(window);
  }
}

void Win32Face::Run(TForm& main) {
  main.Show();
  // Until the main form is closed: the close is seen after the message
  // that did it, also one done while a handler handled messages itself.
  MSG msg;
  while (main.Showing() && ::GetMessageW(&msg, nullptr, 0, 0) > 0) {
    if (!DialogMessage(msg)) {
      ::TranslateMessage(&msg);
      ::DispatchMessageW(&msg);
    }
    // A quit taken from the queue while a handler processed messages is
    // posted again now that the handler is done.
    if (quit_pending_) {
      quit_pending_ = false;
      ::PostQuitMessage(quit_code_);
    }
  }
}

void Win32Face::ProcessMessages() {
  MSG msg;
  while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) {
      // Kept for the message loop, which ends on it once the handler that
      // processes messages now returns. Posted again at once, it would
      // wake every wait for messages at once, and a wait for an outside
      // program would spin until that program ends.
      quit_pending_ = true;
      quit_code_ = static_cast<int>(msg.wParam);
      continue;
    }
    if (DialogMessage(msg)) continue;
    ::TranslateMessage(&msg);
    ::DispatchMessageW(&msg);
  }
}

void Win32Face::Post(std::function<void()> task) {
  posted_.push_back(std::move(task));
  if (posted_.size() == 1) ::PostMessageW(message_window_, FaceMessages::kPosted, 0, 0);
}

}  // namespace platform
