#pragma once
// The music installer's main window: the track list, the faction boxes,
// the buttons and the gauge that shows progress and status. Plain C++ on
// our control classes: a face shows it.
#include <string>
#include <vector>

#include "platform/controls/form.h"
#include "platform/controls/standard_controls.h"
#include "platform/dialogs/file_dialogs.h"
#include "platform/string_list/string_list.h"
#include "tunepack/gauge/cm_KroGauges.h"
#include "tunepack/music/music_installer.h"
#include "tunepack/music/window_ports.h"
#include "tunepack/window/gauge_status.h"

namespace tunepack {

class TForm1 : public platform::TForm, private TrackList, private FactionBoxes {
 public:
  TForm1();
  ~TForm1() override;

  platform::TOpenDialog OpenDialog1;
  platform::TButton Button1;
  platform::TButton Button2;
  platform::TButton Button3;
  platform::TListBox ListBox1;
  platform::TButton Button4;
  platform::TGroupBox GroupBox1;
  platform::TCheckBox CheckBox1;
  platform::TCheckBox CheckBox2;
  platform::TCheckBox CheckBox3;
  platform::TCheckBox CheckBox4;
  platform::TCheckBox CheckBox5;
  platform::TCheckBox CheckBox6;
  platform::TCheckBox CheckBox7;
  kro::TKroGauge progressbar1;
  platform::TBrowseFolderDlg BrowseFolderDlg1;

  void Button1Click();  // "Добавить файлы...": the list becomes the chosen files
  void Button4Click();  // "Убрать из списка": the selected entries leave
  void ListBox1KeyDown(unsigned short& key);  // Delete does as "Убрать из списка"
  void Button3Click();  // "Очистить список"
  void CheckBox7Click();  // "ВСЕ": the six faction boxes follow it
  void Button2Click();  // "Создать музыку"
  void FormCreate();  // loads the settings file
  void FormShow();    // makes sure the game folder is known
  // A close during a run: the user is asked first; Yes, or a close from
  // outside, stops the run (its programs ended, its temporary files gone).
  bool FormCloseQuery(platform::TCloseFrom from);
  void FormClose();   // a run under way is told to end
  // Files dropped on the window, or given at start: their MP3 files are
  // taken as a choice in the open dialog is; without one nothing changes.
  void FormDropFiles(const std::vector<std::string>& paths);

  // The settings in memory and the game folder ("" when none is known).
  platform::TStringList SettingsList;
  const std::string& GameDir() const { return installer_.GameDir; }
  // Running: "Создать музыку" is at work; otherwise the window is at rest.
  bool Running() const { return installer_.Running(); }

 private:
  int Count() const override;
  std::string Entry(int position) const override;
  bool Ticked(int faction) const override;

  void LayOut();
  // The track list becomes the chosen files; a warning above 11.
  void ChooseTracks(const std::vector<std::string>& files);

  bool asking_ = false;  // the question about a close is open
  GaugeStatus status_{progressbar1};
  HiddenProgramRunner runner_;
  MusicInstaller installer_;
};

}  // namespace tunepack
