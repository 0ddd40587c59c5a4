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

TForm1::TForm1() {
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

void TForm1::LayOut() {
  SetName("Form1");
  SetCaption(platform::Application().Title());
  SetBorderStyle(platform::bsSizeable);
  SetBounds(192, 107, 550, 649);
  SetColor(platform::clBtnFace);
  SetFont(platform::TFont());  // MS Sans Serif, 8 points

  platform::Lay({
      {.control = &Bevel2, .name = "Bevel2", .parent = this, .left = 6, .top = 6, .width = 421, .height = 611},
      {.control = &Bevel1, .name = "Bevel1", .parent = this, .left = 8, .top = 8, .width = 417, .height = 607},
      {.control = &Label2, .name = "Label2", .parent = this, .left = 16, .top = 18, .caption = "Идентификатор"},
      {.control = &Edit1, .name = "Edit1", .parent = this,
       .left = 136, .top = 16, .width = 209, .height = 21, .max_length = 50, .tab_order = 0},
      {.control = &Label1, .name = "Label1", .parent = this, .left = 16, .top = 45, .caption = "Тип квеста:"},
      {.control = &ComboBox1, .name = "ComboBox1", .parent = this,
       .left = 136, .top = 40, .width = 209, .height = 21, .tab_order = 1},
      {.control = &Label3, .name = "Label3", .parent = this, .left = 16, .top = 69, .caption = "Выдает:"},
      {.control = &ComboBox2, .name = "ComboBox2", .parent = this,
       .left = 136, .top = 64, .width = 209, .height = 21, .tab_order = 2},
      {.control = &Button1, .name = "Button1", .parent = this,
       .left = 349, .top = 63, .width = 69, .height = 23,
       .caption = "Добавить", .tab_order = 3, .visible = false, .hint = "Добавить чувака выдающего квесты"},
      {.control = &Label4, .name = "Label4", .parent = this, .left = 16, .top = 93, .caption = "Идентификатор цели:"},
      {.control = &target, .name = "target", .parent = this,
       .left = 136, .top = 88, .width = 281, .height = 21, .max_length = 50, .tab_order = 4},
      {.control = &Label9, .name = "Label9", .parent = this,
       .left = 16, .top = 115, .caption = "Условия активицации:"},
      {.control = &init_condition, .name = "init_condition", .parent = this,
       .left = 136, .top = 112, .width = 281, .height = 21, .tab_order = 9},
      {.control = &Label10, .name = "Label10", .parent = this, .left = 16, .top = 140, .caption = "condlist"},
      {.control = &condlist, .name = "condlist", .parent = this,
       .left = 136, .top = 136, .width = 281, .height = 21, .tab_order = 10},
      {.control = &Label7, .name = "Label7", .parent = this,
       .left = 16, .top = 162, .caption = "Время для выполнения задания:"},
      {.control = &time, .name = "time", .parent = this,
       .left = 192, .top = 160, .width = 153, .height = 21, .max_length = 8, .tab_order = 7},
      {.control = &Label8, .name = "Label8", .parent = this, .left = 16, .top = 187, .caption = "Приоритет задания:"},
      {.control = &prior, .name = "prior", .parent = this,
       .left = 192, .top = 184, .width = 153, .height = 21, .max_length = 4, .tab_order = 8},
      {.control = &Label15, .name = "Label15", .parent = this,
       .left = 16, .top = 211, .caption = "Краткое название квеста:"},
      {.control = &text_name, .name = "text_name", .parent = this,
       .left = 192, .top = 208, .width = 225, .height = 21, .tab_order = 17},
      {.control = &Label5, .name = "Label5", .parent = this,
       .left = 16, .top = 232, .caption = "Описание задания в диалоге:"},
      {.control = &text, .name = "text", .parent = this,
       .left = 16, .top = 248, .width = 401, .height = 121, .tab_order = 5},
      {.control = &Label6, .name = "Label6", .parent = this,
       .left = 16, .top = 376, .caption = "Описание задания в PDA"},
      {.control = &description, .name = "description", .parent = this,
       .left = 16, .top = 392, .width = 401, .height = 121, .tab_order = 6},
      {.control = &GroupBox1, .name = "GroupBox1", .parent = this,
       .left = 16, .top = 520, .width = 401, .height = 89,
       .caption = "Призы за выполнение задания", .tab_order = 11},
      {.control = &Label11, .name = "Label11", .parent = &GroupBox1, .left = 8, .top = 18, .caption = "Деньги:"},
      {.control = &reward_money, .name = "reward_money", .parent = &GroupBox1,
       .left = 53, .top = 16, .width = 84, .height = 21, .max_length = 8, .tab_order = 0},
      {.control = &Label12, .name = "Label12", .parent = &GroupBox1, .left = 152, .top = 18, .caption = "Репутация:"},
      {.control = &reward_reputation, .name = "reward_reputation", .parent = &GroupBox1,
       .left = 210, .top = 16, .width = 63, .height = 21, .max_length = 5, .tab_order = 1},
      {.control = &Label13, .name = "Label13", .parent = &GroupBox1, .left = 296, .top = 18, .caption = "Ранг:"},
      {.control = &reward_rank, .name = "reward_rank", .parent = &GroupBox1,
       .left = 325, .top = 16, .width = 63, .height = 21, .max_length = 5, .tab_order = 2},
      {.control = &Label14, .name = "Label14", .parent = &GroupBox1,
       .left = 8, .top = 40, .caption = "Перечень предметов:"},
      {.control = &reward_item, .name = "reward_item", .parent = &GroupBox1,
       .left = 8, .top = 56, .width = 385, .height = 21, .tab_order = 3},
      {.control = &Button6, .name = "Button6", .parent = this,
       .left = 440, .top = 24, .width = 97, .height = 25, .caption = "Очистить", .tab_order = 16},
      {.control = &Button3, .name = "Button3", .parent = this,
       .left = 440, .top = 56, .width = 97, .height = 25, .caption = "Загрузить", .tab_order = 13},
      {.control = &Button2, .name = "Button2", .parent = this,
       .left = 440, .top = 88, .width = 97, .height = 25, .caption = "Сохранить", .tab_order = 12},
      {.control = &Button4, .name = "Button4", .parent = this,
       .left = 440, .top = 168, .width = 97, .height = 25, .caption = "Создать", .tab_order = 14},
      {.control = &Button5, .name = "Button5", .parent = this,
       .left = 440, .top = 200, .width = 97, .height = 25,
       .caption = "Внедрить", .tab_order = 15, .visible = false},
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
  if (RefusedProject(OpenDialog1.FileName)) return;
  LoadProject(OpenDialog1.FileName);
}

void TForm1::FormDropFiles(const std::vector<std::string>& paths) {
  const std::optional<std::string> project = DroppedProject(paths);
  if (!project) return;
  CheckProjectReadable(*project);
  if (RefusedProject(*project)) return;
  LoadProject(*project);
}

bool TForm1::RefusedProject(const std::string& path) {
  const std::string refusal = ProjectRefusal(path);
  if (refusal.empty()) return false;
  platform::Application().ShowMessage(refusal);
  return true;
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
  quest.questID = Edit1.Text();
  quest.type = ComboBox1.ItemIndex();
  quest.parent = ComboBox2.ItemIndex();
  quest.target = target.Text();
  quest.init_condition = init_condition.Text();
  quest.condlist = condlist.Text();
  quest.time = time.Text();
  quest.prior = prior.Text();
  quest.reward_money = reward_money.Text();
  quest.reward_reputation = reward_reputation.Text();
  quest.reward_rank = reward_rank.Text();
  quest.reward_item = reward_item.Text();
  quest.text_name = text_name.Text();
  quest.text = text.Text();
  quest.description = description.Text();
  return quest;
}

void TForm1::ShowQuest(const QuestRecord& quest) {
  Edit1.SetText(quest.questID);
  target.SetText(quest.target);
  init_condition.SetText(quest.init_condition);
  condlist.SetText(quest.condlist);
  time.SetText(quest.time);
  prior.SetText(quest.prior);
  text.SetText(quest.text);
  description.SetText(quest.description);
  reward_money.SetText(quest.reward_money);
  reward_reputation.SetText(quest.reward_reputation);
  reward_rank.SetText(quest.reward_rank);
  reward_item.SetText(quest.reward_item);
  text_name.SetText(quest.text_name);
  ComboBox1.SetItemIndex(quest.type);
  ComboBox2.SetItemIndex(quest.parent);
}

}  // namespace taskgen
