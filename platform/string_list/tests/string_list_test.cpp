#include "platform/string_list/string_list.h"

#include <gtest/gtest.h>

#include "platform/errors/errors.h"
#include "platform/file_io/sys_error.h"
#include "platform/testing/error_codes.h"
#include "platform/testing/temp_folder.h"
#include "platform/text/cp1251.h"

namespace platform {
namespace {

using testing::ReadFile;
using testing::SetReadOnly;
using testing::TempFolder;

std::vector<std::string> LinesOf(std::string_view text) {
  TStringList list;
  list.SetText(text);
  return list.Lines();
}

TEST(StringList, SplitsAtCrLfOrCrLf) {
  using V = std::vector<std::string>;
  EXPECT_EQ(LinesOf(""), V{});
  EXPECT_EQ(LinesOf("a"), V{"a"});
  EXPECT_EQ(LinesOf("a\r\n"), V{"a"});
  EXPECT_EQ(LinesOf("a\nb\rc\r\nd"), (V{"a", "b", "c", "d"}));
  EXPECT_EQ(LinesOf("a\n\nb\n"), (V{"a", "", "b"}));
  EXPECT_EQ(LinesOf("\r\n\r\n"), (V{"", ""}));
  EXPECT_EQ(LinesOf("a\n\r b"), (V{"a", "", " b"}));  // LF then CR: two breaks
}

TEST(StringList, TextEndsEveryLineInCrLf) {
  TStringList list;
  list.SetText("x\ny\n\nz");
  EXPECT_EQ(list.Text(), "x\r\ny\r\n\r\nz\r\n");
}

TEST(StringList, NamesIgnoreCaseAndAreNotTrimmed) {
  TStringList list;
  list.SetText(Utf8ToCp1251("plain line\nGameFolder =/a\ngamefolder=/b \nGAMEFOLDER=/c\nКлюч=знач"));
  EXPECT_EQ(list.Value("GameFolder"), "/b ");
  EXPECT_EQ(list.Value("GameFolder "), "/a");
  EXPECT_EQ(list.Value(Utf8ToCp1251("кЛЮЧ")), Utf8ToCp1251("знач"));
  EXPECT_EQ(list.Value("plain line"), "");
  EXPECT_EQ(list.Value("missing"), "");
}

TEST(StringList, SetValueReplacesAppendsOrRemovesTheFirstMatch) {
  TStringList list;
  list.SetText("a=1\nkey=\nb=2\nKEY=3");
  list.SetValue("Key", "new");
  EXPECT_EQ(list.Lines(), (std::vector<std::string>{"a=1", "Key=new", "b=2", "KEY=3"}));
  list.SetValue("key", "");
  EXPECT_EQ(list.Lines(), (std::vector<std::string>{"a=1", "b=2", "KEY=3"}));
  list.SetValue("other", "");
  EXPECT_EQ(list.Count(), 3);
  list.SetValue("c", "4");
  EXPECT_EQ(list[3], "c=4");
}

TEST(StringList, LoadAndSaveFiles) {
  TempFolder dir;
  dir.Write("s.ini", "a=1\nb=2");
  TStringList list;
  list.LoadFromFile(dir / "s.ini");
  EXPECT_EQ(list.Count(), 2);
  list.SaveToFile(dir / "s.ini");
  EXPECT_EQ(ReadFile(dir / "s.ini"), "a=1\r\nb=2\r\n");

  EXPECT_EQ(list.TryLoadFromFile(dir / "missing.ini"), testing::kFileNotFound);
  EXPECT_EQ(list.Count(), 2);
  try {
    list.LoadFromFile(dir / "missing.ini");
    ADD_FAILURE();
  } catch (const EFOpenError& e) {
    EXPECT_EQ(e.Message(),
              "Cannot open file \"" + (dir / "missing.ini") + "\". " + SysErrorMessage(testing::kFileNotFound));
  }
}

TEST(StringList, SaveRefusesReadOnlyAndKeepsTheOldFile) {
  TempFolder dir;
  dir.Write("s.ini", "old\n");
  SetReadOnly(dir / "s.ini", true);
  TStringList list;
  list.Add("new");
  try {
    list.SaveToFile(dir / "s.ini");
    ADD_FAILURE();
  } catch (const EFCreateError& e) {
    EXPECT_EQ(e.Message(), "Cannot create file \"" + (dir / "s.ini") + "\". " + SysErrorMessage(testing::kAccessDenied));
  }
  EXPECT_EQ(ReadFile(dir / "s.ini"), "old\n");
}

}  // namespace
}  // namespace platform
