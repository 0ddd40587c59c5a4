#include "taskgen/window/edit_controls.h"

#include <algorithm>

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QValidator>

#include "platform/app/application.h"
#include "platform/qtui/qt_text.h"

namespace taskgen {
namespace {

qsizetype Characters(const QString& text) { return text.toUcs4().size(); }

// What the user may put into a single-line edit, judged against the last
// accepted text. The part the user inserted (typed, pasted, dropped) ends at
// its first line break, as in a classic single-line edit, so a field never
// holds more than one line. With a limit, an edit that makes the text longer
// than the limit is refused; text the program set (which is not validated)
// may already be longer, and shortening it is still allowed.
class EditRules : public QValidator {
 public:
  explicit EditRules(QLineEdit* edit) : QValidator(edit), accepted_(edit->text()) {
    connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) { accepted_ = text; });
  }
  State validate(QString& input, int& pos) const override {
    if (setting_) return Acceptable;
    CutInsertedLineBreak(input, pos);
    const qsizetype length = Characters(input);
    return limit_ <= 0 || length <= limit_ || length <= Characters(accepted_) ? Acceptable : Invalid;
  }
  void SetLimit(int limit) { limit_ = limit; }
  // While the program sets the text, anything is accepted.
  void SetByProgram(bool setting) { setting_ = setting; }

 private:
  // The inserted part ends at the cursor; what follows the cursor is the
  // old text's tail, and the old text's head comes before it.
  void CutInsertedLineBreak(QString& input, int& pos) const {
    const qsizetype suffix = std::clamp<qsizetype>(input.size() - pos, 0, accepted_.size());
    const qsizetype most = std::min<qsizetype>(accepted_.size() - suffix, pos);
    qsizetype prefix = 0;
    while (prefix < most && input[prefix] == accepted_[prefix]) ++prefix;
    const QString inserted = input.mid(prefix, pos - prefix);
    const qsizetype cut = inserted.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
    if (cut < 0) return;
    input = input.left(prefix) + inserted.left(cut) + input.right(suffix);
    pos = static_cast<int>(prefix + cut);
  }

  int limit_ = 0;
  bool setting_ = false;
  QString accepted_;
};

}  // namespace

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) { setValidator(new EditRules(this)); }

void TEdit::SetMaxLength(int limit) {
  limit_ = limit;
  static_cast<EditRules*>(const_cast<QValidator*>(validator()))->SetLimit(limit);
}

std::string TEdit::Text() const { return platform::FromQt(text()); }

void TEdit::SetText(const std::string& text) {
  auto* rules = static_cast<EditRules*>(const_cast<QValidator*>(validator()));
  rules->SetByProgram(true);
  setText(platform::ToQt(text));
  rules->SetByProgram(false);
}

bool PassesKeyPress(const std::function<void(char& key)>& hook, const QString& character) {
  const std::string typed = platform::FromQt(character);
  char key = typed.empty() ? '?' : typed.front();
  platform::RunHandler([&] { hook(key); });
  return key != 0;
}

bool DiscardedByKeyPress(QKeyEvent* event, const std::function<void(char& key)>& hook) {
  const bool typed = !event->text().isEmpty() && event->key() != Qt::Key_Delete;
  if (!hook || !typed || PassesKeyPress(hook, event->text())) return false;
  event->accept();
  return true;
}

void TEdit::keyPressEvent(QKeyEvent* event) {
  if (!DiscardedByKeyPress(event, OnKeyPress)) QLineEdit::keyPressEvent(event);
}

void TEdit::inputMethodEvent(QInputMethodEvent* event) {
  // Text an input method commits is typed text too: each character goes
  // through the key-press hook like a key.
  if (!OnKeyPress || event->commitString().isEmpty()) {
    QLineEdit::inputMethodEvent(event);
    return;
  }
  QString kept;
  for (char32_t cp : event->commitString().toUcs4()) {
    const QString character = QString::fromUcs4(&cp, 1);
    if (PassesKeyPress(OnKeyPress, character)) kept += character;
  }
  QInputMethodEvent filtered(event->preeditString(), event->attributes());
  filtered.setCommitString(kept, event->replacementStart(), event->replacementLength());
  QLineEdit::inputMethodEvent(&filtered);
  event->setAccepted(filtered.isAccepted());
}

TMemo::TMemo(QWidget* parent) : QPlainTextEdit(parent) {
  setTabChangesFocus(true);
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

std::string TMemo::Text() const {
  QString text = toPlainText();
  text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
  return platform::FromQt(text);
}

void TMemo::SetText(const std::string& text) {
  QString qt = platform::ToQt(text);
  qt.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  setPlainText(qt);
}

}  // namespace taskgen
