// libFuzzer target: the real Qt line edit of a TEdit (limit 5), offscreen,
// under a stream of texts the program sets, typing, selections, pastes,
// Backspace, Delete, undo and redo (the menu's and Ctrl+Z) and
// input-method commits. After every step of the user's: no half of a
// character beyond 16 bits, no line break more than before the step, and
// no text longer than the limit or than before the step; after every step,
// only characters code page 1251 has. Built by scripts/fuzz.sh.
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/controls/form.h"
#include "platform/controls/layout.h"
#include "platform/controls/standard_controls.h"
#include "platform/qtui/qt_face.h"
#include "platform/testing/qt_widgets.h"
#include "platform/text/cp1251.h"

namespace {

constexpr char32_t kAlphabet[] = {U'a', U'b', U'\r', U'\n', 0x1F600, 0x1F601, U'\x0416', U'1', 0xE9, 0x301};

struct Form : platform::TForm {
  platform::TEdit edit;
  Form() {
    platform::Lay({{&edit, "edit", this, 4, 4, 100, 21, nullptr, 5, 0}});
    SetClientSize(120, 40);
  }
};

struct World {
  World() {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char name[] = "fuzzer";
    static char* argv[] = {name, nullptr};
    app = new QApplication(argc, argv);
    face = new platform::QtFace;
    form = new Form;
    form->Show();
    line = static_cast<QLineEdit*>(platform::QtWidget(form->edit));
  }
  QApplication* app;
  platform::QtFace* face;
  Form* form;
  QLineEdit* line;
};

QString Piece(const uint8_t*& data, size_t& size, size_t most, bool cp1251_only) {
  QString text;
  if (size == 0) return text;
  size_t n = *data++ % (most + 1);
  --size;
  while (n-- > 0 && size > 0) {
    char32_t c = kAlphabet[*data++ % std::size(kAlphabet)];
    --size;
    if (cp1251_only && c > 0xFFFF) c = U'b';
    text += QString::fromUcs4(&c, 1);
  }
  return text;
}

size_t Breaks(const QString& text) { return text.count('\r') + text.count('\n'); }

bool HasHalf(const QString& text) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i].isHighSurrogate()) {
      if (i + 1 >= text.size() || !text[i + 1].isLowSurrogate()) return true;
      ++i;
    } else if (text[i].isLowSurrogate()) {
      return true;
    }
  }
  return false;
}

void Key(QWidget* w, int key, Qt::KeyboardModifiers mods, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, mods, text);
  QApplication::sendEvent(w, &press);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static World world;
  QLineEdit* line = world.line;
  world.form->edit.SetText("");
  qsizetype before = 0;
  size_t breaks = 0;
  while (size > 0) {
    const int op = *data++ % 10;
    --size;
    switch (op) {
      case 0: {  // the program sets a text (1251: nothing beyond 16 bits)
        const QString text = Piece(data, size, 9, true);
        world.form->edit.SetText(platform::Utf8ToCp1251(text.toStdString()));
        break;
      }
      case 1:
        Key(line, Qt::Key_unknown, Qt::NoModifier, Piece(data, size, 1, false));
        break;
      case 2: {
        if (size < 2) break;
        // On character boundaries, as the user's keys and mouse select.
        const std::u32string text = line->text().toStdU32String();
        const size_t from = data[0] % (text.size() + 1);
        const size_t to = std::min(text.size(), from + data[1] % 4);
        data += 2;
        size -= 2;
        const qsizetype a = QString::fromStdU32String(text.substr(0, from)).size();
        const qsizetype b = QString::fromStdU32String(text.substr(0, to)).size();
        if (data[-1] & 0x80) line->setSelection(static_cast<int>(b), static_cast<int>(a - b));
        else line->setSelection(static_cast<int>(a), static_cast<int>(b - a));
        break;
      }
      case 3:
        QApplication::clipboard()->setText(Piece(data, size, 6, false));
        line->paste();
        break;
      case 4: Key(line, Qt::Key_Backspace, Qt::NoModifier, QString()); break;
      case 5: Key(line, Qt::Key_Delete, Qt::NoModifier, QString()); break;
      case 6: line->undo(); break;
      case 7: line->redo(); break;
      case 8: {
        QInputMethodEvent commit(QString(), {});
        commit.setCommitString(Piece(data, size, 3, false));
        QApplication::sendEvent(line, &commit);
        break;
      }
      case 9: Key(line, Qt::Key_Z, Qt::ControlModifier, QString()); break;
    }
    const QString now = line->text();
    const qsizetype length = now.toUcs4().size();
    if (HasHalf(now)) std::abort();
    // What the field shows is what 1251 holds, whatever came in.
    if (platform::FitTo1251(now.toStdU32String()) != now.toStdU32String()) std::abort();
    if (op != 0 && Breaks(now) > breaks) std::abort();
    if (op != 0 && length > std::max<qsizetype>(5, before)) std::abort();
    before = length;
    breaks = Breaks(now);
  }
  return 0;
}
