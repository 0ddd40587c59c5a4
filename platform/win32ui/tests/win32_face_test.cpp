// The Win32 face driven through window messages, headless (Wine's null
// graphics driver): typed, committed and pasted text through the key filter
// and the typing rules (1251, the limit in characters, one line), clicks,
// selections, the path list's fonts, the self-painted
// control's picture and frame, and the error display asked for from a paint.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/app/application.h"
#include "platform/controls/custom_control.h"
#include "platform/controls/form.h"
#include "platform/controls/layout.h"
#include "platform/controls/standard_controls.h"
#include "platform/errors/errors.h"
#include "platform/testing/names_with_own_letters.h"
#include "platform/testing/recording_prompts.h"
#include "platform/text/utf16_windows.h"
#include "platform/win32ui/gdi_fonts.h"
#include "platform/win32ui/tests/win32_test_support.h"
#include "platform/win32ui/win32_api.h"
#include "platform/win32ui/win32_face.h"

namespace platform {
namespace {

using testing::RecordingPrompts;
using win32_testing::Paste;
using win32_testing::Printed;
using win32_testing::PutOnClipboard;
using win32_testing::Type;
using win32_testing::Window;
using win32_testing::WindowText;

// Paints a picture of two halves (red, then blue) unless told to fail.
class TwoColours : public TCustomControl {
 public:
  int paints = 0;
  bool fail = false;

 protected:
  void PaintPicture() override {
    ++paints;
    if (fail) throw Exception("Cannot paint");
    picture_.SetSize(Width(), Height());
    for (int y = 0; y < Height(); ++y)
      for (int x = 0; x < Width(); ++x) picture_.SetPixel(x, y, x < Width() / 2 ? clRed : clBlue);
  }
  const TBitmap& Picture() const override { return picture_; }

 private:
  TBitmap picture_;
};

class TestForm : public TForm {
 public:
  TestForm() {
    SetCaption("Face test");
    SetBorderStyle(bsSingleFixed);
    SetClientSize(300, 200);
    SetBounds(10, 10, Width(), Height());
    Lay({
        {&digits, "digits", this, 8, 8, 100, 21, nullptr, 4, 0},
        {&plain, "plain", this, 8, 32, 100, 21, nullptr, 0, 1},
        {&memo, "memo", this, 120, 8, 150, 60, nullptr, 0, 2},
        {&button, "button", this, 8, 60, 75, 25, "Кнопка", 0, 3},
        {&group, "group", this, 8, 90, 200, 50, "Группа", 0, 4},
        {&check, "check", &group, 8, 20, 80, 17, "Все", 0, 0},
        {&combo, "combo", this, 8, 150, 100, 21, nullptr, 0, 5},
        {&list, "list", this, 120, 150, 100, 40, nullptr, 0, 6},
        {&picture, "picture", this, 230, 100, 20, 10},
    });
    digits.OnKeyPress = [](char& key) {
      if (key != 8 && (key < '0' || key > '9')) key = 0;
    };
    button.OnClick = [this] { ++clicks; };
    check.OnClick = [this] { ticked_when_clicked = check.Checked(); };
    combo.SetItems({"один", "два", "три", "четыре", "пять"});
    combo.SetDropDownCount(3);
    list.SetMultiSelect(true);
    list.SetItems({"a", "b", "c", "d", "e"});
    picture.SetFramed(true);
    Created();
  }
  TEdit digits, plain;
  TMemo memo;
  TButton button;
  TGroupBox group;
  TCheckBox check;
  TComboBox combo;
  TListBox list;
  TwoColours picture;
  int clicks = 0;
  bool ticked_when_clicked = false;
};

class Win32FaceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Application().SetTitle("Face test");
    form = std::make_unique<TestForm>();
    form->Show();
    face.ProcessMessages();
  }
  void TearDown() override { form.reset(); }

