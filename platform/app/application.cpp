#include "platform/app/application.h"

#include <cstdio>

#include "platform/errors/errors.h"
#include "platform/text/cp1251.h"

namespace platform {
namespace {

// Answers when no window system is set up: prints and cancels.
class StderrPrompts : public Prompts {
 public:
  void ShowMessage(const std::string& caption, const std::string& text) override {
    std::fprintf(stderr, "%s: %s\n", Cp1251ToUtf8(caption).c_str(), Cp1251ToUtf8(text).c_str());
  }
  void ShowError(const std::string& caption, const std::string& text) override {
    ShowMessage(caption, text);
  }
  bool Ask(const std::string& caption, const std::string& text) override {
    ShowMessage(caption, text);
    return false;
  }
  std::vector<std::string> ChooseFiles(const FileDialogRequest&) override { return {}; }
  std::optional<std::string> ChooseFolder(const std::string&) override { return std::nullopt; }
};

}  // namespace

TApplication& Application() {
  static TApplication app;
  return app;
}

Prompts& TApplication::GetPrompts() {
  static StderrPrompts fallback;
  return prompts_ ? *prompts_ : fallback;
}

void TApplication::ShowMessage(const std::string& text) {
  if (terminated_) return;
  GetPrompts().ShowMessage(title_, text);
}

bool TApplication::Ask(const std::string& text) {
  if (terminated_) return true;
  return GetPrompts().Ask(title_, text);
}

void TApplication::ShowException(const std::string& text) {
  if (terminated_) return;
  GetPrompts().ShowError(title_, WithFullStop(text));
}

std::string WithFullStop(std::string text) {
  // A path at the end (PathToText) counts with its own last character.
  size_t last = text.size();
  if (last > 1 && text[last - 1] == kPathEnd) --last;
  if (last > 0 && static_cast<unsigned char>(text[last - 1]) > '.') text += '.';
  return text;
}

void RunHandler(const std::function<void()>& handler) noexcept {
  try {
    try {
      handler();
    } catch (const Exception& e) {
      Application().ShowException(e.Message());
    } catch (const std::exception& e) {
      Application().ShowException(Utf8ToCp1251(e.what()));
    } catch (...) {
      Application().ShowException("");
    }
  } catch (...) {
    // The error display itself failed; nothing is left to tell the user.
  }
}

}  // namespace platform
