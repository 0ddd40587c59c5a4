#pragma once
// Requests to end the program that come from outside the window and cannot
// wait for an answer: the signals SIGTERM, SIGHUP and SIGINT (the session
// ends, the terminal goes, Ctrl+C) and the session manager's request to
// save before it ends. While a watcher lives, the first such request runs
// its handler on the GUI thread, as a window message would; a later one
// ends the program at once, as the signal does by default.
#include <functional>
#include <memory>

namespace platform {

class TForm;

class OutsideCloseWatcher {
 public:
  explicit OutsideCloseWatcher(std::function<void()> handler);
  ~OutsideCloseWatcher();
  OutsideCloseWatcher(const OutsideCloseWatcher&) = delete;
  OutsideCloseWatcher& operator=(const OutsideCloseWatcher&) = delete;

  struct State;

 private:
  std::unique_ptr<State> state_;
};

// Closes form as a request from outside does: the form is told and cannot
// refuse, the modal boxes open over it close as cancelled, then it closes.
void CloseFromOutside(TForm& form);

}  // namespace platform
