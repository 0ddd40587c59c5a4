// A Create-music run started from the music window on the Win32 face, with
// the stand-in programs: the window keeps handling its messages while the
// programs run and while the tracks are copied, and a close request during
// the run asks first.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/controls/face.h"
#include "platform/file_io/file_access.h"
#include "platform/testing/application_reset.h"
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

// Runs act once, on this thread, from the messages that the message loop
// or a run's wait handles, as soon as ready() holds (asked every 5 ms).
class WhenReady {
 public:
  WhenReady(std::function<bool()> ready, std::function<void()> act)
      : ready_(std::move(ready)), act_(std::move(act)) {
    current_ = this;
    timer_ = ::SetTimer(nullptr, 0, 5, Tick);
  }
  ~WhenReady() {
    if (timer_) ::KillTimer(nullptr, timer_);
    current_ = nullptr;
  }

 private:
  static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
    WhenReady* self = current_;
    if (!self || !self->timer_ || !self->ready_()) return;
    ::KillTimer(nullptr, self->timer_);
    self->timer_ = 0;
    self->act_();
  }
  static inline WhenReady* current_ = nullptr;
  std::function<bool()> ready_;
  std::function<void()> act_;
  UINT_PTR timer_ = 0;
};

size_t Lines(const std::string& path) {
  const std::string text = platform::FileExists(path) ? ReadFile(path) : "";
  return static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
}

// The files left in folder under the temporary names.
std::vector<std::string> TemporaryFiles(const std::string& folder) {
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(testing::NativePath(folder))) {
    const std::string name = entry.path().filename().string();
    if (name.find("guitar_") != std::string::npos) left.push_back(name);
  }
  return left;
}

// The close button, the system menu and Alt+F4 all come as this.
void UserCloses(const platform::TForm& form) { ::PostMessageW(Window(form), WM_SYSCOMMAND, SC_CLOSE, 0); }

class CloseDuringARunOnWin32 : public MusicRunOnWin32 {
 protected:
  void SetUp() override {
    MusicRunOnWin32::SetUp();
    platform::Application().SetTitle("Tunepack");
    folder.Write("a.mp3", testing::FakeWav("sound"));
    // A track an earlier run installed: a stopped run leaves it whole.
    game.MakeDir(testing::OnThisSystem(kMusic));
    game.Write(testing::OnThisSystem(std::string(kMusic) + "guitar_1.ogg"), testing::FakeOgg("earlier"));
  }
  std::string Music(const char* track) const { return game / testing::OnThisSystem(std::string(kMusic) + track); }
  void Start(TForm1& form) {
    form.ListBox1.SetItems({folder / "a.mp3", folder / "a.mp3"});
    form.CheckBox1.SetChecked(true);
    Click(form.Button2);
  }
  static constexpr const char* kMusic = "game/gamedata/sounds/characters_voice/human_01/dolg/music/";
};

TEST_F(CloseDuringARunOnWin32, NoLetsTheRunGoOnAndKeepsTheWindow) {
  testing::WriteFakeDecoder(folder.Path(), testing::RecordPid() + testing::HoldUntil("release"));
  testing::WriteFakeEncoder(folder.Path());
  auto form = Open();
  bool decoder_ran_while_asked = false;
  prompts.on_ask = [&](const std::string&) {
    decoder_ran_while_asked = testing::Find(testing::Events(folder.Path()), false, "lame.exe", 1) < 0;
    folder.Write("release", "");
  };
  prompts.ask_answers = {false};
  WhenReady close([&] { return Lines(folder / "pids") >= 1; }, [&] { UserCloses(*form); });
  Start(*form);

  ASSERT_EQ(prompts.questions.size(), 1u);
  EXPECT_EQ(prompts.questions[0].caption, "Tunepack");
  EXPECT_EQ(prompts.questions[0].text, texts::StopAndClose());
  EXPECT_TRUE(decoder_ran_while_asked);
  EXPECT_TRUE(::IsWindowVisible(Window(*form)));
  EXPECT_TRUE(form->Showing());
  EXPECT_FALSE(platform::Application().Terminated());
  EXPECT_EQ(prompts.Messages(), std::vector<std::string>{texts::ConversionDone()});
  EXPECT_EQ(ReadFile(Music("guitar_1.ogg")), testing::FakeOgg("sound"));
  EXPECT_EQ(ReadFile(Music("guitar_2.ogg")), testing::FakeOgg("sound"));
  EXPECT_EQ(TemporaryFiles(folder.Path()), std::vector<std::string>{});
  EXPECT_EQ(testing::LiveProcesses(folder.Path()), std::vector<int>{});
}

