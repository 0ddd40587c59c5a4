// The window on a real X display keeps answering a window manager's
// "are you alive?" (_NET_WM_PING, asked by platform/testing/x11_ping) while
// a run copies the tracks into the game, and a second "Создать музыку"
// pressed meanwhile starts nothing.
#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <fstream>
#include <sstream>

#include "platform/app/application.h"
#include "platform/file_io/file_access.h"
#include "platform/qtui/qt_face.h"
#include "platform/testing/temp_folder.h"
#include "tunepack/music/music_texts.h"
#include "tunepack/tests/form_fixture.h"
#include "tunepack/tests/music_fixture.h"
#include "tunepack/window/form1.h"

extern char** environ;

namespace tunepack {
namespace {

using Clock = std::chrono::steady_clock;

long long Ns(Clock::time_point t) {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(t.time_since_epoch()).count();
}

// The ping program, asking one window until it is told to stop.
class Pinger {
 public:
  Pinger(unsigned long window, std::string log) : log_(std::move(log)) {
    const std::string id = std::to_string(window);
    const char* args[] = {X11_PING, "--window", id.c_str(), "--log", log_.c_str(), "--interval-ms", "2", nullptr};
    if (posix_spawn(&pid_, X11_PING, nullptr, nullptr, const_cast<char**>(args), environ) != 0) pid_ = -1;
  }
  ~Pinger() { Stop(); }
  bool Started() const { return pid_ > 0; }
  void Stop() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
  }
  // When each answer came, as the ping program saw it.
  std::vector<long long> Answers() const {
    std::vector<long long> answers;
    std::istringstream in(platform::testing::ReadFile(log_));
    for (long long sent = 0, back = 0; in >> sent >> back;) answers.push_back(back);
    return answers;
  }

 private:
  std::string log_;
  pid_t pid_ = -1;
};

class WindowOnX11 : public testing::FormFixture {
 protected:
  static void Click(const platform::TControl& control) {
    static_cast<QAbstractButton*>(platform::QtWidget(control))->click();
  }
  platform::QtFace face;
};

TEST_F(WindowOnX11, AnswersPingsWhileTheTracksAreCopied) {
  if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "not on an X display";
  testing::WriteFakeDecoder(folder.Path());
  testing::WriteFakeEncoder(folder.Path());
  platform::Application().SetProcessMessages([] { QCoreApplication::processEvents(); });
  auto form = Open();
  QWidget* window = platform::QtWidget(*form);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  std::vector<std::string> tracks;
  for (int i = 1; i <= 11; ++i) {
    folder.Write("track " + std::to_string(i) + ".mp3", testing::FakeWav("sound " + std::to_string(i)));
    tracks.push_back(folder / ("track " + std::to_string(i) + ".mp3"));
  }
  form->ListBox1.SetItems(tracks);
  Click(form->CheckBox7);  // every faction: 198 copies

  Pinger pinger(window->winId(), folder / "pings.log");
  ASSERT_TRUE(pinger.Started());
  // The window answers while it waits for the user: pinging works here.
  const auto give_up = Clock::now() + std::chrono::seconds(30);
  while (pinger.Answers().empty() && Clock::now() < give_up) QTest::qWait(10);
  ASSERT_FALSE(pinger.Answers().empty()) << "no answer at rest";

  // The copying begins once "Конвертирование завершено!" is closed, and
  // the run ends when the click returns.
  Clock::time_point copying{};
  bool second_click = false;
  prompts.on_message = [&](const std::string& text) {
    if (text != texts::ConversionDone()) return;
    copying = Clock::now();
    QTimer::singleShot(0, window, [&] {
      Click(form->Button2);
      second_click = true;
    });
  };
  Click(form->Button2);
  const Clock::time_point over = Clock::now();
  pinger.Stop();

  ASSERT_NE(copying, Clock::time_point{});
  int during = 0;
  for (const long long at : pinger.Answers()) during += at > Ns(copying) && at < Ns(over);
  EXPECT_GT(during, 0) << "no ping answered while the tracks were copied";
  EXPECT_TRUE(second_click) << "the click during the copies was not handled before the run ended";
  EXPECT_EQ(prompts.Messages(), std::vector<std::string>{texts::ConversionDone()});  // one run only
  EXPECT_TRUE(prompts.Errors().empty());
  const std::string music = game / "game/gamedata/sounds/characters_voice/human_02/military/music/";
  EXPECT_EQ(platform::testing::ReadFile(music + "guitar_11.ogg"), testing::FakeOgg("sound 11"));
  EXPECT_EQ(form->progressbar1.Text(), texts::AtRest());
}

}  // namespace
}  // namespace tunepack
