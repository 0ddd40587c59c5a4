// The music window on the Win32 face, driven through window messages under
// Wine's null display: layout, clicks on the buttons and check boxes, the
// list's selection, and the gauge's picture with its sunken frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/win32ui/tests/what_user_sees.h"
#include "platform/win32ui/tests/win32_test_support.h"
#include "platform/win32ui/win32_api.h"
#include "platform/win32ui/win32_face.h"
#include "tunepack/music/music_texts.h"
#include "tunepack/tests/form_fixture.h"
#include "tunepack/window/form1.h"

namespace tunepack {
namespace {

using platform::RGB;
using platform::win32_testing::Click;
using platform::win32_testing::DropFiles;
using platform::win32_testing::KeyReaches;
using platform::win32_testing::MinimiseAndRestore;
using platform::win32_testing::PumpMessagesFor;
using platform::win32_testing::Printed;
using platform::win32_testing::Window;
using platform::win32_testing::CoveredWindows;
using platform::win32_testing::OffColourBackgrounds;
using platform::win32_testing::UnreadableTexts;

class MusicWindowOnWin32 : public testing::FormFixture {
 protected:
  platform::Win32Face face;
};

TEST_F(MusicWindowOnWin32, LayoutAsDesigned) {
  auto form = Open();
  RECT client;
  ::GetClientRect(Window(*form), &client);
  EXPECT_EQ(client.right, 642);
  EXPECT_EQ(client.bottom, 312);
  const LONG style = ::GetWindowLongW(Window(*form), GWL_STYLE);
  EXPECT_FALSE(style & (WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX));
  EXPECT_TRUE(style & WS_SYSMENU);
  wchar_t caption[64] = {};
  ::GetWindowTextW(Window(*form), caption, 64);
  EXPECT_STREQ(caption, L"S.T.A.L.K.E.R. Tunepack v.1.1");
  LOGFONTW bold{}, plain{};
  ::GetObjectW(reinterpret_cast<HFONT>(::SendMessageW(Window(form->Button2), WM_GETFONT, 0, 0)), sizeof bold, &bold);
  ::GetObjectW(reinterpret_cast<HFONT>(::SendMessageW(Window(form->Button1), WM_GETFONT, 0, 0)), sizeof plain, &plain);
  EXPECT_EQ(bold.lfWeight, FW_BOLD);
  EXPECT_EQ(plain.lfWeight, FW_NORMAL);
  EXPECT_EQ(plain.lfHeight, -11);
  // Where "MS Sans Serif" has no Russian letters, a sans serif with them
  // stands in (platform/win32ui/gdi_fonts.h).
  if (::GetACP() == 1251) {
    EXPECT_STREQ(plain.lfFaceName, L"MS Sans Serif");
  }
  EXPECT_TRUE(::GetWindowLongW(Window(form->ListBox1), GWL_STYLE) & LBS_EXTENDEDSEL);
  EXPECT_EQ(::GetParent(Window(form->CheckBox7)), Window(form->GroupBox1));
  EXPECT_TRUE(form->Button1.Focused());  // the focus starts on "Добавить файлы..."
}

TEST_F(MusicWindowOnWin32, ClicksAndSelectionsReachTheHandlers) {
  auto form = Open();
  form->ListBox1.SetItems({"C:\\music\\a.mp3", "C:\\music\\Jos\xC3\xA9 \xE6\x97\xA5\xE6\x9C\xAC.mp3", "C:\\music\\c.mp3"});
  wchar_t shown[64] = {};
  ::SendMessageW(Window(form->ListBox1), LB_GETTEXT, 1, reinterpret_cast<LPARAM>(shown));
  EXPECT_STREQ(shown, L"C:\\music\\José 日本.mp3");
  ::SendMessageW(Window(form->ListBox1), LB_SETSEL, TRUE, 0);
  ::SendMessageW(Window(form->ListBox1), LB_SETSEL, TRUE, 2);
  Click(form->Button4);
  EXPECT_EQ(form->ListBox1.Items(), std::vector<std::string>{"C:\\music\\Jos\xC3\xA9 \xE6\x97\xA5\xE6\x9C\xAC.mp3"});
  EXPECT_EQ(::SendMessageW(Window(form->ListBox1), LB_GETCOUNT, 0, 0), 1);

  Click(form->CheckBox7);
  for (const platform::TCheckBox* box : {&form->CheckBox1, &form->CheckBox4, &form->CheckBox6})
    EXPECT_EQ(::SendMessageW(Window(*box), BM_GETCHECK, 0, 0), BST_CHECKED);
  Click(form->CheckBox4);
  EXPECT_FALSE(form->CheckBox4.Checked());
  EXPECT_TRUE(form->CheckBox7.Checked());

  // "Добавить файлы..." with twelve files: all listed, and the warning.
  std::vector<std::string> twelve;
  for (int i = 0; i < 12; ++i) twelve.push_back("C:\\m\\" + std::to_string(i) + ".mp3");
  prompts.file_answers.push_back(twelve);
  Click(form->Button1);
  EXPECT_EQ(::SendMessageW(Window(form->ListBox1), LB_GETCOUNT, 0, 0), 12);
  EXPECT_EQ(prompts.Messages(), std::vector<std::string>{texts::Cp("Внимание: будут конвертированы только первые 11 файлов!")});
  Click(form->Button3);
  EXPECT_EQ(::SendMessageW(Window(form->ListBox1), LB_GETCOUNT, 0, 0), 0);
}

// The keyboard: Delete in the list removes the selected tracks, and after
// a minimise and a restore from the taskbar the keys go on reaching the
// control that had them, the list and then a check box.
TEST_F(MusicWindowOnWin32, KeysReachTheControlThatHadThemAfterAMinimiseAndRestore) {
  auto form = Open();
  ::SetForegroundWindow(Window(*form));
  PumpMessagesFor(50);
  form->ListBox1.SetItems({"C:\\m\\a.mp3", "C:\\m\\b.mp3", "C:\\m\\c.mp3"});
  form->ListBox1.SetFocus();
  ::SendMessageW(Window(form->ListBox1), LB_SETSEL, TRUE, 0);
  EXPECT_TRUE(KeyReaches(VK_DELETE, [&] { return form->ListBox1.Items().size() == 2; }));
  ::SendMessageW(Window(form->ListBox1), LB_SETSEL, TRUE, 1);
  MinimiseAndRestore(Window(*form));
  EXPECT_TRUE(form->ListBox1.Focused());
  EXPECT_TRUE(KeyReaches(VK_DELETE, [&] { return form->ListBox1.Items().size() == 1; }));
  EXPECT_EQ(form->ListBox1.Items(), std::vector<std::string>{"C:\\m\\b.mp3"});

  form->CheckBox2.SetFocus();
  MinimiseAndRestore(Window(*form));
  EXPECT_TRUE(form->CheckBox2.Focused());
  EXPECT_TRUE(KeyReaches(VK_SPACE, [&] { return form->CheckBox2.Checked(); }));
}

// A check box paints its square at the size the designed layout was made
// for (13 pixels at 96 DPI), at its left edge and centred in its height,
// with the caption after it: the room the layout gave the caption stays
// its own at any DPI the system hands the program. A tick shows in the
// square, and only there.
TEST_F(MusicWindowOnWin32, CheckBoxesPaintTheirSquareAtTheLayoutsSize) {
  auto form = Open();
  platform::TCheckBox& box = form->CheckBox6;  // "Военные", the last and the widest
  RECT client;
  ::GetClientRect(Window(box), &client);
  const int top = (client.bottom - 13) / 2;
  const Printed plain(Window(box));
  const COLORREF background = plain.At(client.right - 1, 0);
  // The square's extent along its middle row and column.
  int left = -1, right = -1;
  for (int x = 0; x < client.right && x < 40; ++x)
    if (plain.At(x, top + 6) != background) {
      if (left < 0) left = x;
      if (x < 16) right = x;
    }
  EXPECT_EQ(left, 0);
  EXPECT_EQ(right, 12);
  EXPECT_NE(plain.At(6, top), background);
  EXPECT_NE(plain.At(6, top + 12), background);
  EXPECT_EQ(plain.At(6, top - 1), background);
  EXPECT_EQ(plain.At(6, top + 13), background);
  EXPECT_EQ(plain.At(14, top + 6), background);  // the gap before the caption

  box.SetChecked(true);
  const Printed ticked(Window(box));
  int changed_inside = 0, changed_outside = 0;
  for (int y = 0; y < client.bottom; ++y)
    for (int x = 0; x < client.right; ++x)
      if (plain.At(x, y) != ticked.At(x, y)) ++(x < 13 && y >= top && y < top + 13 ? changed_inside : changed_outside);
  EXPECT_GT(changed_inside, 5);
  EXPECT_EQ(changed_outside, 0);
}

TEST_F(MusicWindowOnWin32, TheGaugeShowsItsPictureInASunkenFrame) {
  auto form = Open();
  form->progressbar1.SetProgress(50);  // repainted inside the setter
  const Printed gauge(Window(form->progressbar1));
  const COLORREF navy = RGB(0, 0, 128);
  EXPECT_EQ(gauge.At(0, 0), RGB(0, 0, 0));  // the border
  EXPECT_EQ(gauge.At(624, 16), RGB(0, 0, 0));
  EXPECT_EQ(gauge.At(1, 1), navy);
  EXPECT_EQ(gauge.At(311, 15), navy);
  EXPECT_EQ(gauge.At(312, 1), RGB(255, 255, 255));
  EXPECT_EQ(gauge.At(623, 15), RGB(255, 255, 255));
  const Printed window(Window(*form));  // the gauge lies at 8, 292
  EXPECT_EQ(window.At(7, 291), ::GetSysColor(COLOR_BTNSHADOW));
  EXPECT_EQ(window.At(633, 309), ::GetSysColor(COLOR_BTNHIGHLIGHT));
}

// What a user sees: the captions of the buttons, the group box and its
// check boxes drawn in a font that has their letters and fitting their
// controls, nothing covering another control, the group box and its check
// boxes on the window's colour.
TEST_F(MusicWindowOnWin32, EveryCaptionIsReadableOnTheWindowsColour) {
  auto form = Open();
  HWND window = Window(*form);
  EXPECT_EQ(UnreadableTexts(window), std::vector<std::string>{});
  EXPECT_EQ(CoveredWindows(window), std::vector<std::string>{});
  EXPECT_EQ(OffColourBackgrounds(window), std::vector<std::string>{});
}

// The version information of tunepack.exe as the system reads it.
TEST(TunepackExe, CarriesItsVersionInRussianWithCodePage1251) {
  std::wstring exe = L"Z:" TUNEPACK_EXE;
  for (wchar_t& c : exe)
    if (c == L'/') c = L'\\';
  DWORD ignored = 0;
  const DWORD size = ::GetFileVersionInfoSizeW(exe.c_str(), &ignored);
  ASSERT_GT(size, 0u);
  std::vector<char> info(size);
  ASSERT_TRUE(::GetFileVersionInfoW(exe.c_str(), 0, size, info.data()));
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  ASSERT_TRUE(::VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
  EXPECT_EQ(fixed->dwFileVersionMS, 0x00010001u);  // 1.1
  EXPECT_EQ(fixed->dwFileVersionLS, 0x00020002u);  // .2.2
  EXPECT_EQ(fixed->dwProductVersionMS, 0x00010000u);
  EXPECT_EQ(fixed->dwProductVersionLS, 0x00000000u);
  WORD* translation = nullptr;
  ASSERT_TRUE(::VerQueryValueW(info.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translation),
                               &length));
  EXPECT_EQ(translation[0], 0x0419);
  EXPECT_EQ(translation[1], 1251);
  for (const wchar_t* name : {L"ProductName", L"FileDescription"}) {
    wchar_t* value = nullptr;
    const std::wstring key = std::wstring(L"\\StringFileInfo\\041904E3\\") + name;
    ASSERT_TRUE(::VerQueryValueW(info.data(), key.c_str(), reinterpret_cast<void**>(&value), &length)) << name;
    EXPECT_STREQ(value, L"Tunepack");
  }
}

// MP3s dropped from Explorer: WM_DROPFILES with a real DROPFILES block; the
// MP3s among the files become the list, shown with their Unicode names.
TEST_F(MusicWindowOnWin32, FilesDroppedFromExplorerBecomeTheTracks) {
  auto form = Open();
  ASSERT_TRUE(DropFiles(*form, {L"C:\\music\\a.MP3", L"C:\\music\\notes.txt", L"C:\\music\\Jos\u00e9 \u65e5\u672c.mp3"}));
  EXPECT_EQ(form->ListBox1.Items(), (std::vector<std::string>{"C:\\music\\a.MP3", "C:\\music\\Jos\xC3\xA9 \xE6\x97\xA5\xE6\x9C\xAC.mp3"}));
  wchar_t shown[64] = {};
  ::SendMessageW(Window(form->ListBox1), LB_GETTEXT, 1, reinterpret_cast<LPARAM>(shown));
  EXPECT_STREQ(shown, L"C:\\music\\Jos\u00e9 \u65e5\u672c.mp3");
  EXPECT_TRUE(prompts.shown.empty());
}

}  // namespace
}  // namespace tunepack
