#pragma once
// The quest editor window. It gathers a QuestRecord from its controls when a
// button is pressed, hands it to the logic, and shows what comes back. Plain
// C++ on our control classes: a face shows it.
#include <string>
#include <vector>

#include "platform/controls/form.h"
#include "platform/controls/standard_controls.h"
#include "platform/dialogs/file_dialogs.h"
#include "taskgen/logic/quest_record.h"
#include "taskgen/logic/vocabulary.h"

namespace taskgen {

class TForm1 : public platform::TForm {
 public:
  TForm1();

  platform::TBevel Bevel2;
  platform::TBevel Bevel1;
  platform::TLabel Label2;
  platform::TEdit Edit1;
  platform::TLabel Label1;
  platform::TComboBox ComboBox1;
  platform::TLabel Label3;
  platform::TComboBox ComboBox2;
  platform::TButton Button1;
  platform::TLabel Label4;
  platform::TEdit target;
  platform::TLabel Label9;
  platform::TEdit init_condition;
  platform::TLabel Label10;
  platform::TEdit condlist;
  platform::TLabel Label7;
  platform::TEdit time;
  platform::TLabel Label8;
  platform::TEdit prior;
  platform::TLabel Label15;
  platform::TEdit text_name;
  platform::TLabel Label5;
  platform::TMemo text;
  platform::TLabel Label6;
  platform::TMemo description;
  platform::TGroupBox GroupBox1;
  platform::TLabel Label11;
  platform::TEdit reward_money;
  platform::TLabel Label12;
  platform::TEdit reward_reputation;
  platform::TLabel Label13;
  platform::TEdit reward_rank;
  platform::TLabel Label14;
  platform::TEdit reward_item;
  platform::TButton Button6;
  platform::TButton Button3;
  platform::TButton Button2;
  platform::TButton Button4;
  platform::TButton Button5;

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
  // Files dropped on the window, or given at start: one .qti file is loaded
  // as Load loads the file chosen in its dialog; anything else changes
  // nothing. A file that cannot be read raises the platform's open error.
  void FormDropFiles(const std::vector<std::string>& paths);

  // The quest as the controls show it now, and back.
  QuestRecord GatherQuest() const;
  void ShowQuest(const QuestRecord& quest);

  const Vocabulary& Tables() const { return vocabulary_; }

 private:
  void LayOut();
  std::string ProjectFolder() const;
  // Load after its dialog: the save dialog proposes the file, the quest
  // is read from it into the window.
  void LoadProject(const std::string& path);
  // Says why a file that is no project (a fifo, a device, a file too large
  // for one) is not loaded; false when it may be.
  bool RefusedProject(const std::string& path);

  Vocabulary vocabulary_;
};

}  // namespace taskgen
