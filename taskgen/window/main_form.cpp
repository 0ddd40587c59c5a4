#include "taskgen/window/main_form.h"

#include <QKeyEvent>
#include <QShowEvent>
#include <QStyledItemDelegate>

#include "platform/app/application.h"
#include "platform/file_io/file_access.h"
#include "platform/file_io/program_folder.h"
#include "platform/qtui/qt_text.h"
#include "platform/text/cp1251.h"
#include "taskgen/logic/game_files.h"
#include "taskgen/logic/key_filters.h"
#include "taskgen/logic/project_file.h"

namespace taskgen {

TForm1* Form1 = nullptr;

namespace {

QString Caption(const char* utf8) { return QString::fromUtf8(utf8); }

template <typename T>
T* Place(T* control, const char* name, int left, int top, int width, int height) {
  control->setObjectName(QString::fromLatin1(name));
  control->setGeometry(left, top, width, height);
  return control;
}

QLabel* MakeLabel(QWidget* parent, const char* name, int left, int top, const char* caption) {
  auto* label = new QLabel(Caption(caption), parent);
  label->setObjectName(QString::fromLatin1(name));
  label->move(left, top);
  label->adjustSize();
  return label;
}

TEdit* MakeEdit(QWidget* parent, const char* name, int left, int top, int width, int limit) {
  auto* edit = Place(new TEdit(parent), name, left, top, width, 21);
  edit->SetMaxLength(limit);
  return edit;
}

QPushButton* MakeButton(QWidget* parent, const char* name, int left, int top, int width,
                        const char* caption) {
  return Place(new QPushButton(Caption(caption), parent), name, left, top, width,
               width == 97 ? 25 : 23);
}

// Drop-down items of a fixed height, as the classic list draws them.
class FixedItemHeight : public QStyledItemDelegate {
 public:
  FixedItemHeight(QObject* parent, int height) : QStyledItemDelegate(parent), height_(height) {}
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return {QStyledItemDelegate::sizeHint(option, index).width(), height_};
  }

 private:
  int height_;
};

QComboBox* MakeDropDown(QWidget* parent, const char* name, int left, int top) {
  auto* box = Place(new QComboBox(parent), name, left, top, 209, 21);
  box->setEditable(false);  // pick only
  box->setItemDelegate(new FixedItemHeight(box, 13));
  return box;
}

void FillDropDown(QComboBox* box, const std::vector<std::string>& names) {
  box->clear();
  for (const std::string& name : names) box->addItem(platform::ToQt(name));
  box->setCurrentIndex(-1);
}

void SelectPosition(QComboBox* box, int position) {
  box->setCurrentIndex(position >= 0 && position < box->count() ? position : -1);
}

}  // namespace

TForm1::TForm1() {
  Form1 = this;
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(platform::ToQt(platform::Application().Title()));
  // MS Sans Serif where it exists; otherwise a condensed face whose width
  // comes close to it, so the designed labels fit beside their fields.
  QFont font;
  font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans Condensed"),
                    QStringLiteral("DejaVu Sans")});
  font.setPixelSize(11);
  setFont(font);
  setAutoFillBackground(true);
  QPalette colours = palette();
  colours.setColor(QPalette::Window, colours.color(QPalette::Button));
  setPalette(colours);
  // Outer size 550 x 649 with a classic sizable frame (4 pixels each side)
  // and a 19-pixel caption.
  resize(542, 622);
  move(192, 107);

  CreateControls();
  SetTabOrder();

  const std::string filter = platform::Utf8ToCp1251("Файлы сохраненых квестов|*.qti|Все файлы|*.*");
  SaveDialog1.Title = platform::Utf8ToCp1251("Сохранить квест");
  SaveDialog1.Filter = filter;
  SaveDialog1.DefaultExt = "qti";
  OpenDialog1.Title = platform::Utf8ToCp1251("Загрузить файл квеста");
  OpenDialog1.Filter = filter;
  OpenDialog1.DefaultExt = "qti";
}

TForm1::~TForm1() {
  if (Form1 == this) Form1 = nullptr;
}

