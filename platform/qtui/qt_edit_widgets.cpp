// The edit and the memo in the Qt face. Qt's line edit and plain text edit
// lack the classic rules; each insertion by the user is passed to the
// control, which says what stays (typing_rules.h: the typing limit in
// characters, one line, the text as code page 1251 holds it), and each
// typed character, from the keyboard or an input method, goes through the
// control's key filter.
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QValidator>
#include <algorithm>

#include "platform/controls/standard_controls.h"
#include "platform/controls/typing_rules.h"
#include "platform/qtui/qt_native.h"

namespace platform {
namespace {

// The whole characters of a text. Half of a pair, which Qt's undo and redo
// can leave behind when Delete follows them, is left out, so the character
// goes whole.
std::u32string WholeCharacters(const QString& text) {
  std::u32string out;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
      out += QChar::surrogateToUcs4(c, text[i + 1]);
      ++i;
    } else if (!c.isSurrogate()) {
      out += c.unicode();
    }
  }
  return out;
}

size_t Characters(const QString& text) { return WholeCharacters(text).size(); }

// Finds what the user inserted into a line edit, judged against the last
// accepted text and the selection before the edit, and keeps of it what the
// control allows. The comparison is made on characters, so a character
// beyond 16 bits is never split into halves. Every edit is set right in
// place, none is refused: Qt takes a refused edit back only when the text
// before it was accepted, and its undo and redo never do, so a refusal
// there would leave the field open to any later insertion.
class InsertionRules : public QValidator {
 public:
  InsertionRules(QLineEdit* edit, const TCustomEdit& control)
      : QValidator(edit), control_(control), edit_(edit), accepted_(WholeCharacters(edit->text())) {
    connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) { accepted_ = WholeCharacters(text); });
    // Qt reports the cursor and the selection after each edit has been
    // judged, so at the next one they are those before it.
    connect(edit, &QLineEdit::cursorPositionChanged, this, [this] { NoteSelection(); });
    connect(edit, &QLineEdit::selectionChanged, this, [this] { NoteSelection(); });
  }
  // Around an input method's commit: Qt removes the selection before it
  // puts the committed text in and reports that before the edit is judged,
  // so the selection is noted first and held until the edit is done.
  // Otherwise a commit that begins with the character it replaces would
  // count as keeping that character.
  void BeginCommit() {
    NoteSelection();
    committing_ = true;
  }
  void EndCommit() {
    committing_ = false;
    NoteSelection();
  }
  State validate(QString& input, int& pos) const override {
    if (setting_) return Acceptable;
    const std::u32string after = WholeCharacters(input);
    const size_t cursor = Characters(input.left(std::clamp<int>(pos, 0, static_cast<int>(input.size()))));
    const TextChange change = FindChange(accepted_, after, cursor, selection_start_, selection_end_);
    const std::u32string_view inserted =
        std::u32string_view(after).substr(change.head, after.size() - change.tail - change.head);
    const std::u32string kept = control_.Inserting(inserted, change.head + change.tail, accepted_.size());
    const bool halves = QString::fromStdU32String(after).size() != input.size();
    if (kept == inserted && !halves) return Acceptable;
    const std::u32string head = after.substr(0, change.head) + kept;
    input = QString::fromStdU32String(head + after.substr(after.size() - change.tail));
    pos = static_cast<int>(QString::fromStdU32String(head).size());
    return Acceptable;
  }
  // While the program sets the text, anything is accepted.
  void SetByProgram(bool setting) { setting_ = setting; }

 private:
  void NoteSelection() {
    if (committing_) return;
    const QString text = edit_->text();
    if (edit_->hasSelectedText()) {
      selection_start_ = Characters(text.left(edit_->selectionStart()));
      selection_end_ = Characters(text.left(edit_->selectionEnd()));
    } else {
      selection_start_ = selection_end_ = Characters(text.left(edit_->cursorPosition()));
    }
  }

  const TCustomEdit& control_;
  QLineEdit* edit_;
  bool setting_ = false;
  bool committing_ = false;
  std::u32string accepted_;
  size_t selection_start_ = 0, selection_end_ = 0;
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
    rules_->BeginCommit();
    QLineEdit::inputMethodEvent(&filtered);
    rules_->EndCommit();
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

// Qt's plain text edit has no validator: the memo's rules are asked where
// text comes in, which is typing (a key or an input method) and
// inserting a clipboard's or a drag's text. Undo and redo bring back only
// text the memo held. The control counts a line break as the two
// characters CR LF of the memo's text; the widget holds one.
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
    if (FilteredKeyPress(control_, event, [this](const QString& text) { InsertByRules(text); })) return;
    const QString typed = event->text();
    if (Inserts(typed) && Kept(typed) != LinesWithCrLf(typed)) {
      InsertByRules(typed);
      event->accept();
      return;
    }
    QPlainTextEdit::keyPressEvent(event);
  }
  void inputMethodEvent(QInputMethodEvent* event) override {
    // Text an input method commits is typed text too.
    if (event->commitString().isEmpty()) {
      QPlainTextEdit::inputMethodEvent(event);
      return;
    }
    QString filtered_text;
    for (char32_t character : event->commitString().toStdU32String())
      filtered_text += QString::fromStdU32String(control_.KeyPressed(character));
    QInputMethodEvent filtered(event->preeditString(), event->attributes());
    filtered.setCommitString(ForWidget(Kept(filtered_text)), event->replacementStart(), event->replacementLength());
    QPlainTextEdit::inputMethodEvent(&filtered);
    event->setAccepted(filtered.isAccepted());
  }
  void insertFromMimeData(const QMimeData* source) override {
    if (source && source->hasText()) {
      InsertByRules(source->text());
      return;
    }
    QPlainTextEdit::insertFromMimeData(source);
  }

 private:
  // A key's text that goes into the memo (control keys such as Backspace
  // or Ctrl+V are the widget's to handle; Enter makes a line break).
  static bool Inserts(const QString& typed) {
    if (typed.isEmpty()) return false;
    return std::none_of(typed.begin(), typed.end(),
                        [](QChar c) { return (c.unicode() < 32 && c != u'\r') || c.unicode() == 0x7F; });
  }
  // A text's characters with every line break as CR LF, as the control
  // counts them.
  static std::u32string LinesWithCrLf(const QString& text) {
    QString lines = text;
    lines.replace(QChar::ParagraphSeparator, u'\n');
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    lines.replace(u'\n', QStringLiteral("\r\n"));
    return WholeCharacters(lines);
  }
  static QString ForWidget(const std::u32string& text) {
    return QString::fromStdU32String(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  }
  // What the memo keeps of inserted in place of its selection.
  std::u32string Kept(const QString& inserted) const {
    const size_t before = LinesWithCrLf(toPlainText()).size();
    const size_t selected = LinesWithCrLf(textCursor().selectedText()).size();
    return control_.Inserting(WholeCharacters(inserted), before - std::min(selected, before), before);
  }
  // Puts what the rules keep in place of the selection, as the line edit
  // does (kept to nothing, the selection still goes).
  void InsertByRules(const QString& inserted) {
    const std::u32string kept = Kept(inserted);
    if (!kept.empty() || textCursor().hasSelection()) insertPlainText(ForWidget(kept));
  }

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

std::unique_ptr<NativeControl> MakeEditNative(TEdit& edit) {
  return std::make_unique<EditNative>(new EditWidget(edit, ParentWidget(edit)));
}

std::unique_ptr<NativeControl> MakeMemoNative(TMemo& memo) {
  return std::make_unique<MemoNative>(new MemoWidget(memo, ParentWidget(memo)));
}

}  // namespace platform
