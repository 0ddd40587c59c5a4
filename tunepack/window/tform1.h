#pragma once
// The music installer's main window: the track list, the faction boxes,
// the buttons and the gauge that shows progress and status.
#include <QCheckBox>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QWidget>
#include <memory>
#include <string>

#include "platform/dialogs/file_dialogs.h"
#include "platform/string_list/string_list.h"
#include "tunepack/gauge/cm_KroGauges.h"
#include "tunepack/music/music_installer.h"
#include "tunepack/music/window_ports.h"
#include "tunepack/window/gauge_status.h"

namespace tunepack {

class TForm1 : public QWidget, private TrackList, private FactionBoxes {
 public:
  TForm1();
  ~TForm1() override;

  platform::TOpenDialog OpenDialog1;
  QPushButton* Button1;
  QPushButton* Button2;
  QPushButton* Button3;
  QListWidget* ListBox1;
  QPushButton* Button4;
  QGroupBox* GroupBox1;
  QCheckBox* CheckBox1;
  QCheckBox* CheckBox2;
  QCheckBox* CheckBox3;
  QCheckBox* CheckBox4;
  QCheckBox* CheckBox5;
  QCheckBox* CheckBox6;
  QCheckBox* CheckBox7;
  kro::TKroGauge* progressbar1;
  platform::TBrowseFolderDlg BrowseFolderDlg1;

  void Button1Click();  // "Добавить файлы...": the list becomes the chosen files
  void Button4Click();  // "Убрать из списка": the selected entries leave
  void Button3Click();  // "Очистить список"
  void CheckBox7Click();  // "ВСЕ": the six faction boxes follow it
  void Button2Click();  // "Создать музыку"
  bool Convert() { return installer_.Convert(); }
  void FormCreate();  // loads the settings file
  void FormShow();    // makes sure the game folder is known

  // The settings in memory and the game folder ("" when none is known).
  platform::TStringList SettingsList;
  const std::string& GameDir() const { return installer_.GameDir; }
  MusicInstaller& Installer() { return installer_; }

  // The track list's paths, in order.
  std::vector<std::string> TrackPaths() const;
  void SetTrackPaths(const std::vector<std::string>& paths);

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  int Count() const override;
  std::string Entry(int position) const override;
  bool Ticked(int faction) const override;

  void BuildLayout();
  void SetUpGauge();

  GaugeStatus status_;
  HiddenProgramRunner runner_;
  MusicInstaller installer_;
  bool shown_ = false;
};

}  // namespace tunepack
