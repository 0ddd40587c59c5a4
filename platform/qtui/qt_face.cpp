#include "platform/qtui/qt_face.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEventLoop>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QStyledItemDelegate>
#include <QTimer>

#include "platform/app/application.h"
#include "platform/canvas/font_engine.h"
#include "platform/controls/custom_control.h"
#include "platform/controls/form.h"
#include "platform/controls/native_maker.h"
#include "platform/controls/placement.h"
#include "platform/controls/standard_controls.h"
#include "platform/qtui/qt_font_engine.h"
#include "platform/qtui/qt_native.h"
#include "platform/qtui/qt_outside_close.h"

namespace platform {

QWidget* QtWidget(const TControl& control) {
  auto* native = dynamic_cast<QtNative*>(control.Native());
  return native ? native->Widget() : nullptr;
}

QWidget* ParentWidget(const TControl& control) {
  return control.Parent() ? QtWidget(*control.Parent()) : nullptr;
}

bool FilteredKeyPress(TWinControl& control, QKeyEvent* event,
                      const std::function<void(const QString&)>& insert) {
  if (event->text().isEmpty() || event->key() == Qt::Key_Delete) return false;
  const std::u32string typed = event->text().toStdU32String();
  std::u32string kept;
  for (char32_t character : typed) kept += control.KeyPressed(character);
  if (kept == typed) return false;
  if (!kept.empty() && insert) insert(QString::fromStdU32String(kept));
  event->accept();
  return true;
}

namespace {

std::vector<std::string> DroppedPaths(const QMimeData* data) {
  std::vector<std::string> paths;
  if (!data || !data->hasUrls()) return paths;
  for (const QUrl& url : data->urls())
    if (url.isLocalFile()) paths.push_back(PathFromQt(url.toLocalFile()));
  return paths;
}

class FormWidget : public QWidget {
 public:
  explicit FormWidget(TForm& form)
      : QWidget(nullptr, form.BorderStyle() == bsSingleFixed
                             ? Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                                   Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                   Qt::WindowCloseButtonHint
                             : Qt::Window),
        form_(form) {
    SetBackground(*this, form.Color());
    if (form.OnDropFiles) {
      setAcceptDrops(true);
      // Files dropped on a control (an edit would take their names as
      // text) are the form's too.
      qApp->installEventFilter(this);
    }
  }

  // The program closes the form from outside (its own Close, the end of
  // the session): the form cannot refuse.
  void CloseFromOutside() {
    outside_ = true;
    close();
    outside_ = false;
  }

 protected:
  void showEvent(QShowEvent* event) override {
    if (!shown_ && !event->spontaneous()) {
      shown_ = true;
      Place();
      form_.AboutToShow();
    }
    QWidget::showEvent(event);
  }
  // The first place of the window, from its outer rectangle and the work
  // area of its screen (placement.h).
  void Place() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    // QRect's right and bottom are the last pixel; a TRect's are past it.
    const QRect outer = frameGeometry(), work = screen->availableGeometry();
    const TRect place =
        FirstShowPlace(form_.Position(), {outer.left(), outer.top(), outer.right() + 1, outer.bottom() + 1},
                       {work.left(), work.top(), work.right() + 1, work.bottom() + 1});
    if (place.Left != outer.left() || place.Top != outer.top()) move(place.Left, place.Top);
  }
  void closeEvent(QCloseEvent* event) override {
    if (!form_.CloseQuery(outside_ ? TCloseFrom::kOutside : TCloseFrom::kUser)) {
      event->ignore();
      return;
    }
    form_.Closed();
    event->accept();
  }
  // Reached only by characters typed while no control has the focus.
  void keyPressEvent(QKeyEvent* event) override {
    if (!FilteredKeyPress(form_, event, nullptr)) QWidget::keyPressEvent(event);
  }
  // Files from a file manager: local files only; what they are is the
  // form's to judge.
  void dragEnterEvent(QDragEnterEvent* event) override {
    if (!DroppedPaths(event->mimeData()).empty()) event->acceptProposedAction();
  }
  void dragMoveEvent(QDragMoveEvent* event) override {
    if (!DroppedPaths(event->mimeData()).empty()) event->acceptProposedAction();
  }
  void dropEvent(QDropEvent* event) override {
    const std::vector<std::string> paths = DroppedPaths(event->mimeData());
    if (paths.empty()) return;
    event->acceptProposedAction();
    form_.FilesDropped(paths);
  }
  bool eventFilter(QObject* target, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) return false;
    auto* widget = qobject_cast<QWidget*>(target);
    if (!widget || widget == this || widget->window() != this) return false;
    auto* drop = static_cast<QDropEvent*>(event);
    if (DroppedPaths(drop->mimeData()).empty()) return false;
    if (type == QEvent::Drop)
      dropEvent(drop);
    else
      drop->acceptProposedAction();
    return true;
  }

