#include <gtest/gtest.h>
#ifndef _WIN32
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <cerrno>
#include <functional>

#include "platform/errors/errors.h"
#include "platform/ini/profile.h"

#include "platform/text/cp1251.h"
#include "platform/testing/temp_folder.h"
#include "platform/text/utf16.h"

namespace platform {
namespace {
using testing::ReadFile;
using testing::SetReadOnly;
using testing::TempFolder;

TEST(ReadProfileString, FollowsTheWindowsReadingRules) {
  TempFolder dir;
  dir.Write("c.ini",
            "top=before any section\r\n"
            "[Sys]\r\n"
            "  Parent =  trader barman \r\n"
            "type=\r\n"
            "quoted=\"a b\"\n"
            "dup=first\r\n"
            "dup=second\r\n"
            "[ sys ]\r\n"
            "other=x\r\n"
            "[Type]\r\n"
            "kill_stalker=\xF3\xE1\xE8\xF2\xFC\r\n"
            "last=no line break");
  struct Case {
    const char *section, *key, *def, *want;
  } cases[] = {
      {"Sys", "parent", "d", "trader barman"},  // names ignore case, blanks trimmed
      {"SYS", "type", "default", ""},           // present and empty: not the default
      {"Sys", "quoted", "", "\"a b\""},         // quotes kept
      {"Sys", "dup", "", "first"},              // first key wins
      {"Sys", "other", "none", "none"},         // only the first matching section
      {"Sys", "top", "none", "none"},
      {"Type", "KILL_STALKER", "", "\xF3\xE1\xE8\xF2\xFC"},
      {"Type", "last", "", "no line break"},
      {"Missing", "key", "fallback", "fallback"},
      {"Missing", "key", "  fall back  ", "  fall back"},  // the default's trailing blanks cut
      {"Missing", "key", "   ", ""},
      {"Sys", "parent", "d  ", "trader barman"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ReadProfileString(dir / "c.ini", c.section, c.key, c.def), c.want) << c.key;
  EXPECT_EQ(ReadProfileString(dir / "none.ini", "Sys", "parent", "trader"), "trader");
}

TEST(ReadProfileString, ValuesAndDefaultsStopAt2047Bytes) {
  TempFolder dir;
  const std::string long_value(3000, 'v');
  dir.Write("c.ini", "[S]\r\nk=" + long_value + "\r\n");
  EXPECT_EQ(ReadProfileString(dir / "c.ini", "S", "k", ""), std::string(2047, 'v'));
  EXPECT_EQ(ReadProfileString(dir / "c.ini", "S", "missing", long_value), std::string(2047, 'v'));
}

// UTF-16 LE text, with the mark, as Notepad's "Unicode" writes it.
std::string Utf16File(std::string_view utf8) { return std::string(kUtf16LeMark) + Utf8ToUtf16Le(utf8); }

// A NUL byte inside a value ends it there, in a 1251 file and in a UTF-16
// one alike, so nothing after it reaches the game's files.
TEST(ReadProfileString, AValueEndsAtItsFirstNul) {
  using namespace std::string_literals;
  TempFolder dir;
  const std::string lines = "[Sys]\r\ntype = art\0efact\r\nnul_first=\0x\r\nafter=kept\r\n"s;
  dir.Write("c.ini", lines);
  dir.Write("u.ini", Utf16File(lines));
  for (const char* file : {"c.ini", "u.ini"}) {
    EXPECT_EQ(ReadProfileString(dir / file, "Sys", "type", ""), "art") << file;
    EXPECT_EQ(ReadProfileString(dir / file, "Sys", "nul_first", "d"), "") << file;
    EXPECT_EQ(ReadProfileString(dir / file, "Sys", "after", ""), "kept") << file;
  }
}

TEST(ProfileUtf16, AFileWithTheUtf16MarkIsReadAs1251) {
  TempFolder dir;
  dir.Write("u.ini", Utf16File("[Qtm]\r\n questID = esc_q1 \r\ntext_name=Бандит\r\n"
                               "target=日本\r\n[Тип]\r\nключ=Ж\r\n"));
  const struct {
    const char *section, *key, *want;
  } cases[] = {
      {"qtm", "QUESTID", "esc_q1"},
      {"Qtm", "text_name", "\xC1\xE0\xED\xE4\xE8\xF2"},   // "Бандит" in 1251
      {"Qtm", "target", "??"},                            // no such letters in 1251
      {"\xF2\xE8\xEF", "\xCA\xCB\xDE\xD7", "\xC6"},        // Cyrillic names, case ignored
      {"Qtm", "missing", "def"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ReadProfileString(dir / "u.ini", c.section, c.key, "def"), c.want) << c.key;
}

TEST(ProfileUtf16, WritingKeepsTheFileUtf16AndEveryOtherCharacter) {
  TempFolder dir;
  dir.Write("u.ini", Utf16File("; 日本\r\n[Qtm]\r\nquestID=old\r\ntarget=Ελληνικά\r\n"));
  ASSERT_EQ(WriteProfileString(dir / "u.ini", "Qtm", "questID", "\xEA\xE2\xE5\xF1\xF2"), 0);  // "квест"
  ASSERT_EQ(WriteProfileString(dir / "u.ini", "Qtm", "prior", "1"), 0);
  ASSERT_EQ(WriteProfileString(dir / "u.ini", "\xCD\xEE\xE2", "k", "v"), 0);  // "Нов"
  EXPECT_EQ(ReadFile(dir / "u.ini"),
            Utf16File("; 日本\r\n[Qtm]\r\nquestID=квест\r\ntarget=Ελληνικά\r\nprior=1\r\n"
                      "[Нов]\r\nk=v\r\n"));
  EXPECT_EQ(ReadProfileString(dir / "u.ini", "Qtm", "questID", ""), "\xEA\xE2\xE5\xF1\xF2");
}

// A file with the UTF-8 mark is UTF-8 for every reader and writer; one
// without is 1251 unless the reader guesses, and only well-formed UTF-8
// with bytes above 127 is taken for UTF-8 then.
TEST(ProfileUtf8, TheMarkOrAGuessMakesAFileUtf8) {
  TempFolder dir;
  const std::string marked = "\xEF\xBB\xBF[Qtm]\r\ntext_name=Бандит Zoë\r\n; 日本\r\n";
  dir.Write("m.ini", marked);
  EXPECT_EQ(ReadProfileString(dir / "m.ini", "Qtm", "text_name", ""), Utf8ToCp1251("Бандит Zoe"));
  ASSERT_EQ(WriteProfileString(dir / "m.ini", "Qtm", "target", Utf8ToCp1251("Ёж")), 0);
  EXPECT_EQ(ReadFile(dir / "m.ini"), "\xEF\xBB\xBF[Qtm]\r\ntext_name=Бандит Zoë\r\n; 日本\r\ntarget=Ёж\r\n");

  const struct {
    const char* bytes;
    const char* guessed;  // UTF-8, as the value then reads
    const char* plain;    // the bytes a plain 1251 reader gives
  } cases[] = {
      {"[S]\r\nk=Кузнец\r\n", "Кузнец", "\xD0\x9A\xD1\x83\xD0\xB7\xD0\xBD\xD0\xB5\xD1\x86"},
      {"[S]\r\nk=\xCA\xF3\xE7\xED\xE5\xF6\r\n", "Кузнец", "\xCA\xF3\xE7\xED\xE5\xF6"},  // 1251
      {"[S]\r\nk=\xC0\xE1\r\n", "Аб", "\xC0\xE1"},  // not well-formed UTF-8: 1251
      {"[S]\r\nk=plain\r\n", "plain", "plain"},
  };
  for (const auto& c : cases) {
    dir.Write("g.ini", c.bytes);
    EXPECT_EQ(ReadProfileString(dir / "g.ini", "S", "k", "", ProfileGuess::kUtf8WhenWellFormed),
              Utf8ToCp1251(c.guessed))
        << c.bytes;
    EXPECT_EQ(ReadProfileString(dir / "g.ini", "S", "k", ""), c.plain) << c.bytes;
  }
}

TEST(WriteProfileString, NewFileIsTheSectionHeadAndTheKeyLine) {
  TempFolder dir;
  ASSERT_EQ(WriteProfileString(dir / "q.qti", "Qtm", "questID", "esc_q1"), 0);
  ASSERT_EQ(WriteProfileString(dir / "q.qti", "Qtm", "target", ""), 0);
  EXPECT_EQ(ReadFile(dir / "q.qti"), "[Qtm]\r\nquestID=esc_q1\r\ntarget=\r\n");
}

TEST(WriteProfileString, EditsAnExistingFileInPlace) {
  struct Case {
    const char *name, *before, *section, *key, *value, *after;
  } cases[] = {
      {"replace where the key stands", "; note\r\n[Qtm]\r\na=1\r\nB = 2\r\nc=3\r\n", "qtm", "b", "x",
       "; note\r\n[Qtm]\r\na=1\r\nb=x\r\nc=3\r\n"},
      {"add a missing key to the end of its section", "[Qtm]\r\na=1\r\n\r\n[Other]\nz=9\n", "Qtm",
       "k", "v", "[Qtm]\r\na=1\r\nk=v\r\n\r\n[Other]\nz=9\n"},
      {"add a missing section at the end", "[Other]\r\nz=9", "Qtm", "k", "v",
       "[Other]\r\nz=9\r\n[Qtm]\r\nk=v\r\n"},
      {"key in the other section is not touched", "[A]\r\nk=1\r\n[Qtm]\r\n", "Qtm", "k", "2",
       "[A]\r\nk=1\r\n[Qtm]\r\nk=2\r\n"},
      {"quotes and specials written as they are", "[Qtm]\r\n", "Qtm", "t", "\"a\" & <b>",
       "[Qtm]\r\nt=\"a\" & <b>\r\n"},
      {"a replaced line ends in CR LF", "[Qtm]\na=1\nb=2\n", "Qtm", "a", "x",
       "[Qtm]\na=x\r\nb=2\n"},
  };
  for (const auto& c : cases) {
    TempFolder dir;
    dir.Write("f.ini", c.before);
    ASSERT_EQ(WriteProfileString(dir / "f.ini", c.section, c.key, c.value), 0) << c.name;
    EXPECT_EQ(ReadFile(dir / "f.ini"), c.after) << c.name;
    EXPECT_EQ(ReadProfileString(dir / "f.ini", c.section, c.key, "?"), c.value) << c.name;
  }
}

#ifndef _WIN32
// A file that may be written but not read exists on POSIX systems only.

// Runs fn with the rights of an ordinary user: as root, with the effective
// user "nobody", so that a file without read permission cannot be read.
void AsOrdinaryUser(const std::function<void()>& fn) {
  if (::geteuid() != 0) return fn();
  const passwd* nobody = ::getpwnam("nobody");
  ASSERT_NE(nobody, nullptr);
  ASSERT_EQ(::seteuid(nobody->pw_uid), 0);
  fn();
  ASSERT_EQ(::seteuid(0), 0);
}

TEST(WriteProfileString, AnExistingFileThatCannotBeReadIsLeftAlone) {
  TempFolder dir;
  dir.Write("q.qti", "[Qtm]\r\nkeep=this\r\n");
  const std::string file = dir / "q.qti";
  if (::geteuid() == 0) {
    ::chmod(dir.Path().c_str(), 0777);
    ASSERT_EQ(::chown(file.c_str(), ::getpwnam("nobody")->pw_uid, static_cast<gid_t>(-1)), 0);
  }
  ::chmod(file.c_str(), 0200);  // may be written, not read
  AsOrdinaryUser([&] { EXPECT_EQ(WriteProfileString(file, "Qtm", "a", "1"), EACCES); });
  ::chmod(file.c_str(), 0600);
  EXPECT_EQ(ReadFile(file), "[Qtm]\r\nkeep=this\r\n");
}
#endif

TEST(TIniFile, AReadOnlyFileOrFolderRaisesUnableToWriteAndKeepsTheFile) {
  TempFolder dir;
  dir.Write("q.qti", "[Qtm]\r\na=1\r\n");
  TIniFile ini(dir / "q.qti");
  SetReadOnly(dir / "q.qti", true);
  try {
    ini.WriteString("Qtm", "a", "2");
    FAIL() << "no error raised";
  } catch (const EIniFileException& e) {
    EXPECT_EQ(e.Message(), "Unable to write to " + (dir / "q.qti"));
  }
  SetReadOnly(dir / "q.qti", false);
#ifndef _WIN32
  // Windows keeps no file from being made in a folder with the read-only
  // attribute; elsewhere a folder without write bits is read-only.
  SetReadOnly(dir.Path(), true);
  EXPECT_THROW(ini.WriteString("Qtm", "a", "2"), EIniFileException);
#endif
  EXPECT_EQ(ReadFile(dir / "q.qti"), "[Qtm]\r\na=1\r\n");
}

}  // namespace
}  // namespace platform
