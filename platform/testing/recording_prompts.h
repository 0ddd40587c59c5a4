#pragma once
// Answers the modal windows in a test: records every message and error box,
// answers questions, file dialogs and the folder picker from queues the test
// fills (an empty queue answers No or cancels), and installs itself while it
// lives.
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/app/application.h"
#include "platform/app/prompts.h"

namespace platform::testing {

class RecordingPrompts : public Prompts {
 public:
  struct Shown {
    bool error;
    std::string caption;
    std::string text;  // 1251
  };

  RecordingPrompts() { Application().SetPrompts(this); }
  ~RecordingPrompts() override { Application().SetPrompts(nullptr); }

  void ShowMessage(const std::string& caption, const std::string& text) override {
    shown.push_back({false, caption, text});
    if (on_message) on_message(text);
  }
  void ShowError(const std::string& caption, const std::string& text) override {
    shown.push_back({true, caption, text});
  }
  bool Ask(const std::string& caption, const std::string& text) override {
    questions.push_back({false, caption, text});
    if (on_ask) on_ask(text);
    if (ask_answers.empty()) return false;
    const bool answer = ask_answers.front();
    ask_answers.pop_front();
    return answer;
  }
  std::vector<std::string> ChooseFiles(const FileDialogRequest& request) override {
    requests.push_back(request);
    if (file_answers.empty()) return {};
    auto answer = file_answers.front();
    file_answers.pop_front();
    return answer;
  }
  std::optional<std::string> ChooseFolder(const std::string& title) override {
    folder_titles.push_back(title);
    if (folder_answers.empty()) return std::nullopt;
    auto answer = folder_answers.front();
    folder_answers.pop_front();
    return answer;
  }

  // Texts of the message boxes (not the errors), in order.
  std::vector<std::string> Messages() const {
    std::vector<std::string> out;
    for (const auto& s : shown)
      if (!s.error) out.push_back(s.text);
    return out;
  }
  std::vector<std::string> Errors() const {
    std::vector<std::string> out;
    for (const auto& s : shown)
      if (s.error) out.push_back(s.text);
    return out;
  }

  std::vector<Shown> shown;
  std::vector<FileDialogRequest> requests;
  std::deque<std::vector<std::string>> file_answers;   // one entry per dialog shown
  std::vector<std::string> folder_titles;
  std::deque<std::optional<std::string>> folder_answers;
  std::function<void(const std::string&)> on_message;  // runs while a box is "open"
  std::vector<Shown> questions;         // the question boxes, in order
  std::deque<bool> ask_answers;         // true: Yes; one entry per question
  std::function<void(const std::string&)> on_ask;  // runs while a question is "open"
};

}  // namespace platform::testing
