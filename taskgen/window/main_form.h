#pragma once
// The quest editor window. It gathers a QuestRecord from its controls when a
// button is pressed, hands it to the logic, and shows what comes back.
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include "platform/dialogs/file_dialogs.h"
#include "taskgen/logic/quest_record.h"
#include "taskgen/logic/vocabulary.h"
#include "taskgen/window/edit_controls.h"

namespace taskgen {

class TForm1 : public QWidget {
 public:
  TForm1();
  ~TForm1() override;

  QFrame* Bevel2;
  QFrame* Bevel1;
  QLabel* Label2;
  TEdit* Edit1;
  QLabel* Label1;
  QComboBox* ComboBox1;
  QLabel* Label3;
  QComboBox* ComboBox2;
  QPushButton* Button1;
  QLabel* Label4;
  TEdit* target;
  QLabel* Label9;
  TEdit* init_condition;
  QLabel* Label10;
  TEdit* condlist;
  QLabel* Label7;
  TEdit* time;
  QLabel* Label8;
  TEdit* prior;
  QLabel* Label15;
  TEdit* text_name;
  QLabel* Label5;
  TMemo* text;
  QLabel* Label6;
  TMemo* description;
  QGroupBox* GroupBox1;
  QLabel* Label11;
  TEdit* reward_money;
  QLabel* Label12;
  TEdit* reward_reputation;
  QLabel* Label13;
  TEdit* reward_rank;
  QLabel* Label14;
  TEdit* reward_item;
  QPushButton* Button6;
  QPushButton* Button3;
  QPushButton* Button2;
  QPushButton* Button4;
  QPushButton* Button5;

  platform::TSaveDialog SaveDialog1;
  platform::TOpenDialog OpenDialog1;

  // The event handlers.
  void FormShow();
  void Button6Click();  // Clear
  void FormKeyPress(char& key);
  void reward_reputationKeyPress(char& key);
  void Button4Click();  // Create
  void Button2Click();  // Save
  void Button3Click();  // Load

  // The quest as the controls show it now, and back.
  QuestRecord GatherQuest() const;
  void ShowQuest(const QuestRecord& quest);

  const Vocabulary& Tables() const { return vocabulary_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void CreateControls();
  void SetTabOrder();
  std::string ProjectFolder() const;

  Vocabulary vocabulary_;
  bool shown_ = false;
};

// The program's one main window while it exists.
extern TForm1* Form1;

}  // namespace taskgen
