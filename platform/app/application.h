#pragma once
// The application object: title, message box, the error display for an
// error that escapes an event handler, processing of pending window
// messages, and the request to end the program.
#include <exception>
#include <functional>
#include <string>
#include <utility>

#include "platform/app/prompts.h"

namespace platform {

namespace testing {
struct ApplicationReset;
}  // namespace testing

class TApplication {
 public:
  const std::string& Title() const { return title_; }
  void SetTitle(std::string title) { title_ = std::move(title); }

  // Who answers the modal windows; without one, texts go to the standard
  // error stream and dialogs are cancelled.
  void SetPrompts(Prompts* prompts) { prompts_ = prompts; }
  Prompts& GetPrompts();

  // The message box with the title as caption. Once the program has been
  // asked to end, messages close by themselves without waiting.
  void ShowMessage(const std::string& text);

  // The question box with the title as caption: true for Yes. Once the
  // program has been asked to end, the answer is Yes without a box.
  bool Ask(const std::string& text);

  // The error box for an error that escapes a handler: the text, with a
  // full stop added when its last character sorts after ".".
  void ShowException(const std::string& text);

  // Handles every pending window message and returns when none is left.
  void SetProcessMessages(std::function<void()> handler) { process_ = std::move(handler); }
  void ProcessMessages() const {
    if (process_) process_();
  }

  // Set when the user asked to end the program while a handler was busy.
  void Terminate() { terminated_ = true; }
  bool Terminated() const { return terminated_; }

 private:
  // Tests put the object back as it starts (platform/testing/application_reset.h).
  friend struct testing::ApplicationReset;

  std::string title_;
  Prompts* prompts_ = nullptr;
  std::function<void()> process_;
  bool terminated_ = false;
};

// The one application object of the program.
TApplication& Application();

// The text of the error display: a full stop is added when the last
// character sorts after "." (a letter or a digit does).
std::string WithFullStop(std::string text);

// Runs an event handler so that no error escapes it: a platform error shows
// its text in the error display, any other error an empty text (or its own
// description for a standard exception).
void RunHandler(const std::function<void()>& handler) noexcept;

}  // namespace platform