 private:
  TForm& form_;
  bool shown_ = false;
  bool outside_ = false;
};

class FormNative : public QtNative {
 public:
  explicit FormNative(TForm& form) : QtNative(new FormWidget(form)), form_(form) {}
  void SetBounds(int left, int top, int, int) override {
    // The classic outer size less its frame and caption is the client size.
    if (form_.BorderStyle() == bsSingleFixed)
      Widget()->setFixedSize(form_.ClientWidth(), form_.ClientHeight());
    else
      Widget()->resize(form_.ClientWidth(), form_.ClientHeight());
    if (form_.Position() == poDesigned) Widget()->move(left, top);
  }
  void SetText(const std::string& text) override { Widget()->setWindowTitle(ToQt(text)); }
  std::string Text() const override { return FromQt(Widget()->windowTitle()); }
  void Close() override {
    auto* widget = static_cast<FormWidget*>(Widget());
    QMetaObject::invokeMethod(widget, [widget] { widget->CloseFromOutside(); }, Qt::QueuedConnection);
  }

 private:
  TForm& form_;
};

class ButtonNative : public QtNative {
 public:
  ButtonNative(TControl& control, QAbstractButton* button) : QtNative(button), button_(button) {
    QObject::connect(button, &QAbstractButton::clicked, button, [&control] { control.Click(); });
  }
  void SetText(const std::string& text) override { button_->setText(ToQt(text)); }
  std::string Text() const override { return FromQt(button_->text()); }
  void SetChecked(bool checked) override { button_->setChecked(checked); }
  bool Checked() const override { return button_->isChecked(); }

 private:
  QAbstractButton* button_;
};

class LabelNative : public QtNative {
 public:
  LabelNative(TLabel& label, QWidget* parent) : QtNative(new QLabel(parent)), label_(label) {}
  void SetBounds(int left, int top, int width, int height) override {
    if (label_.AutoSize()) {
      Widget()->move(left, top);
      Widget()->adjustSize();
    } else {
      QtNative::SetBounds(left, top, width, height);
    }
  }
  void SetText(const std::string& text) override {
    static_cast<QLabel*>(Widget())->setText(ToQt(text));
    if (label_.AutoSize()) Widget()->adjustSize();
  }

 private:
  TLabel& label_;
};

class GroupNative : public QtNative {
 public:
  explicit GroupNative(QWidget* parent) : QtNative(new QGroupBox(parent)) {}
  void SetText(const std::string& text) override { static_cast<QGroupBox*>(Widget())->setTitle(ToQt(text)); }
};

// Items of a fixed height, as the classic lists draw them.
class FixedItemHeight : public QStyledItemDelegate {
 public:
  FixedItemHeight(QObject* parent, int height) : QStyledItemDelegate(parent), height_(height) {}
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return {QStyledItemDelegate::sizeHint(option, index).width(), height_};
  }

 private:
  int height_;
};

class ComboNative : public QtNative {
 public:
  ComboNative(TComboBox& box, QWidget* parent) : QtNative(new QComboBox(parent)) {
    Box()->setEditable(false);  // pick only
    Box()->setItemDelegate(new FixedItemHeight(Box(), box.ItemHeight()));
    Box()->setMaxVisibleItems(box.DropDownCount());
  }
  void SetItems(const std::vector<std::string>& items) override {
    Box()->clear();
    for (const std::string& item : items) Box()->addItem(ToQt(item));
    Box()->setCurrentIndex(-1);
  }
  void SetItemIndex(int index) override { Box()->setCurrentIndex(index); }
  int ItemIndex() const override { return Box()->currentIndex(); }

 private:
  QComboBox* Box() const { return static_cast<QComboBox*>(Widget()); }
};

// A list widget whose Delete key goes to the control's OnKeyDown first.
class ListWidget : public QListWidget {
 public:
  ListWidget(TListBox& list, QWidget* parent) : QListWidget(parent), list_(list) {}

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() == Qt::Key_Delete && list_.KeyDown(kKeyDelete)) {
      event->accept();
      return;
    }
    QListWidget::keyPressEvent(event);
  }

 private:
  TListBox& list_;
};