  Win32Face face;
  RecordingPrompts prompts;
  std::unique_ptr<TestForm> form;
};

TEST_F(Win32FaceTest, TypedCharactersGoThroughTheKeyFilter) {
  Type(form->digits, L"1a2\x0416-3");
  EXPECT_EQ(WindowText(Window(form->digits)), L"123");
  Type(form->digits, L"\b");  // backspace passes the filter and works
  EXPECT_EQ(form->digits.Text(), "12");
  Type(form->plain, L"Жук-1");  // no filter: Cyrillic typed as it is
  EXPECT_EQ(form->plain.Text(), "\xC6\xF3\xEA-1");
}

TEST_F(Win32FaceTest, TheLimitHoldsForTypingAndPastingButNotForTheProgram) {
  Type(form->digits, L"123456");
  EXPECT_EQ(form->digits.Text(), "1234");
  form->digits.SetText("");
  Type(form->digits, L"1");
  Paste(form->digits, L"23456");
  EXPECT_EQ(form->digits.Text(), "1234");  // the room left: three characters
  form->digits.SetText("12345678");
  EXPECT_EQ(form->digits.Text(), "12345678");
  Type(form->digits, L"9");  // still over the limit: refused
  EXPECT_EQ(form->digits.Text(), "12345678");
}

// Every way text comes into an edit or a memo through window messages.
void TypeUnits(const TControl& control, const std::wstring& text) {
  for (wchar_t unit : text) ::SendMessageW(Window(control), WM_CHAR, unit == L'\n' ? L'\r' : unit, 1);
}
void CommitUnits(const TControl& control, const std::wstring& text) {
  for (wchar_t unit : text) ::SendMessageW(Window(control), WM_IME_CHAR, unit == L'\n' ? L'\r' : unit, 1);
}
void PasteWithCtrlV(const TControl& control, const std::wstring& text) {
  PutOnClipboard(text);
  ::SendMessageW(Window(control), WM_CHAR, 0x16, 1);
}

const struct Way {
  const char* name;
  void (*insert)(const TControl&, const std::wstring&);
} kWays[] = {{"typed", TypeUnits},
             {"from an input method", CommitUnits},
             {"pasted", Paste},
             {"pasted with Ctrl+V", PasteWithCtrlV}};

// The field shows at once what the files will get: a character code page
// 1251 lacks is its letter without the accent, or "?"; the same as on the
// other face.
TEST_F(Win32FaceTest, InsertedTextShowsAsCodePage1251HoldsIt) {
  for (TCustomEdit* control : {static_cast<TCustomEdit*>(&form->plain), static_cast<TCustomEdit*>(&form->memo)}) {
    for (const Way& way : kWays) {
      control->Clear();
      way.insert(*control, L"A中B€ Zoë ✓ Ёж ü\U0001F600");
      EXPECT_EQ(WindowText(Window(*control)), L"A?B€ Zoe ? Ёж u?") << way.name << " " << control->Name();
      EXPECT_EQ(control->Text(), "A?B\x88 Zoe ? \xA8\xE6 u?") << way.name << " " << control->Name();
    }
  }
  // Text the program sets goes to 1251 by the same rule, not the system's.
  ::SetWindowTextW(Window(form->plain), L"Café ✓ ł");
  EXPECT_EQ(form->plain.Text(), "Cafe ? l");
}

