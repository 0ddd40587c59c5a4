#pragma once
// The edit and memo controls of the quest window, with the behaviour of
// classic Windows controls: one line of text in an edit (what the user
// inserts ends at its first line break), a typing limit that holds for what
// the user types or pastes but not for text the program puts in, a
// key-press hook that sees each typed character (1251, from the keyboard or
// an input method) and may discard it by setting it to 0, and memos whose
// lines are separated by CR LF and that pass Tab on to the next control.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <functional>
#include <string>

namespace taskgen {

class TEdit : public QLineEdit {
 public:
  explicit TEdit(QWidget* parent);

  // Most characters the user can type; 0 for no limit.
  void SetMaxLength(int limit);
  int MaxLength() const { return limit_; }

  // Runs for each typed character; setting the key to 0 discards it.
  std::function<void(char& key)> OnKeyPress;

  std::string Text() const;  // 1251
  void SetText(const std::string& text);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;

 private:
  int limit_ = 0;
};

// Runs a key-press hook for one typed character (in 1251; "?" when 1251
// has no such character); true when the hook let it pass.
bool PassesKeyPress(const std::function<void(char& key)>& hook, const QString& character);

// For a key event: true when it typed a character that the hook discarded
// (the event is then accepted and must go no further). Keys that produce no
// character (arrows, Delete) never reach the hook.
bool DiscardedByKeyPress(QKeyEvent* event, const std::function<void(char& key)>& hook);

class TMemo : public QPlainTextEdit {
 public:
  explicit TMemo(QWidget* parent);

  // The whole text, lines separated by CR LF (1251).
  std::string Text() const;
  void SetText(const std::string& text);
};

}  // namespace taskgen
