// The real modal windows on Windows, answered by a timer that runs inside
// their own message loop: what they show, and what they give back.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "platform/controls/form.h"
#include "platform/controls/layout.h"
#include "platform/controls/standard_controls.h"
#include "platform/file_io/file_errors.h"
#include "platform/testing/names_with_own_letters.h"
#include "platform/testing/temp_folder.h"
#include "platform/text/utf16_windows.h"
#include "platform/win32ui/file_dialog_texts.h"
#include "platform/win32ui/tests/win32_test_support.h"
#include "platform/win32ui/win32_face.h"
#include "platform/win32ui/win32_prompts.h"

#include "platform/win32ui/win32_api.h"
#include <shlobj.h>

namespace platform {
namespace {

using win32_testing::Window;
using win32_testing::WindowText;
using win32_testing::PumpMessagesFor;

TEST(FileDialogTexts, FiltersBecomeNulSeparatedPairs) {
  EXPECT_EQ(DialogFilter("mp3|*.mp3"), std::wstring(L"mp3\0*.mp3\0\0", 11));
  EXPECT_EQ(DialogFilter("\xD4\xE0\xE9\xEB\xFB|*.qti|All|*.*"),
            std::wstring(L"Файлы\0*.qti\0All\0*.*\0\0", 21));
  EXPECT_EQ(DialogFilter(""), L"");
}

TEST(FileDialogTexts, AnswersBecomeFullPaths) {
  const struct {
    std::wstring answer;
    std::vector<std::string> paths;
  } cases[] = {
      {std::wstring(L"C:\\music\\one.mp3\0", 17), {"C:\\music\\one.mp3"}},
      {std::wstring(L"C:\\music\0b.mp3\0a.mp3\0\0", 22), {"C:\\music\\b.mp3", "C:\\music\\a.mp3"}},
      {std::wstring(L"C:\\\0a.mp3\0b.mp3\0\0", 17), {"C:\\a.mp3", "C:\\b.mp3"}},
      {std::wstring(L"C:\\Музыка José\0日本.mp3\0x.mp3\0\0", 29),
       {"C:\\\xD0\x9C\xD1\x83\xD0\xB7\xD1\x8B\xD0\xBA\xD0\xB0 Jos\xC3\xA9\\\xE6\x97\xA5\xE6\x9C\xAC.mp3",
        "C:\\\xD0\x9C\xD1\x83\xD0\xB7\xD1\x8B\xD0\xBA\xD0\xB0 Jos\xC3\xA9\\x.mp3"}},
      {std::wstring(L"\0", 1), {}},
  };
  for (const auto& c : cases) EXPECT_EQ(ChosenPaths(c.answer), c.paths);
}

// Runs answer on the first dialog box of this thread once it is open.
class DialogAnswer {
 public:
  explicit DialogAnswer(std::function<void(HWND)> answer) {
    current_ = this;
    answer_ = std::move(answer);
    timer_ = ::SetTimer(nullptr, 0, 20, &DialogAnswer::Tick);
  }
  ~DialogAnswer() {
    ::KillTimer(nullptr, timer_);
    current_ = nullptr;
  }
  bool answered = false;

 private:
  static BOOL CALLBACK Find(HWND window, LPARAM found) {
    wchar_t name[16] = {};
    ::GetClassNameW(window, name, 16);
    if (std::wstring(name) != L"#32770" || !::IsWindowVisible(window)) return TRUE;
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
  }
  static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
    if (!current_ || current_->answered) return;
    HWND box = nullptr;
    ::EnumThreadWindows(::GetCurrentThreadId(), Find, reinterpret_cast<LPARAM>(&box));
    if (!box) return;
    current_->answered = true;
    current_->answer_(box);
  }
  static inline DialogAnswer* current_ = nullptr;
  std::function<void(HWND)> answer_;
  UINT_PTR timer_;
};

// The text of the selected item of a tree view ("" for none).
std::wstring SelectedTreeItem(HWND tree) {
  wchar_t text[MAX_PATH] = {};
  TVITEMW item{};
  item.mask = TVIF_TEXT;
  item.hItem = reinterpret_cast<HTREEITEM>(::SendMessageW(tree, TVM_GETNEXTITEM, TVGN_CARET, 0));
  item.pszText = text;
  item.cchTextMax = MAX_PATH;
  if (!tree || !item.hItem || !::SendMessageW(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item))) return {};
  return text;
}