// The limit counts characters, the same as on the other face: a character
// beyond 16 bits (one "?" here, two units for the system) is one, a memo's
// line break two.
TEST_F(Win32FaceTest, TheTypingLimitCountsCharactersInTheEditAndTheMemo) {
  const struct {
    bool memo;
    const wchar_t* inserted;
    const wchar_t* shown;
    bool full;
  } cases[] = {
      {false, L"\U0001F600\U0001F601\U0001F602\U0001F603\U0001F604", L"????", true},
      {false, L"жжжжж", L"жжжж", true},
      {true, L"\U0001F600\U0001F601\U0001F602\U0001F603\U0001F604", L"????", true},
      {true, L"a\nb\nc", L"a\r\nb", true},
      {true, L"abc\n", L"abc", false},  // a line break goes whole or not at all
  };
  form->plain.SetMaxLength(4);
  form->memo.SetMaxLength(4);
  for (const auto& c : cases) {
    TCustomEdit& control = c.memo ? static_cast<TCustomEdit&>(form->memo) : form->plain;
    for (const Way& way : kWays) {
      control.Clear();
      std::wstring inserted = c.inserted;
      if (c.memo && way.insert != TypeUnits && way.insert != CommitUnits) {
        for (size_t at = inserted.find(L'\n'); at != std::wstring::npos; at = inserted.find(L'\n', at + 2))
          inserted.replace(at, 1, L"\r\n");
      }
      way.insert(control, inserted);
      EXPECT_EQ(WindowText(Window(control)), c.shown) << way.name << " " << c.memo;
    }
    if (!c.full) continue;
    TypeUnits(control, L"\rx");  // full: Enter makes no line break, a key types nothing
    EXPECT_EQ(WindowText(Window(control)), c.shown) << c.memo;
  }
}

TEST_F(Win32FaceTest, ASingleLineEditCutsAPastedTextAtItsLineBreak) {
  Paste(form->plain, L"first\r\nsecond");
  EXPECT_EQ(form->plain.Text(), "first");
  form->plain.SetText("");
  Paste(form->plain, L"one\ntwo");
  EXPECT_EQ(form->plain.Text(), "one");
}

TEST_F(Win32FaceTest, AMemoKeepsItsLinesJoinedByCrLf) {
  Type(form->memo, L"first line\rsecond line");
  EXPECT_EQ(form->memo.Text(), "first line\r\nsecond line");
  EXPECT_EQ(form->memo.Lines(), (std::vector<std::string>{"first line", "second line"}));
  form->memo.SetText("a\r\nb\nc");
  EXPECT_EQ(WindowText(Window(form->memo)), L"a\r\nb\r\nc");
  EXPECT_EQ(form->memo.Text(), "a\r\nb\r\nc");
}

TEST_F(Win32FaceTest, ClicksReachTheHandlers) {
  ::SendMessageW(Window(form->button), BM_CLICK, 0, 0);
  EXPECT_EQ(form->clicks, 1);
  ::SendMessageW(Window(form->check), BM_CLICK, 0, 0);  // inside the group box
  EXPECT_TRUE(form->ticked_when_clicked);
  EXPECT_TRUE(form->check.Checked());
  form->check.SetChecked(false);  // the program setting it runs no handler
  EXPECT_TRUE(form->ticked_when_clicked);
  EXPECT_EQ(::SendMessageW(Window(form->check), BM_GETCHECK, 0, 0), BST_UNCHECKED);
}

