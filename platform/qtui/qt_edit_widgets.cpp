// The edit and the memo in the Qt face. Qt's line edit and plain text edit
// lack the classic rules; each insertion by the user is passed to the
// control, which says what stays (typing_rules.h), and each typed
// character, from the keyboard or an input method, goes through the
// control's key filter.
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QValidator>
#include <algorithm>

#include "platform/controls/standard_controls.h"
#include "platform/controls/typing_rules.h"
#include "platform/qtui/qt_native.h"

namespace platform {
namespace {

qsizetype Characters(const QString& text) { return text.toUcs4().size(); }

// Finds what the user inserted into a line edit, judged against the last
// accepted text, and keeps of it what the control allows. The inserted part
// ends at the cursor; what follows the cursor is the old text's tail, and
// the old text's head comes before it.
class InsertionRules : public QValidator {
 public:
  InsertionRules(QLineEdit* edit, const TCustomEdit& control)
      : QValidator(edit), control_(control), accepted_(edit->text()) {
    connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) { accepted_ = text; });
  }
  State validate(QString& input, int& pos) const override {
    if (setting_) return Acceptable;
    const qsizetype suffix = std::clamp<qsizetype>(input.size() - pos, 0, accepted_.size());
    const qsizetype most = std::min<qsizetype>(accepted_.size() - suffix, pos);
    qsizetype prefix = 0;
    while (prefix < most && input[prefix] == accepted_[prefix]) ++prefix;
    const QString inserted = input.mid(prefix, pos - prefix);
    if (inserted.isEmpty()) return Acceptable;
    const size_t staying = static_cast<size_t>(Characters(input.left(prefix)) + Characters(input.right(suffix)));
    const QString kept = QString::fromStdU32String(
        control_.Inserting(inserted.toStdU32String(), staying, static_cast<size_t>(Characters(accepted_))));
    if (kept.isEmpty() && staying == static_cast<size_t>(Characters(accepted_))) return Invalid;
    input = input.left(prefix) + kept + input.right(suffix);
    pos = static_cast<int>(prefix + kept.size());
    return Acceptable;
  }
  // While the program sets the text, anything is accepted.
  void SetByProgram(bool setting) { setting_ = setting; }

 private:
  const TCustomEdit& control_;
  bool setting_ = false;
  QString accepted_;
};

class EditWidget : public QLineEdit {
 public:
  EditWidget(TCustomEdit& control, QWidget* parent) : QLineEdit(parent), control_(control) {
    rules_ = new InsertionRules(this, control);
    setValidator(rules_);
  }
  void SetByProgram(const QString& text) {
    rules_->SetByProgram(true);
    setText(text);
    rules_->SetByProgram(false);
  }

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (!FilteredKeyPress(control_, event, [this](const QString& text) { insert(text); }))
      QLineEdit::keyPressEvent(event);
  }
  void inputMethodEvent(QInputMethodEvent* event) override {
    // Text an input method commits is typed text too.
    if (event->commitString().isEmpty()) {
      QLineEdit::inputMethodEvent(event);
      return;
    }
    std::u32string kept;
    for (char32_t character : event->commitString().toStdU32String()) kept += control_.KeyPressed(character);
    QInputMethodEvent filtered(event->preeditString(), event->attributes());
    filtered.setCommitString(QString::fromStdU32String(kept), event->replacementStart(),
                             event->replacementLength());
    QLineEdit::inputMethodEvent(&filtered);
    event->setAccepted(filtered.isAccepted());
  }

 private:
  TCustomEdit& control_;
  InsertionRules* rules_;
};

class EditNative : public QtNative {
 public:
  explicit EditNative(EditWidget* edit) : QtNative(edit), edit_(edit) {}
  void SetText(const std::string& text) override { edit_->SetByProgram(ToQt(text)); }
  std::string Text() const override { return FromQt(edit_->text()); }

 private:
  EditWidget* edit_;
};

class MemoWidget : public QPlainTextEdit {
 public:
  MemoWidget(TMemo& control, QWidget* parent) : QPlainTextEdit(parent), control_(control) {
    setTabChangesFocus(!control.WantTabs());
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  }

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (!FilteredKeyPress(control_, event, [this](const QString& text) { insertPlainText(text); }))
      QPlainTextEdit::keyPressEvent(event);
  }

 private:
  TMemo& control_;
};

class MemoNative : public QtNative {
 public:
  explicit MemoNative(MemoWidget* memo) : QtNative(memo), memo_(memo) {}
  void SetText(const std::string& text) override {
    QString qt = ToQt(text);
    qt.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    memo_->setPlainText(qt);
  }
  std::string Text() const override { return WithCrLf(FromQt(memo_->toPlainText())); }

 private:
  MemoWidget* memo_;
};

}  // namespace

std::unique_ptr<NativeControl> MakeEditNative(TControl& control) {
  QWidget* parent = ParentWidget(control);
  if (static_cast<TCustomEdit&>(control).MultiLine())
    return std::make_unique<MemoNative>(new MemoWidget(static_cast<TMemo&>(control), parent));
  return std::make_unique<EditNative>(new EditWidget(static_cast<TCustomEdit&>(control), parent));
}

}  // namespace platform