struct SeenBox {
  std::wstring caption, text;
  bool icon = false;
  bool centred = false;
};

SeenBox SeeAndClose(HWND box) {
  SeenBox seen;
  seen.caption = WindowText(box);
  seen.text = WindowText(::GetDlgItem(box, 0xFFFF));
  // The box's icon: control 0x14 on Windows, 0x440 in Wine's box.
  HWND icon = ::GetDlgItem(box, 0x14);
  if (!icon) icon = ::GetDlgItem(box, 0x440);
  seen.icon = icon && ::IsWindowVisible(icon) && ::SendMessageW(icon, STM_GETICON, 0, 0) != 0;
  RECT r, work;
  ::GetWindowRect(box, &r);
  ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  const int dx = (r.left + r.right) / 2 - (work.left + work.right) / 2;
  const int dy = (r.top + r.bottom) / 2 - (work.top + work.bottom) / 2;
  seen.centred = dx >= -2 && dx <= 2 && dy >= -2 && dy <= 2;
  ::PostMessageW(box, WM_COMMAND, IDOK, 0);
  return seen;
}

TEST(Win32Prompts, MessageBoxHasTheTitleNoIconAndIsCentred) {
  SeenBox seen;
  DialogAnswer answer([&](HWND box) { seen = SeeAndClose(box); });
  Win32Prompts().ShowMessage("Tunepack", "\xC2\xED\xE8\xEC\xE0\xED\xE8\xE5!");  // "Внимание!"
  ASSERT_TRUE(answer.answered);
  EXPECT_EQ(seen.caption, L"Tunepack");
  EXPECT_EQ(seen.text, L"Внимание!");
  EXPECT_FALSE(seen.icon);
  EXPECT_TRUE(seen.centred);
}

TEST(Win32Prompts, ErrorBoxHasTheStopIcon) {
  SeenBox seen;
  DialogAnswer answer([&](HWND box) { seen = SeeAndClose(box); });
  Win32Prompts().ShowError("Taskgen", "Cannot open file C:\\x.qti.");
  ASSERT_TRUE(answer.answered);
  EXPECT_EQ(seen.caption, L"Taskgen");
  EXPECT_EQ(seen.text, L"Cannot open file C:\\x.qti.");
  EXPECT_TRUE(seen.icon);
}

// A path in a box's text is shown with its own letters, whatever the
// system's code page for non-Unicode programs.
TEST(Win32Prompts, PathsInABoxKeepTheirOwnLetters) {
  for (const char* name : testing::kNamesWithOwnLetters) {
    for (const bool error : {false, true}) {
      const std::string path = std::string("C:\\Games\\") + name + "\\guitar_1.ogg";
      SeenBox seen;
      DialogAnswer answer([&](HWND box) { seen = SeeAndClose(box); });
      const std::string text = CannotCreateFileText(path, ERROR_PATH_NOT_FOUND);
      if (error)
        Win32Prompts().ShowError("Tunepack", text);
      else
        Win32Prompts().ShowMessage("Tunepack", text);
      ASSERT_TRUE(answer.answered);
      EXPECT_NE(seen.text.find(L"\"" + Utf8ToUtf16(path) + L"\". "), std::wstring::npos) << name;
    }
  }
}

TEST(Win32Prompts, OpenDialogGivesEveryChosenFileAsAFullPath) {
  testing::TempFolder folder;
  folder.Write("b.mp3", "x");
  folder.Write("a.mp3", "x");
  std::wstring title;
  DialogAnswer answer([&](HWND dialog) {
    title = WindowText(dialog);
    // The file name box of the explorer-style dialog.
    ::SetDlgItemTextW(dialog, 0x47C, L"\"b.mp3\" \"a.mp3\"");
    ::PostMessageW(dialog, WM_COMMAND, IDOK, 0);
  });
  FileDialogRequest request;
  request.title = "\xC7\xE0\xE3\xF0\xF3\xE7\xE8\xF2\xFC";  // "Загрузить"
  request.filter = "mp3|*.mp3";
  request.initial_dir = folder.Path();
  request.multi_select = true;
  const std::vector<std::string> chosen = Win32Prompts().ChooseFiles(request);
  ASSERT_TRUE(answer.answered);
  EXPECT_EQ(title, L"Загрузить");
  EXPECT_EQ(chosen, (std::vector<std::string>{folder / "b.mp3", folder / "a.mp3"}));
}