// Yes to the question, another program's WM_CLOSE and the end of the
// session: the decoders and what they started are ended, the temporary
// files are gone, nothing is installed, what was there stays whole, and
// the window closes without another word.
TEST_F(CloseDuringARunOnWin32, YesOrACloseFromOutsideStopsTheRunAndClosesTheWindow) {
  struct Case {
    const char* name;
    std::function<void(HWND)> close;
    size_t questions;
  };
  const Case cases[] = {
      {"Yes", [](HWND form) { ::PostMessageW(form, WM_SYSCOMMAND, SC_CLOSE, 0); }, 1},
      {"WM_CLOSE", [](HWND form) { ::PostMessageW(form, WM_CLOSE, 0, 0); }, 0},
      {"WM_ENDSESSION",
       [](HWND form) {
         EXPECT_TRUE(::SendMessageW(form, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF));
         ::SendMessageW(form, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF);
       },
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts as a fresh program: not ending, the face handling
    // the messages of the run's waits.
    platform::testing::ResetApplication();
    platform::SetFace(nullptr);
    platform::SetFace(&face);
    platform::Application().SetPrompts(&prompts);
    prompts.questions.clear();
    prompts.shown.clear();
    prompts.ask_answers = {true};
    folder.Write("pids", "");
    testing::WriteFakeDecoder(folder.Path(), testing::Linger());
    testing::WriteFakeEncoder(folder.Path());
    auto form = Open();
    // The decoders hold the run, one of them with its child at least.
    WhenReady close([&] { return Lines(folder / "pids") >= 3; }, [&] { c.close(Window(*form)); });
    Start(*form);

    EXPECT_EQ(prompts.questions.size(), c.questions);
    EXPECT_FALSE(::IsWindowVisible(Window(*form)));
    EXPECT_FALSE(form->Showing());
    EXPECT_FALSE(form->Running());
    EXPECT_TRUE(prompts.Messages().empty());
    EXPECT_TRUE(prompts.Errors().empty());
    EXPECT_EQ(testing::LiveProcesses(folder.Path()), std::vector<int>{});
    EXPECT_EQ(TemporaryFiles(folder.Path()), std::vector<std::string>{});
    EXPECT_EQ(ReadFile(Music("guitar_1.ogg")), testing::FakeOgg("earlier"));
    EXPECT_FALSE(platform::FileExists(Music("guitar_2.ogg")));
  }
}

// Another program's WM_CLOSE while the question is open: the run stops,
// the question goes as answered No, the window closes.
TEST_F(CloseDuringARunOnWin32, ACloseFromOutsideWhileAskedStopsTheRun) {
  testing::WriteFakeDecoder(folder.Path(), testing::Linger());
  testing::WriteFakeEncoder(folder.Path());
  auto form = Open();
  prompts.on_ask = [&](const std::string&) { ::SendMessageW(Window(*form), WM_CLOSE, 0, 0); };
  prompts.ask_answers = {false};
  WhenReady close([&] { return Lines(folder / "pids") >= 2; }, [&] { UserCloses(*form); });
  Start(*form);

  EXPECT_EQ(prompts.questions.size(), 1u);
  EXPECT_FALSE(::IsWindowVisible(Window(*form)));
  EXPECT_FALSE(form->Running());
  EXPECT_EQ(testing::LiveProcesses(folder.Path()), std::vector<int>{});
  EXPECT_EQ(TemporaryFiles(folder.Path()), std::vector<std::string>{});
  EXPECT_TRUE(prompts.Messages().empty());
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

// A close answered No while the decoder holds the run: the program waits
// for the run without spinning (it uses little processor time while the
// decoder sleeps), and its message loop ends when the window is closed
// after the run.
TEST_F(MusicRunOnWin32, ARunWaitsQuietlyWhileTheDecoderHoldsIt) {
  testing::WriteFakeDecoder(folder.Path(), testing::Pause(2000));
  testing::WriteFakeEncoder(folder.Path());
  folder.Write("a.mp3", testing::FakeWav("sound"));
  auto form = Open();
  form->ListBox1.SetItems({folder / "a.mp3"});
  form->CheckBox1.SetChecked(true);
  prompts.ask_answers = {false};
  // The press is handled by the message loop; the close while the decoder
  // runs is answered No; once the run is over the window is closed.
  ::PostMessageW(Window(form->Button2), BM_CLICK, 0, 0);
  ::PostMessageW(Window(*form), WM_SYSCOMMAND, SC_CLOSE, 0);
  bool pressed = false;
  WhenReady end([&] { return (pressed = pressed || form->Running()) && !form->Running(); }, [&] { form->Close(); });
  const auto start = std::chrono::steady_clock::now();
  const double before = ProcessorSeconds();
  face.Run(*form);
  const double used = ProcessorSeconds() - before;
  const double held = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  EXPECT_EQ(prompts.questions.size(), 1u);
  EXPECT_GE(held, 2.0);
  EXPECT_LT(used, held / 4) << used << " s of processor time in " << held << " s";
  const std::string music = game / testing::OnThisSystem("game/gamedata/sounds/characters_voice/human_01/dolg/music/");
  EXPECT_EQ(ReadFile(music + "guitar_1.ogg"), testing::FakeOgg("sound"));
}

}  // namespace
}  // namespace tunepack
