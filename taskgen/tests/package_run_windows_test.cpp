// The packaged taskgen.exe, unzipped as a user gets it, driven from this
// test program through window messages only: the worked example quest,
// typed into its fields and created, gives the same three fragments, byte
// for byte, as the Linux build writes for it; closing the window ends the
// program with code 0. Started with a .qti file ("Open with"), it shows
// that quest; with one it cannot read, the error box and an empty window.
#include <gtest/gtest.h>

#include <string>

#include "platform/testing/exe_resources.h"
#include "platform/testing/temp_folder.h"
#include "platform/testing/window_driver_windows.h"
#include "platform/text/utf16_windows.h"

#include <windows.h>

namespace taskgen {
namespace {

using namespace std::chrono_literals;
using platform::testing::ClassOf;
using platform::testing::DrivenProgram;
using platform::testing::FindDescendant;
using platform::testing::NextTabStop;
using platform::testing::ReadFile;
using platform::testing::WinePath;

void SetText(HWND control, const std::wstring& text) {
  ::SendMessageW(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

// As Explorer and the file's properties show it.
TEST(PackagedTaskgen, CarriesItsIconVersionAndManifestAndNoDebuggingInformation) {
  const platform::testing::ExeResources exe =
      platform::testing::ReadExeResources(WinePath(UNZIPPED_PACKAGE "/taskgen/taskgen.exe"));
  platform::testing::ExpectPackagedProgram(exe);
  EXPECT_EQ(std::vector<unsigned long>(exe.file_version, exe.file_version + 4), (std::vector<unsigned long>{1, 0, 0, 0}));
  EXPECT_EQ(std::vector<unsigned long>(exe.product_version, exe.product_version + 4),
            (std::vector<unsigned long>{1, 0, 0, 0}));
  EXPECT_EQ(exe.language, 0x0419u);
  EXPECT_EQ(exe.code_page, 1251u);
  EXPECT_EQ(exe.product_name, L"Taskgen");
  EXPECT_EQ(exe.file_description, L"Taskgen");
}

TEST(PackagedTaskgen, WritesTheWorkedExampleAsOnLinux) {
  const std::string folder = WinePath(UNZIPPED_PACKAGE "/taskgen/");
  const std::string fixtures = WinePath(TASKGEN_WORKED_EXAMPLE_DIR "/");
  const char* const fragments[] = {"m_esc_q1_task.xml", "m_esc_q1_text.xml", "m_esc_q1_descr.xml"};
  for (const char* name : fragments) ::DeleteFileW(platform::Utf8ToUtf16(folder + "work\\" + name).c_str());

  DrivenProgram taskgen(folder + "taskgen.exe");
  ASSERT_TRUE(taskgen.Started());
  HWND form = taskgen.WaitForWindow(L"Taskgen", 60s);
  ASSERT_TRUE(form) << "no window \"Taskgen\"";

  // The fields in the order the Tab key visits them, from the button
  // after "Создать": Clear, the short title, then the id and the rest.
  HWND create = FindDescendant(form, L"Button", L"Создать");
  ASSERT_TRUE(create);
  std::vector<HWND> after_create;
  for (HWND at = create; after_create.size() < 18;) {
    at = NextTabStop(form, at);
    ASSERT_TRUE(at);
    after_create.push_back(at);
  }
  const struct {
    int position;  // after "Создать" in tab order
    const wchar_t* window_class;
    const wchar_t* text;
  } fields[] = {
      {2, L"Edit", L"Bandit"},       // text_name
      {3, L"Edit", L"esc_q1"},       // Edit1
      {6, L"Edit", L"esc_bandit"},   // target
      {7, L"Edit", L"first line\r\nsecond line"},  // text, a memo
      {8, L"Edit", L""},             // description
      {9, L"Edit", L""},             // time
      {10, L"Edit", L"1"},           // prior
      {11, L"Edit", L""},            // init_condition
      {12, L"Edit", L""},            // condlist
      {13, L"Edit", L"500"},         // reward_money
      {14, L"Edit", L"-5"},          // reward_reputation
      {15, L"Edit", L"0"},           // reward_rank
      {16, L"Edit", L""},            // reward_item
  };
  for (const auto& f : fields) {
    HWND control = after_create[static_cast<size_t>(f.position - 1)];
    ASSERT_EQ(ClassOf(control), f.window_class) << "tab position " << f.position;
    SetText(control, f.text);
  }
  HWND type = after_create[3], giver = after_create[4];
  ASSERT_EQ(ClassOf(type), L"ComboBox");
  ASSERT_EQ(ClassOf(giver), L"ComboBox");
  platform::testing::ChooseItem(type, 2);   // kill_stalker
  platform::testing::ChooseItem(giver, 2);  // wolf

  // Sent, and so handled once the call returns; a message box (a refused
  // quest) would hold the call until the time runs out.
  DWORD_PTR ignored = 0;
  const LRESULT handled = ::SendMessageTimeoutW(create, BM_CLICK, 0, 0, SMTO_NORMAL, 15000, &ignored);
  const std::vector<std::wstring> boxes = taskgen.DialogTexts();
  EXPECT_TRUE(boxes.empty()) << "a message box is up: "
                             << platform::Utf16ToUtf8(boxes.empty() ? L"" : boxes.front());
  ASSERT_TRUE(handled) << "Create did not return";

  for (const char* name : fragments) {
    const std::string expected = ReadFile(fixtures + name);
    ASSERT_FALSE(expected.empty()) << name;
    EXPECT_EQ(ReadFile(folder + "work\\" + name), expected) << name;
  }
  if (HWND box = taskgen.Dialog()) ::PostMessageW(box, WM_COMMAND, IDOK, 0);
  ::PostMessageW(form, WM_CLOSE, 0, 0);
  EXPECT_EQ(taskgen.WaitForEnd(30s), 0);
}

// The control the Tab key reaches count stops after from.
HWND TabStopsAfter(HWND form, HWND from, int count) {
  HWND at = from;
  for (int i = 0; i < count && at; ++i) at = NextTabStop(form, at);
  return at;
}

TEST(PackagedTaskgen, OpensTheProjectItIsStartedWith) {
  const std::string folder = WinePath(UNZIPPED_PACKAGE "/taskgen/");
  platform::testing::TempFolder projects;
  projects.MakeDir("Мои квесты");
  projects.Write("Мои квесты/бандит.qti", "[Qtm]\r\nquestID=opened\r\nparent=wolf\r\n");
  {
    DrivenProgram taskgen(folder + "taskgen.exe", "", {projects / "Мои квесты\\бандит.qti"});
    ASSERT_TRUE(taskgen.Started());
    HWND form = taskgen.WaitForWindow(L"Taskgen", 60s);
    ASSERT_TRUE(form) << "no window \"Taskgen\"";
    HWND create = FindDescendant(form, L"Button", L"Создать");
    ASSERT_TRUE(create);
    EXPECT_EQ(platform::testing::WindowText(TabStopsAfter(form, create, 3)), L"opened");  // Edit1
    // The giver by its id, so the vocabulary was read before.
    EXPECT_EQ(::SendMessageW(TabStopsAfter(form, create, 5), CB_GETCURSEL, 0, 0), 2);
    EXPECT_TRUE(taskgen.DialogTexts().empty());
    ::PostMessageW(form, WM_CLOSE, 0, 0);
    EXPECT_EQ(taskgen.WaitForEnd(30s), 0);
  }
  {
    DrivenProgram taskgen(folder + "taskgen.exe", "", {projects / "missing.qti"});
    ASSERT_TRUE(taskgen.Started());
    HWND box = taskgen.WaitForDialog(L"", 60s);
    ASSERT_TRUE(box) << "no error box";
    const std::wstring text = taskgen.DialogTexts().front();
    EXPECT_NE(text.find(L"Cannot open file"), std::wstring::npos) << platform::Utf16ToUtf8(text);
    ::PostMessageW(box, WM_COMMAND, IDOK, 0);
    HWND form = taskgen.WaitForWindow(L"Taskgen", 60s);
    ASSERT_TRUE(form) << "no window \"Taskgen\" after the error box";
    HWND create = FindDescendant(form, L"Button", L"Создать");
    ASSERT_TRUE(create);
    EXPECT_EQ(platform::testing::WindowText(TabStopsAfter(form, create, 3)), L"");
    ::PostMessageW(form, WM_CLOSE, 0, 0);
    EXPECT_EQ(taskgen.WaitForEnd(30s), 0);
  }
}

}  // namespace
}  // namespace taskgen