TEST(Win32Prompts, ACancelledDialogGivesNothing) {
  DialogAnswer answer([](HWND dialog) { ::PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0); });
  FileDialogRequest request;
  request.save = true;
  request.default_ext = "qti";
  EXPECT_TRUE(Win32Prompts().ChooseFiles(request).empty());
  EXPECT_TRUE(answer.answered);
}

TEST(Win32Prompts, SaveDialogAddsTheDefaultExtension) {
  testing::TempFolder folder;
  DialogAnswer answer([](HWND dialog) {
    ::SetDlgItemTextW(dialog, 0x47C, L"квест");
    ::PostMessageW(dialog, WM_COMMAND, IDOK, 0);
  });
  FileDialogRequest request;
  request.save = true;
  request.filter = "qti|*.qti";
  request.default_ext = "qti";
  request.initial_dir = folder.Path();
  EXPECT_EQ(Win32Prompts().ChooseFiles(request),
            std::vector<std::string>{folder / "\xD0\xBA\xD0\xB2\xD0\xB5\xD1\x81\xD1\x82.qti"});
}

// The folder is chosen with the picker's own selection message (Wine's
// picker does not take a path typed into its edit box).
TEST(Win32Prompts, FolderPickerShowsTheTitleAndGivesTheChosenFolder) {
  testing::TempFolder folder;
  folder.MakeDir("game");
  std::wstring title, selected;
  DialogAnswer answer([&](HWND dialog) {
    title = WindowText(::GetDlgItem(dialog, 0x3742));  // the title above the tree
    const std::wstring game = std::wstring(folder.Path().begin(), folder.Path().end()) + L"game";
    // The picker may still be filling its tree when it is first seen, and
    // then selects its root itself: select again until the tree shows the
    // folder chosen.
    // The folder is given by its path and, turn about, by its item list.
    // On a busy machine Wine fills the tree from Z:\ slowly, so the tries go
    // on for long (up to a hundred seconds of pumping, inside the test
    // program's time) before the test gives up; they end as soon as the
    // folder is seen selected.
    HWND tree = ::FindWindowExW(dialog, nullptr, WC_TREEVIEWW, nullptr);
    PIDLIST_ABSOLUTE item = ::ILCreateFromPathW(game.c_str());
    for (int tries = 0; tries < 4000 && SelectedTreeItem(tree) != L"game"; ++tries) {
      if (tries % 2 == 0 || !item) {
        ::SendMessageW(dialog, BFFM_SETSELECTIONW, TRUE, reinterpret_cast<LPARAM>(game.c_str()));
      } else {
        ::SendMessageW(dialog, BFFM_SETSELECTIONW, FALSE, reinterpret_cast<LPARAM>(item));
      }
      PumpMessagesFor(25);
    }
    selected = SelectedTreeItem(tree);
    if (item) ::ILFree(item);
    ::PostMessageW(dialog, WM_COMMAND, IDOK, 0);
  });
  const std::optional<std::string> chosen = Win32Prompts().ChooseFolder("\xD3\xEA\xE0\xE6\xE8\xF2\xE5");  // "Укажите"
  ASSERT_TRUE(answer.answered);
  EXPECT_EQ(title, L"Укажите");
  ASSERT_EQ(selected, L"game") << "the picker never showed the folder as selected";
  ASSERT_TRUE(chosen.has_value());
  EXPECT_EQ(*chosen, folder / "game");
}

TEST(Win32Prompts, ADismissedFolderPickerGivesNothing) {
  DialogAnswer answer([](HWND dialog) { ::PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0); });
  EXPECT_FALSE(Win32Prompts().ChooseFolder("x").has_value());
  EXPECT_TRUE(answer.answered);
}

