#include "taskgen/window/form1.h"

#include "platform/app/application.h"
#include "platform/controls/layout.h"
#include "platform/file_io/file_access.h"
#include "platform/file_io/program_folder.h"
#include "platform/text/cp1251.h"
#include "taskgen/logic/dropped_project.h"
#include "taskgen/logic/game_files.h"
#include "taskgen/logic/key_filters.h"
#include "taskgen/logic/project_file.h"

namespace taskgen {

TForm1* Form1 = nullptr;

TForm1::TForm1() {
  Form1 = this;
  LayOut();
  const std::string filter = platform::Utf8ToCp1251("Файлы сохраненых квестов|*.qti|Все файлы|*.*");
  SaveDialog1.Title = platform::Utf8ToCp1251("Сохранить квест");
  SaveDialog1.Filter = filter;
  SaveDialog1.DefaultExt = "qti";
  OpenDialog1.Title = platform::Utf8ToCp1251("Загрузить файл квеста");
  OpenDialog1.Filter = filter;
  OpenDialog1.DefaultExt = "qti";
  Created();
}

TForm1::~TForm1() {
  if (Form1 == this) Form1 = nullptr;
}

void TForm1::LayOut() {
  SetName("Form1");
  SetCaption(platform::Application().Title());
  SetBorderStyle(platform::bsSizeable);
  SetBounds(192, 107, 550, 649);
  SetColor(platform::clBtnFace);
  SetFont(platform::TFont());  // MS Sans Serif, 8 points

  // Tab positions: Edit1 0, ComboBox1 1, ComboBox2 2, Button1 3, target 4,
  // text 5, description 6, time 7, prior 8, init_condition 9, condlist 10,
  // GroupBox1 11 (its fields in their own order), Button2 12, Button3 13,
  // Button4 14, Button5 15, Button6 16, text_name 17.
  platform::Lay({
      {&Bevel2, "Bevel2", this, 6, 6, 421, 611},
      {&Bevel1, "Bevel1", this, 8, 8, 417, 607},
      {&Label2, "Label2", this, 16, 18, 0, 0, "Идентификатор"},
      {&Edit1, "Edit1", this, 136, 16, 209, 21, nullptr, 50, 0},
      {&Label1, "Label1", this, 16, 45, 0, 0, "Тип квеста:"},
      {&ComboBox1, "ComboBox1", this, 136, 40, 209, 21, nullptr, 0, 1},
      {&Label3, "Label3", this, 16, 69, 0, 0, "Выдает:"},
      {&ComboBox2, "ComboBox2", this, 136, 64, 209, 21, nullptr, 0, 2},
      {&Button1, "Button1", this, 349, 63, 69, 23, "Добавить", 0, 3, false,
       "Добавить чувака выдающего квесты"},
      {&Label4, "Label4", this, 16, 93, 0, 0, "Идентификатор цели:"},
      {&target, "target", this, 136, 88, 281, 21, nullptr, 50, 4},
      {&Label9, "Label9", this, 16, 115, 0, 0, "Условия активицации:"},
      {&init_condition, "init_condition", this, 136, 112, 281, 21, nullptr, 0, 9},
      {&Label10, "Label10", this, 16, 140, 0, 0, "condlist"},
      {&condlist, "condlist", this, 136, 136, 281, 21, nullptr, 0, 10},
      {&Label7, "Label7", this, 16, 162, 0, 0, "Время для выполнения задания:"},
      {&time, "time", this, 192, 160, 153, 21, nullptr, 8, 7},
      {&Label8, "Label8", this, 16, 187, 0, 0, "Приоритет задания:"},
      {&prior, "prior", this, 192, 184, 153, 21, nullptr, 4, 8},
      {&Label15, "Label15", this, 16, 211, 0, 0, "Краткое название квеста:"},
      {&text_name, "text_name", this, 192, 208, 225, 21, nullptr, 0, 17},
      {&Label5, "Label5", this, 16, 232, 0, 0, "Описание задания в диалоге:"},
      {&text, "text", this, 16, 248, 401, 121, nullptr, 0, 5},
      {&Label6, "Label6", this, 16, 376, 0, 0, "Описание задания в PDA"},
      {&description, "description", this, 16, 392, 401, 121, nullptr, 0, 6},
      {&GroupBox1, "GroupBox1", this, 16, 520, 401, 89, "Призы за выполнение задания", 0, 11},
      {&Label11, "Label11", &GroupBox1, 8, 18, 0, 0, "Деньги:"},
      {&reward_money, "reward_money", &GroupBox1, 53, 16, 84, 21, nullptr, 8, 0},
      {&Label12, "Label12", &GroupBox1, 152, 18, 0, 0, "Репутация:"},
      {&reward_reputation, "reward_reputation", &GroupBox1, 210, 16, 63, 21, nullptr, 5, 1},
      {&Label13, "Label13", &GroupBox1, 296, 18, 0, 0, "Ранг:"},
      {&reward_rank, "reward_rank", &GroupBox1, 325, 16, 63, 21, nullptr, 5, 2},
      {&Label14, "Label14", &GroupBox1, 8, 40, 0, 0, "Перечень предметов:"},
      {&reward_item, "reward_item", &GroupBox1, 8, 56, 385, 21, nullptr, 0, 3},
      {&Button6, "Button6", this, 440, 24, 97, 25, "Очистить", 0, 16},
      {&Button3, "Button3", this, 440, 56, 97, 25, "Загрузить", 0, 13},
      {&Button2, "Button2", this, 440, 88, 97, 25, "Сохранить", 0, 12},
      {&Button4, "Button4", this, 440, 168, 97, 25, "Создать", 0, 14},
      {&Button5, "Button5", this, 440, 200, 97, 25, "Внедрить", 0, 15, false},
  });
  Bevel2.SetStyle(platform::bsRaised);
  ComboBox1.SetItems({platform::Utf8ToCp1251("уничтожить лагерь [eliminate_lager]"),
                      platform::Utf8ToCp1251("защитить лагерь [defend_lager]"),
                      platform::Utf8ToCp1251("убить сталкера [kill_stalker] "),
                      platform::Utf8ToCp1251("найти артефакт [artefact]"),
                      platform::Utf8ToCp1251("найти часть монстра [monster_part]"),
                      platform::Utf8ToCp1251("найти предмет [find_item]")});

  for (platform::TEdit* field : {&time, &prior, &reward_money})
    field->OnKeyPress = [this](char& key) { FormKeyPress(key); };
  for (platform::TEdit* field : {&reward_reputation, &reward_rank})
    field->OnKeyPress = [this](char& key) { reward_reputationKeyPress(key); };
  OnKeyPress = [this](char& key) { FormKeyPress(key); };
  OnShow = [this] { FormShow(); };
  Button6.OnClick = [this] { Button6Click(); };
  Button3.OnClick = [this] { Button3Click(); };
  Button2.OnClick = [this] { Button2Click(); };
  Button4.OnClick = [this] { Button4Click(); };
  OnDropFiles = [this](const std::vector<std::string>& paths) { FormDropFiles(paths); };
}

std::string TForm1::ProjectFolder() const { return platform::ProgramFolder() + "project/"; }

void TForm1::FormShow() {
  LoadVocabulary(platform::ProgramFolder(), vocabulary_);
  ComboBox2.SetItems(vocabulary_.ParentNames);
  ComboBox1.SetItems(vocabulary_.TypeNames);
}

void TForm1::FormKeyPress(char& key) {
  if (!PassesDigitsFilter(key)) key = 0;
}

void TForm1::reward_reputationKeyPress(char& key) {
  if (!PassesDigitsAndMinusFilter(key)) key = 0;
}

void TForm1::Button6Click() { ShowQuest(EmptyQuest()); }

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
  LoadProject(OpenDialog1.FileName);
}

