#include "platform/qtui/qt_outside_close.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QApplication>
#include <QSocketNotifier>
#include <QWidget>
#include <cerrno>

#include "platform/controls/form.h"
#include "platform/qtui/qt_face.h"
#include "platform/qtui/qt_native.h"

namespace platform {
namespace {

constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};

// The write end of the pipe that carries a signal to the GUI thread; -1
// while no watcher lives.
int signal_pipe_write = -1;

void OnSignal(int number) {
  const int saved = errno;
  // The second request ends the program as the signal does by default.
  struct sigaction dfl {};
  dfl.sa_handler = SIG_DFL;
  for (int sig : kSignals) ::sigaction(sig, &dfl, nullptr);
  const unsigned char byte = static_cast<unsigned char>(number);
  if (signal_pipe_write >= 0) (void)!::write(signal_pipe_write, &byte, 1);
  errno = saved;
}

}  // namespace

struct OutsideCloseWatcher::State {
  std::function<void()> handler;
  int pipe_fds[2] = {-1, -1};
  struct sigaction previous[3] {};
  std::unique_ptr<QSocketNotifier> notifier;
  QMetaObject::Connection session;
  bool done = false;

  void Fire() {
    if (done) return;
    done = true;
    handler();
  }
};

OutsideCloseWatcher::OutsideCloseWatcher(std::function<void()> handler) : state_(std::make_unique<State>()) {
  State& s = *state_;
  s.handler = std::move(handler);
  if (::pipe2(s.pipe_fds, O_CLOEXEC | O_NONBLOCK) == 0) {
    signal_pipe_write = s.pipe_fds[1];
    s.notifier = std::make_unique<QSocketNotifier>(s.pipe_fds[0], QSocketNotifier::Read);
    QObject::connect(s.notifier.get(), &QSocketNotifier::activated, [&s] {
      unsigned char byte;
      while (::read(s.pipe_fds[0], &byte, 1) > 0) {
      }
      s.Fire();
    });
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    for (size_t i = 0; i < std::size(kSignals); ++i) {
      // A signal the program was told to ignore (nohup) stays ignored.
      ::sigaction(kSignals[i], nullptr, &s.previous[i]);
      if (s.previous[i].sa_handler != SIG_IGN) ::sigaction(kSignals[i], &action, nullptr);
    }
  }
  s.session = QObject::connect(qApp, &QGuiApplication::commitDataRequest, [&s] { s.Fire(); });
}

OutsideCloseWatcher::~OutsideCloseWatcher() {
  State& s = *state_;
  QObject::disconnect(s.session);
  if (s.pipe_fds[0] < 0) return;
  for (size_t i = 0; i < std::size(kSignals); ++i) {
    if (s.previous[i].sa_handler != SIG_IGN) ::sigaction(kSignals[i], &s.previous[i], nullptr);
  }
  signal_pipe_write = -1;
  s.notifier.reset();
  ::close(s.pipe_fds[0]);
  ::close(s.pipe_fds[1]);
}

void CloseFromOutside(TForm& form) {
  form.CloseQuery(TCloseFrom::kOutside);
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->isModal() && window->isVisible()) window->close();
  if (QWidget* widget = QtWidget(form)) widget->close();
}

}  // namespace platform