// A list of paths shows each with its own letters: an entry the designed
// font cannot draw is drawn in a font that has every letter of it, the
// others in the designed font.
TEST(Win32Face, AListOfPathsDrawsEachEntryInAFontWithItsLetters) {
  Win32Face face;
  TForm form;
  TListBox list;
  form.SetClientSize(300, 100);
  Lay({{&list, "list", &form, 4, 4, 290, 90}});
  list.SetItemHeight(13);
  list.SetItemsArePaths(true);
  std::vector<std::string> paths;
  for (const char* name : testing::kNamesWithOwnLetters) paths.push_back(std::string("C:\\") + name + ".mp3");
  list.SetItems(paths);
  form.Created();
  form.Show();
  face.ProcessMessages();

  HWND window = Window(list);
  const auto designed = reinterpret_cast<HFONT>(::SendMessageW(window, WM_GETFONT, 0, 0));
  ASSERT_NE(designed, nullptr);
  for (const std::string& path : paths) {
    const std::wstring shown = Utf8ToUtf16(path);
    HFONT font = FontWithLetters(designed, shown);
    HDC dc = ::CreateCompatibleDC(nullptr);
    const HGDIOBJ old = ::SelectObject(dc, font);
    std::vector<WORD> glyphs(shown.size());
    ASSERT_NE(::GetGlyphIndicesW(dc, shown.c_str(), static_cast<int>(shown.size()), glyphs.data(),
                                 GGI_MARK_NONEXISTING_GLYPHS),
              GDI_ERROR);
    ::SelectObject(dc, old);
    ::DeleteDC(dc);
    for (size_t i = 0; i < glyphs.size(); ++i) EXPECT_NE(glyphs[i], 0xFFFF) << path << " at " << i;
    // Letters 1251 holds stay in the designed font.
    if (path.find("Ёлки") != std::string::npos) {
      EXPECT_EQ(font, designed) << path;
    }
  }
  // Every entry is drawn: each row has ink.
  Printed printed(window, Printed::Background::kErased);
  for (int row = 0; row < static_cast<int>(paths.size()); ++row) {
    int ink = 0;
    for (int y = row * 13; y < row * 13 + 13; ++y)
      for (int x = 0; x < 280; ++x) ink += printed.At(x, y) != ::GetSysColor(COLOR_WINDOW);
    EXPECT_GT(ink, 20) << paths[static_cast<size_t>(row)];
  }
}

TEST_F(Win32FaceTest, TheOpenListHoldsTheDropDownCount) {
  RECT dropped{};
  ::SendMessageW(Window(form->combo), CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&dropped));
  EXPECT_EQ(dropped.bottom - dropped.top, 3 * 13 + 2);  // three of the five items and the border
}

TEST_F(Win32FaceTest, SelectionsAreReadFromTheWindows) {
  EXPECT_EQ(form->combo.ItemIndex(), -1);
  ::SendMessageW(Window(form->combo), CB_SETCURSEL, 2, 0);
  EXPECT_EQ(form->combo.ItemIndex(), 2);
  form->combo.SetItemIndex(-1);
  EXPECT_EQ(::SendMessageW(Window(form->combo), CB_GETCURSEL, 0, 0), CB_ERR);

  for (int i : {1, 2, 4}) ::SendMessageW(Window(form->list), LB_SETSEL, TRUE, i);
  for (int i = form->list.Count() - 1; i >= 0; --i)
    if (form->list.Selected(i)) form->list.DeleteItem(i);
  EXPECT_EQ(form->list.Items(), (std::vector<std::string>{"a", "d"}));
  ASSERT_EQ(::SendMessageW(Window(form->list), LB_GETCOUNT, 0, 0), 2);
  wchar_t second[8] = {};
  ::SendMessageW(Window(form->list), LB_GETTEXT, 1, reinterpret_cast<LPARAM>(second));
  EXPECT_STREQ(second, L"d");
  EXPECT_FALSE(form->list.Selected(0));
}

TEST_F(Win32FaceTest, TheClientAreaIsTheDesignedOne) {
  RECT client;
  ::GetClientRect(Window(*form), &client);
  EXPECT_EQ(client.right, 300);
  EXPECT_EQ(client.bottom, 200);
  EXPECT_EQ(WindowText(Window(form->button)), L"Кнопка");
  EXPECT_EQ(::GetParent(Window(form->check)), Window(form->group));
}

// Reads the window's pixels through a print into a memory picture.
TEST_F(Win32FaceTest, TheSelfPaintedControlShowsItsPicture) {
  form->picture.Refresh();
  const Printed picture(Window(form->picture), Printed::Background::kErased);
  EXPECT_EQ(picture.At(0, 0), RGB(255, 0, 0));
  EXPECT_EQ(picture.At(9, 9), RGB(255, 0, 0));
  EXPECT_EQ(picture.At(10, 0), RGB(0, 0, 255));
  EXPECT_EQ(picture.At(19, 9), RGB(0, 0, 255));
}