void TForm1::FormDropFiles(const std::vector<std::string>& paths) {
  const std::optional<std::string> project = DroppedProject(paths);
  if (!project) return;
  CheckProjectReadable(*project);
  LoadProject(*project);
}

void TForm1::LoadProject(const std::string& path) {
  SaveDialog1.InitialDir = platform::ExtractFilePath(path);
  SaveDialog1.FileName = path;
  QuestRecord quest = GatherQuest();
  LoadQuestProject(path, quest, vocabulary_);
  ShowQuest(quest);
}

QuestRecord TForm1::GatherQuest() const {
  QuestRecord quest;
  for (const QuestField& field : kQuestFields) {
    const platform::TControl* control = FindChildControl(field.control);
    if (field.text)
      quest.*field.text = static_cast<const platform::TCustomEdit*>(control)->Text();
    else
      quest.*field.position = static_cast<const platform::TComboBox*>(control)->ItemIndex();
  }
  return quest;
}

void TForm1::ShowQuest(const QuestRecord& quest) {
  for (const QuestField& field : kQuestFields) {
    platform::TControl* control = FindChildControl(field.control);
    if (field.text)
      static_cast<platform::TCustomEdit*>(control)->SetText(quest.*field.text);
    else
      static_cast<platform::TComboBox*>(control)->SetItemIndex(quest.*field.position);
  }
}

}  // namespace taskgen
