#include "taskgen/window/edit_controls.h"

#include <QKeyEvent>
#include <QValidator>

#include "platform/app/application.h"
#include "platform/qtui/qt_text.h"

namespace taskgen {
namespace {

qsizetype Characters(const QString& text) { return text.toUcs4().size(); }

// Refuses an edit that makes the text longer than the limit. Text the
// program set (which is not validated) may already be longer; shortening it
// is still allowed. The edit is judged against the last accepted text.
class TypingLimit : public QValidator {
 public:
  TypingLimit(QLineEdit* edit, int limit) : QValidator(edit), limit_(limit) {
    accepted_ = Characters(edit->text());
    connect(edit, &QLineEdit::textChanged, this,
            [this](const QString& text) { accepted_ = Characters(text); });
  }
  State validate(QString& input, int&) const override {
    const qsizetype length = Characters(input);
    return setting_ || length <= limit_ || length <= accepted_ ? Acceptable : Invalid;
  }
  // While the program sets the text, any length is accepted.
  void SetByProgram(bool setting) { setting_ = setting; }

 private:
  int limit_;
  bool setting_ = false;
  qsizetype accepted_ = 0;
};

}  // namespace

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {}

void TEdit::SetMaxLength(int limit) {
  limit_ = limit;
  setValidator(limit > 0 ? new TypingLimit(this, limit) : nullptr);
}

std::string TEdit::Text() const { return platform::FromQt(text()); }

void TEdit::SetText(const std::string& text) {
  auto* limit = dynamic_cast<TypingLimit*>(const_cast<QValidator*>(validator()));
  if (limit) limit->SetByProgram(true);
  setText(platform::ToQt(text));
  if (limit) limit->SetByProgram(false);
}

void TEdit::keyPressEvent(QKeyEvent* event) {
  // Keys that produce no character (arrows, Delete) are not filtered.
  const bool typed = !event->text().isEmpty() && event->key() != Qt::Key_Delete;
  if (OnKeyPress && typed) {
    const std::string typed_text = platform::FromQt(event->text());
    char key = typed_text.empty() ? '?' : typed_text.front();
    platform::RunHandler([&] { OnKeyPress(key); });
    if (key == 0) {
      event->accept();
      return;
    }
  }
  QLineEdit::keyPressEvent(event);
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
