// A Create-music run started from the music window on the Win32 face, with
// the stand-in programs: the window keeps handling its messages while the
// programs run and while the tracks are copied, and a close request during
// the run lets it finish.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "platform/file_io/file_access.h"
#include "platform/win32ui/tests/win32_test_support.h"
#include "platform/win32ui/win32_api.h"
#include "platform/win32ui/win32_face.h"
#include "tunepack/music/music_texts.h"
#include "tunepack/tests/form_fixture.h"
#include "tunepack/tests/music_fixture.h"
#include "tunepack/window/form1.h"

namespace tunepack {
namespace {

using platform::testing::ReadFile;

using platform::win32_testing::Click;
using platform::win32_testing::Window;

class MusicRunOnWin32 : public testing::FormFixture {
 protected:
  platform::Win32Face face;
};

TEST_F(MusicRunOnWin32, ClosingDuringARunLetsTheRunFinish) {
  testing::WriteFakeDecoder(folder.Path(), testing::RecordPid() + testing::Pause(200));
  testing::WriteFakeEncoder(folder.Path(), testing::RecordPid());
  folder.Write("a.mp3", testing::FakeWav("sound"));
  auto form = Open();
  form->ListBox1.SetItems({folder / "a.mp3", folder / "a.mp3", folder / "a.mp3"});
  form->CheckBox1.SetChecked(true);
  // Waiting in the queue: handled only while the programs run.
  ::PostMessageW(Window(*form), WM_CLOSE, 0, 0);
  Click(form->Button2);

  EXPECT_TRUE(platform::Application().Terminated());
  EXPECT_TRUE(prompts.Messages().empty());  // "Конвертирование завершено!" closed by itself
  const std::string music = game / testing::OnThisSystem("game/gamedata/sounds/characters_voice/human_03/dolg/music/");
  for (const char* track : {"guitar_1.ogg", "guitar_2.ogg", "guitar_3.ogg"}) {
    EXPECT_EQ(ReadFile(music + track), testing::FakeOgg("sound")) << track;
    EXPECT_FALSE(platform::FileExists(folder / track)) << track;
  }
  EXPECT_EQ(form->progressbar1.Text(), texts::AtRest());
  EXPECT_EQ(testing::LiveProcesses(folder.Path()), std::vector<int>{});
}

// A press of "Создать музыку" waiting in the queue when the copying begins
// is handled before the run is over, so the copies let the message loop
// run; the press starts nothing, as during the conversion.
TEST_F(MusicRunOnWin32, TheWindowHandlesItsMessagesWhileTheTracksAreCopied) {
  testing::WriteFakeDecoder(folder.Path());
  testing::WriteFakeEncoder(folder.Path());
  folder.Write("a.mp3", testing::FakeWav("sound"));
  auto form = Open();
  form->ListBox1.SetItems({folder / "a.mp3", folder / "a.mp3", folder / "a.mp3"});
  Click(form->CheckBox7);
  bool run_over = false;
  int presses = 0;
  bool pressed_during_run = false;
  const std::function<void()> press = form->Button2.OnClick;
  form->Button2.OnClick = [&] {
    if (++presses > 1) pressed_during_run = !run_over;
    press();
  };
  prompts.on_message = [&](const std::string& text) {
    if (text == texts::ConversionDone()) ::PostMessageW(Window(form->Button2), BM_CLICK, 0, 0);
  };
  Click(form->Button2);
  run_over = true;

  EXPECT_TRUE(pressed_during_run) << "the press waited until the run was over";
  EXPECT_EQ(prompts.Messages(), std::vector<std::string>{texts::ConversionDone()});  // one run
  EXPECT_TRUE(prompts.Errors().empty());
  const std::string music =
      game / testing::OnThisSystem("game/gamedata/sounds/characters_voice/human_02/military/music/");
  EXPECT_EQ(ReadFile(music + "guitar_3.ogg"), testing::FakeOgg("sound"));
  EXPECT_EQ(form->progressbar1.Text(), texts::AtRest());
}

// The processor time this process has used so far, in seconds.
double ProcessorSeconds() {
  FILETIME created, ended, kernel, user;
  ::GetProcessTimes(::GetCurrentProcess(), &created, &ended, &kernel, &user);
  auto seconds = [](const FILETIME& t) {
    return static_cast<double>((static_cast<unsigned long long>(t.dwHighDateTime) << 32) | t.dwLowDateTime) / 1e7;
  };
  return seconds(kernel) + seconds(user);
}

// The window closed while the decoder holds the run: the program waits for
// the run without spinning (it uses little processor time while the
// decoder sleeps), and its message loop ends once the run is over.
TEST_F(MusicRunOnWin32, AWindowClosedDuringARunWaitsQuietlyAndEndsAfterIt) {
  testing::WriteFakeDecoder(folder.Path(), testing::Pause(2000));
  testing::WriteFakeEncoder(folder.Path());
  folder.Write("a.mp3", testing::FakeWav("sound"));
  auto form = Open();
  form->ListBox1.SetItems({folder / "a.mp3"});
  form->CheckBox1.SetChecked(true);
  // The press is handled by the message loop; the close while the decoder runs.
  ::PostMessageW(Window(form->Button2), BM_CLICK, 0, 0);
  ::PostMessageW(Window(*form), WM_CLOSE, 0, 0);
  const auto start = std::chrono::steady_clock::now();
  const double before = ProcessorSeconds();
  face.Run(*form);
  const double used = ProcessorSeconds() - before;
  const double held = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  EXPECT_GE(held, 2.0);
  EXPECT_LT(used, held / 4) << used << " s of processor time in " << held << " s";
  const std::string music = game / testing::OnThisSystem("game/gamedata/sounds/characters_voice/human_01/dolg/music/");
  EXPECT_EQ(ReadFile(music + "guitar_1.ogg"), testing::FakeOgg("sound"));
}

}  // namespace
}  // namespace tunepack
