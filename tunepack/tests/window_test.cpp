// The main window on the Qt face, driven through its real widgets,
// headless: layout, clicks, closing; and on a real X display, a window
// manager's "are you alive?" (_NET_WM_PING, asked by
// platform/testing/x11_ping) answered while a run copies the tracks.
#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <signal.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <sstream>

#include "platform/app/application.h"
#include "platform/file_io/file_access.h"
#include "platform/file_io/program_folder.h"
#include "platform/qtui/qt_face.h"
#include "platform/qtui/qt_outside_close.h"
#include "platform/testing/application_reset.h"
#include "platform/testing/qt_widgets.h"
#include "platform/qtui/qt_text.h"
#include "platform/testing/qt_drop.h"
#include "platform/testing/temp_folder.h"
#include "tunepack/tests/form_fixture.h"
#include "tunepack/music/music_texts.h"
#include "tunepack/tests/music_fixture.h"
#include "tunepack/window/form1.h"

extern char** environ;

namespace tunepack {
namespace {

using platform::QtWidget;
using platform::testing::ReadFile;

class Window : public testing::FormFixture {
 protected:
  static void Click(const platform::TControl& control) {
    static_cast<QAbstractButton*>(QtWidget(control))->click();
  }

  platform::QtFace face;
};

TEST_F(Window, LayoutAsDesigned) {
  auto form = Open();
  QWidget* window = QtWidget(*form);
  EXPECT_EQ(window->size(), QSize(642, 312));
  EXPECT_EQ(window->minimumSize(), window->maximumSize());  // not resizable
  EXPECT_EQ(window->windowTitle(), "S.T.A.L.K.E.R. Tunepack v.1.1");
  EXPECT_EQ(QtWidget(form->progressbar1)->geometry(), QRect(8, 292, 625, 17));
  EXPECT_EQ(QtWidget(form->ListBox1)->geometry(), QRect(0, 0, 642, 201));
  EXPECT_EQ(QtWidget(form->CheckBox7)->geometry(), QRect(8, 24, 65, 17));
  EXPECT_EQ(QtWidget(form->CheckBox7)->parentWidget(), QtWidget(form->GroupBox1));
  auto* create = static_cast<QPushButton*>(QtWidget(form->Button2));
  EXPECT_EQ(create->text(), platform::ToQt(texts::Cp("Создать музыку")));
  EXPECT_TRUE(create->font().bold());
  EXPECT_FALSE(QtWidget(form->Button1)->font().bold());
  EXPECT_EQ(static_cast<QListWidget*>(QtWidget(form->ListBox1))->selectionMode(),
            QAbstractItemView::ExtendedSelection);
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  EXPECT_TRUE(form->Button1.Focused());  // the focus starts on "Добавить файлы..."
}

// Files from a file manager dropped on the track list reach the form's
// rule: the MP3s become the list, with the warning above eleven.
TEST_F(Window, FilesDroppedOnTheListBecomeTheTracks) {
  auto form = Open();
  game.MakeDir("album");
  std::vector<std::string> dropped;
  for (int i = 1; i <= 12; ++i) dropped.push_back(game / ("Трек " + std::to_string(i) + ".MP3"));
  dropped.push_back(game / "album");
  dropped.push_back(game / "cover.jpg");
  auto* list = static_cast<QListWidget*>(QtWidget(form->ListBox1));
  ASSERT_TRUE(platform::testing::DropFiles(list->viewport(), dropped));
  dropped.resize(12);
  EXPECT_EQ(form->ListBox1.Items(), dropped);
  ASSERT_EQ(list->count(), 12);
  EXPECT_EQ(list->item(0)->text(), platform::PathToQt(dropped[0]));
  EXPECT_EQ(prompts.Messages(), std::vector<std::string>{texts::TooManyTracks()});

  // A drag without an MP3 is taken by the window too; the rule leaves the list.
  EXPECT_TRUE(platform::testing::DropFiles(QtWidget(*form), {game / "cover.jpg"}));
  EXPECT_EQ(form->ListBox1.Items().size(), 12u);
}

TEST_F(Window, ClicksAndSelectionsOnTheWidgetsReachTheHandlers) {
  auto form = Open();
  form->ListBox1.SetItems({"/music/a.mp3", "/music/José 日本.mp3", "/music/c.mp3"});
  auto* list = static_cast<QListWidget*>(QtWidget(form->ListBox1));
  ASSERT_EQ(list->count(), 3);
  EXPECT_EQ(list->item(1)->text(), QString::fromUtf8("/music/José 日本.mp3"));
  list->item(0)->setSelected(true);
  list->item(2)->setSelected(true);
  Click(form->Button4);
  EXPECT_EQ(form->ListBox1.Items(), std::vector<std::string>{"/music/José 日本.mp3"});
  EXPECT_EQ(list->count(), 1);

  list->item(0)->setSelected(true);
  QTest::keyClick(list, Qt::Key_Up);  // the list's own key: the selection moves
  EXPECT_EQ(list->count(), 1);
  list->item(0)->setSelected(true);
  QTest::keyClick(list, Qt::Key_Delete);  // as "Убрать из списка"
  EXPECT_TRUE(form->ListBox1.Items().empty());
  EXPECT_EQ(list->count(), 0);

  Click(form->CheckBox7);
  EXPECT_TRUE(static_cast<QCheckBox*>(QtWidget(form->CheckBox4))->isChecked());
  Click(form->CheckBox4);
  EXPECT_FALSE(form->CheckBox4.Checked());
  EXPECT_TRUE(form->CheckBox7.Checked());
}

TEST_F(Window, ADismissedPromptClosesTheWindow) {
  folder.Write("settings.ini", "GameFolder=\r\n");
  auto form = Open();
  EXPECT_EQ(prompts.Messages(), std::vector<std::string>{texts::NoGameFolder()});
  QApplication::processEvents();
  EXPECT_FALSE(QtWidget(*form)->isVisible());
  EXPECT_FALSE(form->Showing());
}

// A close during a run, with a decoder that holds the run: the user is
// asked first (the question's caption is the application's title).
class CloseDuringARun : public Window {
 protected:
  void SetUp() override {
    Window::SetUp();
    platform::Application().SetTitle("Tunepack");
    QGuiApplication::setQuitOnLastWindowClosed(false);
    platform::Application().SetProcessMessages([] { QCoreApplication::processEvents(); });
    folder.Write("a.mp3", testing::FakeWav("sound"));
    // A track an earlier run installed: a stopped run leaves it whole.
    game.MakeDir("game/gamedata/sounds/characters_voice/human_01/dolg/music");
    game.Write(std::string(kMusic) + "guitar_1.ogg", testing::FakeOgg("earlier"));
  }
  void TearDown() override {
    QGuiApplication::setQuitOnLastWindowClosed(true);
    Window::TearDown();
  }

