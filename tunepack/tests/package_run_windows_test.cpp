// The packaged tunepack.exe, unzipped as a user gets it, with the stand-in
// programs copied next to it as lame.exe and oggenc2.exe and a settings.ini
// naming a game folder, driven from this test program through window
// messages only: tracks added through the open dialog, every faction
// ticked, "Создать музыку" pressed and its message answered with Enter. The
// game folder then holds the same tree, dates and clean-up as the run of
// the installer's logic on Linux; Alt+F4 ends the program with 0.
// Started with files ("Open with", "Send to"), it lists their MP3s.
#include <gtest/gtest.h>

#include <string>

#include "platform/file_io/file_access.h"
#include "platform/testing/exe_resources.h"
#include "platform/testing/temp_folder.h"
#include "platform/testing/window_driver_windows.h"
#include "platform/text/cp1251.h"
#include "platform/text/utf16_windows.h"
#include "tunepack/music/music_texts.h"
#include "tunepack/tests/music_fixture.h"
#include "tunepack/tests/whole_run_expectations.h"

#include <windows.h>

namespace tunepack {
namespace {

using namespace std::chrono_literals;
using platform::testing::DrivenProgram;
using platform::testing::FindDescendant;
using platform::testing::PressKeys;
using platform::testing::TempFolder;
using platform::testing::WaitFor;
using platform::testing::WinePath;

std::wstring Wide(const std::string& cp1251) { return platform::Utf8ToUtf16(platform::Cp1251ToUtf8(cp1251)); }
std::wstring Wide(const char* utf8) { return platform::Utf8ToUtf16(utf8); }

bool NoRunFileLeft(const std::string& folder) {
  WIN32_FIND_DATAW found;
  HANDLE search = ::FindFirstFileW(platform::Utf8ToUtf16(folder + "guitar_*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return true;
  ::FindClose(search);
  return false;
}

// Presses a message box's OK and waits until the box is gone.
void Answer(HWND box) {
  ::PostMessageW(box, WM_COMMAND, IDOK, 0);
  WaitFor([&]() -> HWND { return ::IsWindow(box) && ::IsWindowVisible(box) ? nullptr : box; }, 10s);
}

// settings.ini in the program folder, naming the game folder.
bool WriteSettings(const std::string& folder, const std::string& game_dir) {
  HANDLE settings = ::CreateFileW(platform::Utf8ToUtf16(folder + "settings.ini").c_str(), GENERIC_WRITE, 0,
                                  nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (settings == INVALID_HANDLE_VALUE) return false;
  const std::string line = "GameFolder=" + game_dir + "\r\n";
  DWORD written = 0;
  ::WriteFile(settings, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
  ::CloseHandle(settings);
  return written == line.size();
}

// As Explorer and the file's properties show it.
TEST(PackagedTunepack, CarriesItsIconVersionAndManifestAndNoDebuggingInformation) {
  const platform::testing::ExeResources exe =
      platform::testing::ReadExeResources(WinePath(UNZIPPED_PACKAGE "/tunepack/tunepack.exe"));
  platform::testing::ExpectPackagedProgram(exe);
  EXPECT_EQ(std::vector<unsigned long>(exe.file_version, exe.file_version + 4), (std::vector<unsigned long>{1, 1, 2, 2}));
  EXPECT_EQ(exe.product_name, L"Tunepack");
}

TEST(PackagedTunepack, InstallsTracksWithTheirDatesAndCleansUpAsOnLinux) {
  const std::string folder = WinePath(UNZIPPED_PACKAGE "/tunepack/");
  TempFolder game, sources;
  game.MakeDir(testing::kOddGameFolder);
  const std::string game_dir = game / testing::OnThisSystem(testing::kOddGameFolder);
  ASSERT_TRUE(WriteSettings(folder, game_dir));
  testing::WriteFakeDecoder(folder);
  testing::WriteFakeEncoder(folder, "", testing::WholeRunDating());
  // Numbered with two digits, so that any order of the names is the order
  // of the tracks.
  std::wstring names;
  for (int n = 1; n <= testing::kWholeRunTracks; ++n) {
    const std::string name = (n < 10 ? "track 0" : "track ") + std::to_string(n) + ".mp3";
    sources.Write(name, testing::FakeWav("mp3 #" + std::to_string(n)));
    names += L"\"" + platform::Utf8ToUtf16(name) + L"\" ";
  }

  DrivenProgram tunepack(folder + "tunepack.exe", sources.Path());
  ASSERT_TRUE(tunepack.Started());
  HWND form = tunepack.WaitForWindow(L"S.T.A.L.K.E.R. Tunepack v.1.1", 60s);
  ASSERT_TRUE(form) << "no music window";

  // The tracks, through the open dialog: into the sources' folder, then
  // the names, then OK.
  ::PostMessageW(FindDescendant(form, L"Button", L"Добавить файлы..."), BM_CLICK, 0, 0);
  HWND dialog = tunepack.WaitForDialog(L"", 30s);
  ASSERT_TRUE(dialog) << "no open dialog";
  std::string source_folder = sources.Path();
  source_folder.pop_back();
  ::SetDlgItemTextW(dialog, 0x47C, platform::Utf8ToUtf16(source_folder).c_str());
  ::SendMessageW(dialog, WM_COMMAND, IDOK, 0);
  ASSERT_TRUE(::IsWindow(dialog)) << "the dialog closed on a folder";
  ::SetDlgItemTextW(dialog, 0x47C, names.c_str());
  ::PostMessageW(dialog, WM_COMMAND, IDOK, 0);
  // Twelve tracks are one too many: the program says so.
  HWND too_many = tunepack.WaitForDialog(Wide(texts::TooManyTracks()), 30s);
  ASSERT_TRUE(too_many) << "no warning on the twelfth track";
  Answer(too_many);
  HWND list = FindDescendant(form, L"ListBox");
  ASSERT_TRUE(list);
  EXPECT_EQ(::SendMessageW(list, LB_GETCOUNT, 0, 0), testing::kWholeRunTracks);

  for (const char* faction : {"Долг", "Свобода", "Бандиты", "Сталкеры", "Новички", "Военные"}) {
    HWND box = FindDescendant(form, L"Button", Wide(faction));
    ASSERT_TRUE(box) << faction;
    ::SendMessageW(box, BM_CLICK, 0, 0);
    EXPECT_EQ(::SendMessageW(box, BM_GETCHECK, 0, 0), BST_CHECKED) << faction;
  }

  ::PostMessageW(FindDescendant(form, L"Button", L"Создать музыку"), BM_CLICK, 0, 0);
  HWND done = tunepack.WaitForDialog(Wide(texts::ConversionDone()), 120s);
  ASSERT_TRUE(done) << "no \"Конвертирование завершено!\"";
  // Answered from the keyboard, as a user does: Enter.
  PressKeys({VK_RETURN});
  EXPECT_TRUE(WaitFor([&]() -> HWND { return ::IsWindow(done) && ::IsWindowVisible(done) ? nullptr : form; }, 30s))
      << "Enter did not answer the message";
  // The temporary tracks go first in the clean-up, the third bandit voice's
  // eleventh track last of all: the run is over once it is gone. The window
  // answers meanwhile.
  EXPECT_TRUE(WaitFor([&]() -> HWND { return NoRunFileLeft(folder) ? form : nullptr; }, 60s));
  const std::string last =
      game_dir + testing::OnThisSystem("/gamedata/sounds/characters_voice/human_03/bandit/music/guitar_11.ogg");
  EXPECT_TRUE(WaitFor([&]() -> HWND { return platform::FileExists(last) ? nullptr : form; }, 60s));
  DWORD_PTR ignored = 0;
  EXPECT_TRUE(::SendMessageTimeoutW(form, WM_NULL, 0, 0, SMTO_NORMAL, 60000, &ignored));
  EXPECT_EQ(tunepack.DialogTexts(), std::vector<std::wstring>{});

  testing::ExpectWholeRunInstalled(game_dir, folder);
  // The window has the keyboard again after the message: Alt+F4 ends it.
  PressKeys({VK_MENU, VK_F4});
  EXPECT_EQ(tunepack.WaitForEnd(30s), 0) << "Alt+F4 did not close the window";
}

// Names given relative to the folder it starts in become full paths.
TEST(PackagedTunepack, ListsTheMp3sItIsStartedWith) {
  const std::string folder = WinePath(UNZIPPED_PACKAGE "/tunepack/");
  TempFolder game, sources;
  ASSERT_TRUE(WriteSettings(folder, game.Path()));
  DrivenProgram tunepack(folder + "tunepack.exe", sources.Path(), {"Трек 1.MP3", "notes.txt", "b.mp3"});
  ASSERT_TRUE(tunepack.Started());
  HWND form = tunepack.WaitForWindow(L"S.T.A.L.K.E.R. Tunepack v.1.1", 60s);
  ASSERT_TRUE(form) << "no music window";
  HWND list = FindDescendant(form, L"ListBox");
  ASSERT_TRUE(list);
  std::vector<std::wstring> listed;
  for (LRESULT i = 0; i < ::SendMessageW(list, LB_GETCOUNT, 0, 0); ++i) {
    std::wstring item(static_cast<size_t>(::SendMessageW(list, LB_GETTEXTLEN, i, 0)), L'\0');
    ::SendMessageW(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(item.data()));
    listed.push_back(item);
  }
  EXPECT_EQ(listed, (std::vector<std::wstring>{platform::Utf8ToUtf16(sources / "Трек 1.MP3"),
                                               platform::Utf8ToUtf16(sources / "b.mp3")}));
  EXPECT_EQ(tunepack.DialogTexts(), std::vector<std::wstring>{});
  ::PostMessageW(form, WM_CLOSE, 0, 0);
  EXPECT_EQ(tunepack.WaitForEnd(30s), 0);
}

}  // namespace
}  // namespace tunepack