// A form with one field, shown and active, as when the user presses a
// button that opens a box.
class FormWithField : public TForm {
 public:
  FormWithField() {
    SetCaption("Form");
    SetClientSize(200, 60);
    SetBounds(40, 40, Width(), Height());
    Lay({{&field, "field", this, 8, 8, 150, 21, nullptr, 0, 0}});
    Created();
  }
  TEdit field;
};

// Presses and lets go of a letter's key, as the keyboard does, and handles
// messages until the field shows it (about two seconds at most).
bool KeyReaches(const TEdit& field) {
  const std::wstring before = WindowText(Window(field));
  return win32_testing::KeyReaches('K', [&] { return WindowText(Window(field)) != before; });
}

// Each kind of box, opened on the form; centred: a message or error box.
struct BoxKind {
  const char* kind;
  std::function<void()> open;
  bool centred;
};

class BoxOwnerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form.Show();
    ::SetForegroundWindow(Window(form));
    PumpMessagesFor(50);
    ASSERT_EQ(::GetActiveWindow(), Window(form));
  }
  std::vector<BoxKind> Boxes() {
    return {
        {"message", [&] { prompts.ShowMessage("Tunepack", "\xC3\xEE\xF2\xEE\xE2\xEE"); }, true},  // "Готово"
        {"error", [&] { prompts.ShowError("Tunepack", "Cannot open file x."); }, true},
        {"open", [&] { prompts.ChooseFiles(FileDialogRequest{}); }, false},
        {"save",
         [&] {
           FileDialogRequest request;
           request.save = true;
           prompts.ChooseFiles(request);
         },
         false},
        {"folder", [&] { prompts.ChooseFolder("x"); }, false},
    };
  }
  Win32Face face;
  FormWithField form;
  Win32Prompts prompts;
};

// Each kind of box belongs to the active form, which waits while it is
// open and has the keyboard again once it is closed; the message and error
// boxes stay centred on the screen.
TEST_F(BoxOwnerTest, AfterEachKindOfBoxTheFormIsActiveAndTakesKeys) {
  for (const BoxKind& box : Boxes()) {
    HWND owner = nullptr;
    bool form_waits = false;
    SeenBox seen;
    DialogAnswer answer([&](HWND dialog) {
      owner = ::GetWindow(dialog, GW_OWNER);
      form_waits = !::IsWindowEnabled(Window(form));
      if (box.centred) {
        seen = SeeAndClose(dialog);
      } else {
        ::PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
      }
    });
    box.open();
    ASSERT_TRUE(answer.answered) << box.kind;
    PumpMessagesFor(50);
    EXPECT_EQ(owner, Window(form)) << box.kind;
    EXPECT_TRUE(form_waits) << box.kind;
    if (box.centred) {
      EXPECT_TRUE(seen.centred) << box.kind;
    }
    EXPECT_EQ(::GetActiveWindow(), Window(form)) << box.kind;
    EXPECT_TRUE(KeyReaches(form.field)) << box.kind;
  }
}

// A close that reaches the form while a box is open on it (sent by another
// program: the form's own close button waits with the form) closes the
// box too, as though cancelled, instead of leaving it open over a hidden
// window; the program's message loop then ends with its main form.
TEST_F(BoxOwnerTest, ClosingTheFormClosesTheBoxOpenOnIt) {
  for (const BoxKind& box : Boxes()) {
    bool outlived = false;
    DialogAnswer answer([&](HWND dialog) {
      ::PostMessageW(Window(form), WM_CLOSE, 0, 0);
      for (int i = 0; i < 50 && ::IsWindowVisible(dialog); ++i) PumpMessagesFor(20);
      outlived = ::IsWindowVisible(dialog) != FALSE;
      if (outlived) ::PostMessageW(dialog, WM_COMMAND, box.centred ? IDOK : IDCANCEL, 0);
    });
    box.open();
    ASSERT_TRUE(answer.answered) << box.kind;
    EXPECT_FALSE(form.Showing()) << box.kind;
    EXPECT_FALSE(outlived) << box.kind;
    form.Show();
    PumpMessagesFor(50);
  }
}

}  // namespace
}  // namespace platform