  // Starts a run of two tracks for "Долг"; act runs once the decoders have
  // recorded count process ids, that is while they hold the run.
  void RunAndThen(TForm1& form, size_t count, const std::function<void()>& act) {
    form.ListBox1.SetItems({folder / "a.mp3", folder / "a.mp3"});
    form.CheckBox1.SetChecked(true);
    QTimer poll;
    poll.callOnTimeout([&] {
      if (Lines(folder / "pids") < count) return;
      poll.stop();
      act();
    });
    poll.start(5);
    Click(form.Button2);
  }
  static size_t Lines(const std::string& path) {
    const std::string text = platform::FileExists(path) ? ReadFile(path) : "";
    return static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
  }
  // The files the run left in the program folder under the temporary names.
  std::vector<std::string> TemporaryFiles() const {
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(testing::NativePath(folder.Path()))) {
      const std::string name = entry.path().filename().string();
      if (name.find("guitar_") != std::string::npos) left.push_back(name);
    }
    return left;
  }

  static constexpr const char* kMusic = "game/gamedata/sounds/characters_voice/human_01/dolg/music/";
};

TEST_F(CloseDuringARun, NoLetsTheRunGoOnAndKeepsTheWindow) {
  testing::WriteFakeDecoder(folder.Path(), testing::RecordPid() + testing::HoldUntil("release"));
  testing::WriteFakeEncoder(folder.Path());
  auto form = Open();
  bool decoder_ran_while_asked = false;
  prompts.on_ask = [&](const std::string&) {
    decoder_ran_while_asked = testing::Find(testing::Events(folder.Path()), false, "lame.exe", 1) < 0;
  };
  prompts.ask_answers = {false};
  RunAndThen(*form, 1, [&] {
    QtWidget(*form)->close();
    folder.Write("release", "");
  });

  ASSERT_EQ(prompts.questions.size(), 1u);
  EXPECT_EQ(prompts.questions[0].caption, "Tunepack");
  EXPECT_EQ(prompts.questions[0].text, texts::StopAndClose());
  EXPECT_TRUE(decoder_ran_while_asked);
  EXPECT_TRUE(QtWidget(*form)->isVisible());
  EXPECT_TRUE(form->Showing());
  EXPECT_FALSE(platform::Application().Terminated());
  EXPECT_EQ(prompts.Messages(), std::vector<std::string>{texts::ConversionDone()});
  EXPECT_EQ(ReadFile(game / kMusic + "guitar_1.ogg"), testing::FakeOgg("sound"));
  EXPECT_EQ(ReadFile(game / kMusic + "guitar_2.ogg"), testing::FakeOgg("sound"));
  EXPECT_EQ(TemporaryFiles(), std::vector<std::string>{});
  EXPECT_EQ(form->progressbar1.Text(), texts::AtRest());
  EXPECT_FALSE(form->Running());
}

// Yes, and a close from outside (here the signal a session's end sends):
// the decoders and what they started are ended, the temporary files are
// gone, nothing is installed, what was installed before stays whole, and
// the window closes without another word.
TEST_F(CloseDuringARun, YesOrACloseFromOutsideStopsTheRunAndClosesTheWindow) {
  struct Case {
    const char* name;
    bool by_signal;
  };
  for (const Case& c : {Case{"Yes", false}, Case{"SIGTERM", true}}) {
    SCOPED_TRACE(c.name);
    platform::testing::ResetApplication();
    platform::Application().SetPrompts(&prompts);
    platform::Application().SetProcessMessages([] { QCoreApplication::processEvents(); });
    prompts.questions.clear();
    prompts.shown.clear();
    folder.Write("pids", "");
    testing::WriteFakeDecoder(folder.Path(), testing::Linger());
    testing::WriteFakeEncoder(folder.Path());
    auto form = Open();
    platform::OutsideCloseWatcher outside([&] { platform::CloseFromOutside(*form); });
    prompts.ask_answers = {true};
    // The decoders hold the run, one of them with its child at least.
    RunAndThen(*form, 3, [&] {
      if (c.by_signal)
        ::raise(SIGTERM);
      else
        QtWidget(*form)->close();
    });

    EXPECT_EQ(prompts.questions.size(), c.by_signal ? 0u : 1u);
    EXPECT_FALSE(QtWidget(*form)->isVisible());
    EXPECT_FALSE(form->Showing());
    EXPECT_FALSE(form->Running());
    EXPECT_TRUE(prompts.Messages().empty());
    EXPECT_TRUE(prompts.Errors().empty());
    EXPECT_EQ(testing::LiveProcesses(folder.Path()), std::vector<int>{});
    EXPECT_EQ(TemporaryFiles(), std::vector<std::string>{});
    EXPECT_EQ(ReadFile(game / kMusic + "guitar_1.ogg"), testing::FakeOgg("earlier"));
    EXPECT_FALSE(platform::FileExists(game / kMusic + "guitar_2.ogg"));
  }
}

// Yes while the tracks are copied (the close comes with the first round of
// messages of the copying): nothing more is installed, no clean-up runs,
// the temporary files go, and the copy kept of the game's own track (it
// was to be replaced) is taken back, since nothing was replaced.
TEST_F(CloseDuringARun, YesDuringTheCopiesInstallsNothingMore) {
  testing::WriteFakeDecoder(folder.Path());
  testing::WriteFakeEncoder(folder.Path());
  auto form = Open();
  prompts.ask_answers = {true};
  prompts.on_message = [&](const std::string& text) {
    if (text == texts::ConversionDone()) QTimer::singleShot(0, QtWidget(*form), [&] { QtWidget(*form)->close(); });
  };
  form->ListBox1.SetItems({folder / "a.mp3", folder / "a.mp3"});
  form->CheckBox1.SetChecked(true);
  Click(form->Button2);

  EXPECT_EQ(prompts.questions.size(), 1u);
  EXPECT_FALSE(QtWidget(*form)->isVisible());
  EXPECT_FALSE(form->Running());
  EXPECT_TRUE(prompts.Errors().empty());
  EXPECT_EQ(TemporaryFiles(), std::vector<std::string>{});
  EXPECT_EQ(ReadFile(game / kMusic + "guitar_1.ogg"), testing::FakeOgg("earlier"));
  EXPECT_FALSE(platform::FileExists(game / kMusic + "guitar_2.ogg"));
  EXPECT_FALSE(platform::DirectoryExists(folder / "backup"));
}

// A close from outside while the question is open: the run stops, the
// question goes, the window closes.
TEST_F(CloseDuringARun, ACloseFromOutsideWhileAskedStopsTheRun) {
  testing::WriteFakeDecoder(folder.Path(), testing::Linger());
  testing::WriteFakeEncoder(folder.Path());
  auto form = Open();
  prompts.on_ask = [&](const std::string&) { platform::CloseFromOutside(*form); };
  prompts.ask_answers = {false};  // what the closed question answers
  RunAndThen(*form, 2, [&] { QtWidget(*form)->close(); });

  EXPECT_EQ(prompts.questions.size(), 1u);
  EXPECT_FALSE(QtWidget(*form)->isVisible());
  EXPECT_FALSE(form->Running());
  EXPECT_EQ(testing::LiveProcesses(folder.Path()), std::vector<int>{});
  EXPECT_EQ(TemporaryFiles(), std::vector<std::string>{});
  EXPECT_TRUE(prompts.Messages().empty());
}

// At rest the window closes without a question.
TEST_F(CloseDuringARun, AtRestTheWindowClosesWithoutAQuestion) {
  auto form = Open();
  QtWidget(*form)->close();
  EXPECT_TRUE(prompts.questions.empty());
  EXPECT_FALSE(form->Showing());
}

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

// On a real X display (the test tunepack_window_answers_pings_on_x11 runs
// these on an Xvfb of their own); skipped on the offscreen platform.
using WindowOnX11 = Window;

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