class ListNative : public QtNative {
 public:
  ListNative(TListBox& list, QWidget* parent) : QtNative(new ListWidget(list, parent)), list_(list) {
    List()->setSelectionMode(list.MultiSelect() ? QAbstractItemView::ExtendedSelection
                                                : QAbstractItemView::SingleSelection);
    List()->setUniformItemSizes(true);
  }
  void SetItems(const std::vector<std::string>& items) override {
    List()->clear();
    for (const std::string& text : items) {
      auto* item = new QListWidgetItem(list_.ItemsArePaths() ? PathToQt(text) : ToQt(text), List());
      item->setSizeHint(QSize(List()->fontMetrics().horizontalAdvance(item->text()) + 4, list_.ItemHeight()));
    }
  }
  void DeleteItem(int index) override { delete List()->takeItem(index); }
  void SetSelected(int index, bool selected) override { List()->item(index)->setSelected(selected); }
  bool Selected(int index) const override { return List()->item(index)->isSelected(); }

 private:
  QListWidget* List() const { return static_cast<QListWidget*>(Widget()); }
  TListBox& list_;
};

QFrame* MakeBevel(const TBevel& bevel, QWidget* parent) {
  auto* frame = new QFrame(parent);
  frame->setFrameStyle(bevel.Style() == bsRaised ? QFrame::Panel | QFrame::Raised
                                                 : QFrame::Box | QFrame::Sunken);
  return frame;
}

}  // namespace

QtFace::QtFace() { SetFace(this); }

QtFace::~QtFace() {
  if (CurrentFace() == this) SetFace(nullptr);
}

const TFontEngine& QtFace::FontEngine() const { return TQtFontEngine::Instance(); }

namespace {

// Qt's widget for each kind of control, below the parent's widget.
class QtMaker : public NativeMaker {
 public:
  explicit QtMaker(QWidget* parent) : parent_(parent) {}
  std::unique_ptr<NativeControl> Form(TForm& form) override { return std::make_unique<FormNative>(form); }
  std::unique_ptr<NativeControl> Button(TButton& button) override {
    return std::make_unique<ButtonNative>(button, new QPushButton(parent_));
  }
  std::unique_ptr<NativeControl> CheckBox(TCheckBox& check) override {
    return std::make_unique<ButtonNative>(check, new QCheckBox(parent_));
  }
  std::unique_ptr<NativeControl> Label(TLabel& label) override {
    return std::make_unique<LabelNative>(label, parent_);
  }
  std::unique_ptr<NativeControl> GroupBox(TGroupBox&) override { return std::make_unique<GroupNative>(parent_); }
  std::unique_ptr<NativeControl> Bevel(TBevel& bevel) override {
    return std::make_unique<QtNative>(MakeBevel(bevel, parent_));
  }
  std::unique_ptr<NativeControl> ComboBox(TComboBox& combo) override {
    return std::make_unique<ComboNative>(combo, parent_);
  }
  std::unique_ptr<NativeControl> ListBox(TListBox& list) override {
    return std::make_unique<ListNative>(list, parent_);
  }
  std::unique_ptr<NativeControl> Edit(TEdit& edit) override { return MakeEditNative(edit); }
  std::unique_ptr<NativeControl> Memo(TMemo& memo) override { return MakeMemoNative(memo); }
  std::unique_ptr<NativeControl> Custom(TCustomControl& custom) override { return MakeCustomNative(custom); }

 private:
  QWidget* parent_;
};

}  // namespace

std::unique_ptr<NativeControl> QtFace::CreateNative(TControl& control) {
  QtMaker maker(ParentWidget(control));
  std::unique_ptr<NativeControl> native = control.MakeNative(maker);
  // Every native control of this face is a widget (QtMaker).
  QWidget* widget = static_cast<QtNative*>(native.get())->Widget();
  widget->setObjectName(QString::fromStdString(control.Name()));
  if (!control.TakesFocus()) widget->setFocusPolicy(Qt::NoFocus);
  return native;
}

void QtFace::SetTabChain(const std::vector<TWinControl*>& chain) {
  for (size_t i = 0; i + 1 < chain.size(); ++i)
    QWidget::setTabOrder(QtWidget(*chain[i]), QtWidget(*chain[i + 1]));
}

void QtFace::Run(TForm& main) {
  // A request to end from outside (a signal, the session's end) closes the
  // main form as another program's close would.
  OutsideCloseWatcher outside([&main] { CloseFromOutside(main); });
  main.Show();
  QApplication::exec();
}

void QtFace::ProcessMessages() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

void QtFace::Post(std::function<void()> task) { QTimer::singleShot(0, qApp, std::move(task)); }

}  // namespace platform