void TForm1::CreateControls() {
  Bevel2 = Place(new QFrame(this), "Bevel2", 6, 6, 421, 611);
  Bevel2->setFrameStyle(QFrame::Panel | QFrame::Raised);
  Bevel1 = Place(new QFrame(this), "Bevel1", 8, 8, 417, 607);
  Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);

  Label2 = MakeLabel(this, "Label2", 16, 18, "Идентификатор");
  Edit1 = MakeEdit(this, "Edit1", 136, 16, 209, 50);
  Label1 = MakeLabel(this, "Label1", 16, 45, "Тип квеста:");
  ComboBox1 = MakeDropDown(this, "ComboBox1", 136, 40);
  for (const char* item : {"уничтожить лагерь [eliminate_lager]", "защитить лагерь [defend_lager]",
                           "убить сталкера [kill_stalker] ", "найти артефакт [artefact]",
                           "найти часть монстра [monster_part]", "найти предмет [find_item]"})
    ComboBox1->addItem(Caption(item));
  ComboBox1->setCurrentIndex(-1);
  Label3 = MakeLabel(this, "Label3", 16, 69, "Выдает:");
  ComboBox2 = MakeDropDown(this, "ComboBox2", 136, 64);
  Button1 = MakeButton(this, "Button1", 349, 63, 69, "Добавить");
  Button1->setToolTip(Caption("Добавить чувака выдающего квесты"));
  Button1->hide();
  Label4 = MakeLabel(this, "Label4", 16, 93, "Идентификатор цели:");
  target = MakeEdit(this, "target", 136, 88, 281, 50);
  Label9 = MakeLabel(this, "Label9", 16, 115, "Условия активицации:");
  init_condition = MakeEdit(this, "init_condition", 136, 112, 281, 0);
  Label10 = MakeLabel(this, "Label10", 16, 140, "condlist");
  condlist = MakeEdit(this, "condlist", 136, 136, 281, 0);
  Label7 = MakeLabel(this, "Label7", 16, 162, "Время для выполнения задания:");
  time = MakeEdit(this, "time", 192, 160, 153, 8);
  Label8 = MakeLabel(this, "Label8", 16, 187, "Приоритет задания:");
  prior = MakeEdit(this, "prior", 192, 184, 153, 4);
  Label15 = MakeLabel(this, "Label15", 16, 211, "Краткое название квеста:");
  text_name = MakeEdit(this, "text_name", 192, 208, 225, 0);
  Label5 = MakeLabel(this, "Label5", 16, 232, "Описание задания в диалоге:");
  text = Place(new TMemo(this), "text", 16, 248, 401, 121);
  Label6 = MakeLabel(this, "Label6", 16, 376, "Описание задания в PDA");
  description = Place(new TMemo(this), "description", 16, 392, 401, 121);

  GroupBox1 = Place(new QGroupBox(Caption("Призы за выполнение задания"), this), "GroupBox1", 16,
                    520, 401, 89);
  Label11 = MakeLabel(GroupBox1, "Label11", 8, 18, "Деньги:");
  reward_money = MakeEdit(GroupBox1, "reward_money", 53, 16, 84, 8);
  Label12 = MakeLabel(GroupBox1, "Label12", 152, 18, "Репутация:");
  reward_reputation = MakeEdit(GroupBox1, "reward_reputation", 210, 16, 63, 5);
  Label13 = MakeLabel(GroupBox1, "Label13", 296, 18, "Ранг:");
  reward_rank = MakeEdit(GroupBox1, "reward_rank", 325, 16, 63, 5);
  Label14 = MakeLabel(GroupBox1, "Label14", 8, 40, "Перечень предметов:");
  reward_item = MakeEdit(GroupBox1, "reward_item", 8, 56, 385, 0);

  Button6 = MakeButton(this, "Button6", 440, 24, 97, "Очистить");
  Button3 = MakeButton(this, "Button3", 440, 56, 97, "Загрузить");
  Button2 = MakeButton(this, "Button2", 440, 88, 97, "Сохранить");
  Button4 = MakeButton(this, "Button4", 440, 168, 97, "Создать");
  Button5 = MakeButton(this, "Button5", 440, 200, 97, "Внедрить");
  Button5->hide();

  for (TEdit* field : {time, prior, reward_money})
    field->OnKeyPress = [this](char& key) { FormKeyPress(key); };
  for (TEdit* field : {reward_reputation, reward_rank})
    field->OnKeyPress = [this](char& key) { reward_reputationKeyPress(key); };

  connect(Button6, &QPushButton::clicked, this, [this] { platform::RunHandler([this] { Button6Click(); }); });
  connect(Button3, &QPushButton::clicked, this, [this] { platform::RunHandler([this] { Button3Click(); }); });
  connect(Button2, &QPushButton::clicked, this, [this] { platform::RunHandler([this] { Button2Click(); }); });
  connect(Button4, &QPushButton::clicked, this, [this] { platform::RunHandler([this] { Button4Click(); }); });
}

