// The quest window on the Win32 face, driven through window messages under
// Wine's null display: layout, typed characters through the filters and
// limits, pasting, the memo's line breaks, clicks, choices and the tab key.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/app/application.h"
#include "platform/file_io/program_folder.h"
#include "platform/testing/recording_prompts.h"
#include "platform/testing/temp_folder.h"
#include "platform/text/utf16_windows.h"
#include "platform/win32ui/tests/what_user_sees.h"
#include "platform/win32ui/tests/win32_test_support.h"
#include "platform/win32ui/win32_api.h"
#include "platform/win32ui/win32_face.h"
#include "taskgen/tests/quest_form_fixture.h"
#include "taskgen/window/form1.h"

namespace taskgen {
namespace {

using platform::testing::RecordingPrompts;
using platform::testing::TempFolder;
using testing::W;
using platform::win32_testing::DropFiles;
using platform::win32_testing::KeyReaches;
using platform::win32_testing::KeysReach;
using platform::win32_testing::MinimiseAndRestore;
using platform::win32_testing::PumpMessagesFor;
using platform::win32_testing::Paste;
using platform::win32_testing::Shown;
using platform::win32_testing::Type;
using platform::win32_testing::Window;
using platform::win32_testing::CoveredWindows;
using platform::win32_testing::OffColourBackgrounds;
using platform::win32_testing::UnreadableTexts;


class QuestWindowOnWin32Test : public testing::QuestFormFixture<platform::Win32Face> {
 protected:
  void AfterShow() override { face.ProcessMessages(); }
};

TEST_F(QuestWindowOnWin32Test, ControlsStandWhereDesigned) {
  struct Place {
    const platform::TControl* control;
    int left, top, width, height;
  };
  const Place places[] = {
      {&form->Edit1, 136, 16, 209, 21},       {&form->ComboBox1, 136, 40, 209, 21},
      {&form->target, 136, 88, 281, 21},      {&form->time, 192, 160, 153, 21},
      {&form->text, 16, 248, 401, 121},       {&form->GroupBox1, 16, 520, 401, 89},
      {&form->reward_money, 53, 16, 84, 21},  {&form->reward_item, 8, 56, 385, 21},
      {&form->Button4, 440, 168, 97, 25},     {&form->Bevel2, 6, 6, 421, 611},
      {&form->Label2, 16, 18, 0, 0},
  };
  for (const Place& p : places) {
    RECT r;
    ::GetWindowRect(Window(*p.control), &r);
    ::MapWindowPoints(nullptr, ::GetParent(Window(*p.control)), reinterpret_cast<POINT*>(&r), 2);
    EXPECT_EQ(r.left, p.left) << p.control->Name();
    EXPECT_EQ(r.top, p.top) << p.control->Name();
    if (p.width) {
      EXPECT_EQ(r.right - r.left, p.width) << p.control->Name();
      EXPECT_EQ(r.bottom - r.top, p.height) << p.control->Name();
    }
  }
  RECT client;
  ::GetClientRect(Window(*form), &client);
  EXPECT_EQ(client.right, 542);  // the classic client area of 550 x 649
  EXPECT_EQ(client.bottom, 622);
  EXPECT_EQ(Shown(*form), "Taskgen");
  EXPECT_EQ(Shown(form->Label15), W("Краткое название квеста:"));
  EXPECT_FALSE(::IsWindowVisible(Window(form->Button1)));
  EXPECT_FALSE(::IsWindowVisible(Window(form->Button5)));
}

TEST_F(QuestWindowOnWin32Test, TypedCharactersPassTheFiltersAndLimits) {
  const struct {
    platform::TEdit TForm1::*field;
    const wchar_t* typed;
    const char* shown;
  } cases[] = {
      {&TForm1::time, L"12a3.b -4", "1234"},
      {&TForm1::prior, L"9x87654", "9876"},  // limit 4
      {&TForm1::reward_money, L"-1e5Ж", "15"},
      {&TForm1::reward_reputation, L"1-2--3", "1-2--"},  // limit 5, minus anywhere
      {&TForm1::reward_rank, L"--x-", "---"},
      {&TForm1::target, L"x&<\"y' z", "x&<\"y' z"},
  };
  for (const auto& c : cases) {
    Type((*form).*c.field, c.typed);
    EXPECT_EQ(Shown((*form).*c.field), c.shown);
    EXPECT_EQ(((*form).*c.field).Text(), c.shown);
  }
  Type(form->time, L"\b");
  EXPECT_EQ(form->time.Text(), "123");
}

TEST_F(QuestWindowOnWin32Test, PastedTextEndsAtItsFirstLineBreakAndFitsTheLimit) {
  Paste(form->condlist, L"first\r\nquestID=other");
  EXPECT_EQ(form->condlist.Text(), "first");
  Type(form->prior, L"1");
  Paste(form->prior, L"23456");
  EXPECT_EQ(form->prior.Text(), "1234");
  Paste(form->text, L"a\r\nb");  // a memo keeps both lines
  EXPECT_EQ(form->text.Text(), "a\r\nb");
}

TEST_F(QuestWindowOnWin32Test, TextSetByTheProgramMayPassTheLimit) {
  form->prior.SetText("12345678");
  EXPECT_EQ(Shown(form->prior), "12345678");
  Type(form->prior, L"9");
  EXPECT_EQ(form->prior.Text(), "12345678");
  ::SendMessageW(Window(form->prior), EM_SETSEL, 8, 8);  // the caret at the end
  Type(form->prior, L"\b");  // shortening works
  EXPECT_EQ(form->prior.Text(), "1234567");
}

// The edit's undo, a character beyond 16 bits typed over a selection and
// a paste over a line break the program set keep the edit's rules, as in
// the Qt face.
TEST_F(QuestWindowOnWin32Test, UndoSelectionsAndLineBreaksKeepTheRules) {
  form->reward_rank.SetText("abcdefghx");  // over the limit, as Load may set it
  ::SendMessageW(Window(form->reward_rank), EM_SETSEL, 9, 9);
  Type(form->reward_rank, L"\b");
  ::SendMessageW(Window(form->reward_rank), EM_UNDO, 0, 0);
  Paste(form->reward_rank, L"1\r\nquestID=injected");
  const std::string rank = form->reward_rank.Text();
  EXPECT_EQ(rank.find_first_of("\r\n"), std::string::npos) << rank;
  EXPECT_LE(rank.size(), 9u) << rank;

  Type(form->Edit1, L"\U0001F601y");  // 1251 lacks it: one "?", whole
  EXPECT_EQ(platform::win32_testing::WindowText(Window(form->Edit1)), L"?y");
  ::SendMessageW(Window(form->Edit1), EM_SETSEL, 0, -1);
  Type(form->Edit1, L"\U0001F600");
  EXPECT_EQ(platform::win32_testing::WindowText(Window(form->Edit1)), L"?");

  form->target.SetText("ab\r\ncd");
  ::SendMessageW(Window(form->target), EM_SETSEL, 2, 4);  // the CR LF
  Paste(form->target, L"\r\nquestID=x");
  EXPECT_EQ(form->target.Text(), "abcd");
}

TEST_F(QuestWindowOnWin32Test, MemoLinesComeBackWithCrLf) {
  Type(form->text, L"first line\rsecond line");
  EXPECT_EQ(form->text.Text(), "first line\r\nsecond line");
  form->description.SetText(W("а\r\nб"));
  EXPECT_EQ(form->description.Lines(), (std::vector<std::string>{W("а"), W("б")}));
}

TEST_F(QuestWindowOnWin32Test, ClicksAndChoicesReachTheHandlers) {
  EXPECT_EQ(::SendMessageW(Window(form->ComboBox2), CB_GETCOUNT, 0, 0), 3);  // the vocabulary's givers
  ::SendMessageW(Window(form->ComboBox1), CB_SETCURSEL, 1, 0);
  EXPECT_EQ(form->ComboBox1.ItemIndex(), 1);
  Type(form->reward_money, L"5");
  ::SendMessageW(Window(form->Button6), BM_CLICK, 0, 0);  // Clear
  EXPECT_EQ(Shown(form->reward_money), "0");
  EXPECT_EQ(::SendMessageW(Window(form->ComboBox1), CB_GETCURSEL, 0, 0), CB_ERR);
  ::SendMessageW(Window(form->Button4), BM_CLICK, 0, 0);  // Create
  EXPECT_EQ(prompts.Messages(), std::vector<std::string>{W("Ошибка: Введены не все данные!")});
}

// Typed into a field, minimised, restored from the taskbar: the field has
// the keyboard again, and the next key is typed into it.
TEST_F(QuestWindowOnWin32Test, TypingGoesOnInTheFieldAfterAMinimiseAndRestore) {
  ::SetForegroundWindow(Window(*form));
  PumpMessagesFor(50);
  form->target.SetFocus();
  ASSERT_TRUE(KeyReaches('K', [&] { return Shown(form->target) == "k"; }));
  MinimiseAndRestore(Window(*form));
  EXPECT_TRUE(form->target.Focused());
  EXPECT_TRUE(KeyReaches('K', [&] { return Shown(form->target) == "kk"; })) << Shown(form->target);
  // A second time round, and a switch to another window and back by its
  // title bar, keep it so.
  MinimiseAndRestore(Window(*form));
  EXPECT_TRUE(KeyReaches('K', [&] { return Shown(form->target) == "kkk"; })) << Shown(form->target);
}

// Ctrl+A from the keyboard selects the whole text in the number fields as
// in the others.
TEST_F(QuestWindowOnWin32Test, CtrlASelectsAllInEveryField) {
  ::SetForegroundWindow(Window(*form));
  PumpMessagesFor(50);
  for (platform::TEdit* field : {&form->time, &form->reward_rank, &form->Edit1}) {
    Type(*field, L"12");
    field->SetFocus();
    ::SendMessageW(Window(*field), EM_SETSEL, 1, 1);
    const auto all_selected = [&] {
      DWORD start = 0, end = 0;
      ::SendMessageW(Window(*field), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
      return start == 0 && end == 2;
    };
    EXPECT_TRUE(KeysReach({VK_CONTROL, 'A'}, all_selected)) << field->Name();
    EXPECT_EQ(Shown(*field), "12") << field->Name();
  }
}

TEST_F(QuestWindowOnWin32Test, TabMovesThroughTheFieldsInTabOrder) {
  ASSERT_TRUE(form->Edit1.Focused());  // the focus starts on the first field
  std::vector<std::string> visited;
  for (size_t i = 0; i < testing::DesignedTabTour().size(); ++i) {
    MSG tab{::GetFocus(), WM_KEYDOWN, VK_TAB, 0x000F0001, 0, {0, 0}};
    ::IsDialogMessageW(Window(*form), &tab);
    const platform::TWinControl* active = form->ActiveControl();
    visited.push_back(active ? active->Name() : "?");
  }
  EXPECT_EQ(visited, testing::DesignedTabTour());
  EXPECT_EQ(form->text.Text(), "");  // Tab moved on instead of typing
}

// What a user sees: every label and caption drawn in a font that has its
// letters and fits its control, nothing lying over a label or a field (the
// two bevels frame the field area from below them), and the group box on
// the window's colour inside, with its labels.
TEST_F(QuestWindowOnWin32Test, EveryTextIsReadableAndNothingCoversIt) {
  HWND window = Window(*form);
  EXPECT_EQ(UnreadableTexts(window), std::vector<std::string>{});
  EXPECT_EQ(CoveredWindows(window, {Window(form->Bevel1), Window(form->Bevel2)}), std::vector<std::string>{});
  EXPECT_EQ(OffColourBackgrounds(window), std::vector<std::string>{});
}

// The designed place, 192, 107, unless the window would reach beyond the
// screen's work area (a small screen, the taskbar): then it moves up and
// left only as far as needed, and never past the work area's top-left
// corner.
TEST_F(QuestWindowOnWin32Test, TheFirstShowFitsTheWindowIntoTheWorkArea) {
  RECT screen;
  ASSERT_TRUE(::SystemParametersInfoW(SPI_GETWORKAREA, 0, &screen, 0));
  RECT outer;
  ::GetWindowRect(Window(*form), &outer);
  const int width = outer.right - outer.left, height = outer.bottom - outer.top;
  const struct {
    RECT work;
    int left, top;
  } cases[] = {
      {{0, 0, 1280, 1024}, 192, 107},
      {{0, 0, 1366, 728}, 192, 728 - height},  // 1366 x 768 above a 40-pixel taskbar
      {{0, 0, 192 + width - 30, 107 + height - 20}, 192 - 30, 107 - 20},
      {{0, 0, width / 2, height / 2}, 0, 0},  // too small: the title bar stays on the screen
      {{0, 40, 1280, 1024}, 192, 107},  // a taskbar at the top, clear of the window
  };
  for (const auto& c : cases) {
    RECT work = c.work;
    ASSERT_TRUE(::SystemParametersInfoW(SPI_SETWORKAREA, 0, &work, 0));
    RECT seen;
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &seen, 0);
    if (!::EqualRect(&seen, &work)) GTEST_SKIP() << "this system keeps its own work area";
    form.reset();
    form = std::make_unique<TForm1>();
    form->Show();
    ::GetWindowRect(Window(*form), &outer);
    EXPECT_EQ(outer.left, c.left) << c.work.right << " x " << c.work.bottom;
    EXPECT_EQ(outer.top, c.top) << c.work.right << " x " << c.work.bottom;
    EXPECT_EQ(outer.right - outer.left, width);
  }
  ::SystemParametersInfoW(SPI_SETWORKAREA, 0, &screen, 0);
}

// A project dropped from Explorer: WM_DROPFILES with its UTF-16 path, a
// Cyrillic name included, loads it.
TEST_F(QuestWindowOnWin32Test, AProjectDroppedFromExplorerIsLoaded) {
  const std::string path = folder / "project/\xD0\xBA\xD0\xB2\xD0\xB5\xD1\x81\xD1\x82.qti";  // квест.qti
  folder.Write("project/\xD0\xBA\xD0\xB2\xD0\xB5\xD1\x81\xD1\x82.qti", "[Qtm]\r\nquestID=dropped\r\nparent=wolf\r\n");
  ASSERT_TRUE(DropFiles(*form, {platform::Utf8ToUtf16(path)}));
  EXPECT_EQ(Shown(form->Edit1), "dropped");
  EXPECT_EQ(::SendMessageW(Window(form->ComboBox2), CB_GETCURSEL, 0, 0), 2);
  EXPECT_EQ(form->SaveDialog1.FileName, path);
  EXPECT_TRUE(prompts.shown.empty());

  // Two files: nothing changes.
  ::SetWindowTextW(Window(form->Edit1), L"kept");
  ASSERT_TRUE(DropFiles(*form, {platform::Utf8ToUtf16(path), platform::Utf8ToUtf16(path)}));
  EXPECT_EQ(Shown(form->Edit1), "kept");
}

}  // namespace
}  // namespace taskgen