TEST_F(Win32FaceTest, RefreshPutsThePictureOnTheScreenAtOnce) {
  const int before = form->picture.paints;
  form->picture.Refresh();
  EXPECT_EQ(form->picture.paints, before + 1);
  // Read back from the window itself; the null driver may keep no pixels.
  HDC dc = ::GetDC(Window(form->picture));
  const COLORREF left = ::GetPixel(dc, 2, 2);
  ::ReleaseDC(Window(form->picture), dc);
  if (left == CLR_INVALID) GTEST_SKIP() << "this display keeps no window pixels";
  EXPECT_EQ(left, RGB(255, 0, 0));
}

TEST_F(Win32FaceTest, TheContainerDrawsTheSunkenFrameOutsideAFramedControl) {
  const Printed container(Window(*form));
  const COLORREF shadow = ::GetSysColor(COLOR_BTNSHADOW), highlight = ::GetSysColor(COLOR_BTNHIGHLIGHT);
  // The control lies at 230, 100 and is 20 x 10.
  EXPECT_EQ(container.At(229, 99), shadow);
  EXPECT_EQ(container.At(249, 99), shadow);   // top line, to the right end
  EXPECT_EQ(container.At(229, 109), shadow);  // left line, to the bottom end
  EXPECT_EQ(container.At(230, 110), highlight);
  EXPECT_EQ(container.At(250, 110), highlight);
  EXPECT_EQ(container.At(250, 100), highlight);
  EXPECT_EQ(container.At(250, 99), ::GetSysColor(COLOR_BTNFACE));  // corners left alone
  EXPECT_EQ(container.At(229, 110), ::GetSysColor(COLOR_BTNFACE));
  form->picture.SetFramed(false);
  const Printed unframed(Window(*form));
  EXPECT_EQ(unframed.At(229, 99), ::GetSysColor(COLOR_BTNFACE));
}

TEST_F(Win32FaceTest, APaintErrorIsShownOnceMessagesAreHandled) {
  form->picture.fail = true;
  form->picture.SetBounds(230, 100, 21, 10);  // a new size needs a new picture
  { const Printed paint(Window(form->picture)); }
  EXPECT_TRUE(prompts.Errors().empty());  // not from inside the paint
  face.ProcessMessages();
  ASSERT_FALSE(prompts.Errors().empty());
  EXPECT_EQ(prompts.Errors()[0], "Cannot paint.");
}

TEST(Win32Face, TheFirstShowEventRunsBeforeTheWindowIsSeen) {
  Win32Face face;
  TestForm form;
  form.plain.SetText("before");  // set before the window exists
  bool seen_while_showing = true;
  int shows = 0;
  form.OnShow = [&] {
    ++shows;
    seen_while_showing = ::IsWindowVisible(Window(form)) != FALSE;
    form.memo.SetText("from the show event");
  };
  form.Show();
  EXPECT_EQ(shows, 1);
  EXPECT_FALSE(seen_while_showing);
  EXPECT_TRUE(::IsWindowVisible(Window(form)));
  EXPECT_EQ(WindowText(Window(form.plain)), L"before");
  EXPECT_EQ(form.memo.Text(), "from the show event");
  EXPECT_TRUE(form.digits.Focused());  // the first control of the tab chain
  form.SetVisible(false);
  form.Show();
  EXPECT_EQ(shows, 1);  // only the first time
}

TEST_F(Win32FaceTest, CloseIsDoneWhenMessagesAreNextHandled) {
  bool closed = false;
  form->OnClose = [&] { closed = true; };
  form->Close();
  EXPECT_FALSE(closed);
  face.ProcessMessages();
  EXPECT_TRUE(closed);
  EXPECT_FALSE(::IsWindowVisible(Window(*form)));
}

}  // namespace
}  // namespace platform