void TForm1::SetTabOrder() {
  // Tab positions: Edit1 0, ComboBox1 1, ComboBox2 2, Button1 3, target 4,
  // text 5, description 6, time 7, prior 8, init_condition 9, condlist 10,
  // GroupBox1 11 (its fields in their own order), Button2 12, Button3 13,
  // Button4 14, Button5 15, Button6 16, text_name 17.
  QWidget* order[] = {Edit1,        ComboBox1,         ComboBox2,   Button1,     target,
                      text,         description,       time,        prior,       init_condition,
                      condlist,     reward_money,      reward_reputation, reward_rank, reward_item,
                      Button2,      Button3,           Button4,     Button5,     Button6,
                      text_name};
  for (size_t i = 0; i + 1 < std::size(order); ++i) QWidget::setTabOrder(order[i], order[i + 1]);
}

std::string TForm1::ProjectFolder() const { return platform::ProgramFolder() + "project/"; }

void TForm1::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (shown_) return;
  shown_ = true;
  platform::RunHandler([this] { FormShow(); });
}

void TForm1::keyPressEvent(QKeyEvent* event) {
  // Reached only by characters typed while no control has the focus.
  if (!DiscardedByKeyPress(event, [this](char& key) { FormKeyPress(key); }))
    QWidget::keyPressEvent(event);
}

void TForm1::FormShow() {
  LoadVocabulary(platform::ProgramFolder(), vocabulary_);
  FillDropDown(ComboBox2, vocabulary_.ParentNames);
  FillDropDown(ComboBox1, vocabulary_.TypeNames);
}

void TForm1::FormKeyPress(char& key) {
  if (!PassesDigitsFilter(key)) key = 0;
}

void TForm1::reward_reputationKeyPress(char& key) {
  if (!PassesDigitsAndMinusFilter(key)) key = 0;
}

void TForm1::Button6Click() {
  Edit1->clear();
  target->clear();
  init_condition->clear();
  condlist->clear();
  time->clear();
  prior->clear();
  text->clear();
  description->clear();
  reward_money->SetText("0");
  reward_reputation->SetText("0");
  reward_rank->SetText("0");
  reward_item->clear();
  text_name->clear();
  ComboBox1->setCurrentIndex(-1);
  ComboBox2->setCurrentIndex(-1);
}

void TForm1::Button4Click() {
  const QuestRecord quest = GatherQuest();
  if (ValidateQuest(quest)) {
    // Nothing is generated for an incomplete quest.
    platform::Application().ShowMessage(platform::Utf8ToCp1251("Ошибка: Введены не все данные!"));
    return;
  }
  GenerateGameFiles(quest, vocabulary_, platform::ProgramFolder());
}

void TForm1::Button2Click() {
  if (SaveDialog1.InitialDir.empty()) SaveDialog1.InitialDir = ProjectFolder();
  if (!SaveDialog1.Execute()) return;
  SaveQuestProject(SaveDialog1.FileName, GatherQuest(), vocabulary_);
}

void TForm1::Button3Click() {
  if (OpenDialog1.InitialDir.empty()) OpenDialog1.InitialDir = ProjectFolder();
  if (!OpenDialog1.Execute()) return;
  SaveDialog1.InitialDir = platform::ExtractFilePath(OpenDialog1.FileName);
  SaveDialog1.FileName = OpenDialog1.FileName;
  QuestRecord quest = GatherQuest();
  LoadQuestProject(OpenDialog1.FileName, quest, vocabulary_);
  ShowQuest(quest);
}

QuestRecord TForm1::GatherQuest() const {
  QuestRecord q;
  q.questID = Edit1->Text();
  q.type = ComboBox1->currentIndex();
  q.parent = ComboBox2->currentIndex();
  q.target = target->Text();
  q.init_condition = init_condition->Text();
  q.condlist = condlist->Text();
  q.time = time->Text();
  q.prior = prior->Text();
  q.reward_money = reward_money->Text();
  q.reward_reputation = reward_reputation->Text();
  q.reward_rank = reward_rank->Text();
  q.reward_item = reward_item->Text();
  q.text_name = text_name->Text();
  q.text = text->Text();
  q.description = description->Text();
  return q;
}

void TForm1::ShowQuest(const QuestRecord& q) {
  Edit1->SetText(q.questID);
  target->SetText(q.target);
  init_condition->SetText(q.init_condition);
  condlist->SetText(q.condlist);
  time->SetText(q.time);
  prior->SetText(q.prior);
  reward_money->SetText(q.reward_money);
  reward_reputation->SetText(q.reward_reputation);
  reward_rank->SetText(q.reward_rank);
  reward_item->SetText(q.reward_item);
  text_name->SetText(q.text_name);
  text->SetText(q.text);
  description->SetText(q.description);
  SelectPosition(ComboBox1, q.type);
  SelectPosition(ComboBox2, q.parent);
}

}  // namespace taskgen
