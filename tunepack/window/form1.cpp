#include "tunepack/window/form1.h"

#include "platform/app/application.h"
#include "platform/controls/layout.h"
#include "tunepack/music/dropped_tracks.h"
#include "tunepack/music/game_folder_settings.h"
#include "tunepack/music/music_texts.h"
#include "tunepack/music/track_files.h"

namespace tunepack {

TForm1::TForm1() : installer_(status_, *this, *this, runner_) {
  LayOut();
  SetUpGauge();
  Created();
}

TForm1::~TForm1() = default;

void TForm1::LayOut() {
  SetName("Form1");
  SetCaption("S.T.A.L.K.E.R. Tunepack v.1.1");
  SetBorderStyle(platform::bsSingleFixed);
  SetClientSize(642, 312);
  SetPosition(platform::poScreenCenter);
  SetColor(platform::clBtnFace);
  SetFont(platform::TFont());  // MS Sans Serif, 8 points

  // Focus starts on "Добавить файлы..." and the tab key follows the tab
  // positions: the four buttons and the list, then the group's boxes.
  platform::Lay({
      {&Button1, "Button1", this, 8, 264, 145, 25, "Добавить файлы...", 0, 0},
      {&Button2, "Button2", this, 488, 264, 145, 25, "Создать музыку", 0, 1},
      {&Button3, "Button3", this, 328, 264, 145, 25, "Очистить список", 0, 2},
      {&ListBox1, "ListBox1", this, 0, 0, 642, 201, nullptr, 0, 3},
      {&Button4, "Button4", this, 168, 264, 145, 25, "Убрать из списка", 0, 4},
      {&GroupBox1, "GroupBox1", this, 8, 208, 625, 49, "Для какой группировки добавить музыку : ", 0, 5},
      {&CheckBox1, "CheckBox1", &GroupBox1, 88, 24, 57, 17, "Долг", 0, 0},
      {&CheckBox2, "CheckBox2", &GroupBox1, 168, 24, 65, 17, "Свобода", 0, 1},
      {&CheckBox3, "CheckBox3", &GroupBox1, 264, 24, 73, 17, "Бандиты", 0, 2},
      {&CheckBox4, "CheckBox4", &GroupBox1, 352, 24, 73, 17, "Сталкеры", 0, 3},
      {&CheckBox5, "CheckBox5", &GroupBox1, 448, 24, 73, 17, "Новички", 0, 4},
      {&CheckBox6, "CheckBox6", &GroupBox1, 544, 24, 65, 17, "Военные", 0, 5},
      {&CheckBox7, "CheckBox7", &GroupBox1, 8, 24, 65, 17, "ВСЕ", 0, 6},
      {&progressbar1, "progressbar1", this, 8, 292, 625, 17},
  });
  platform::TFont bold = Button2.Font();
  bold.SetStyle(platform::fsBold);
  Button2.SetFont(bold);
  ListBox1.SetAlignTop(true);
  ListBox1.SetMultiSelect(true);
  ListBox1.SetItemHeight(13);
  ListBox1.SetItemsArePaths(true);

  OpenDialog1.Filter = "mp3|*.mp3";
  OpenDialog1.AllowMultiSelect = true;

  Button1.OnClick = [this] { Button1Click(); };
  Button4.OnClick = [this] { Button4Click(); };
  Button3.OnClick = [this] { Button3Click(); };
  CheckBox7.OnClick = [this] { CheckBox7Click(); };
  Button2.OnClick = [this] { Button2Click(); };
  OnCreate = [this] { FormCreate(); };
  OnShow = [this] { FormShow(); };
  OnClose = [this] { FormClose(); };
  OnDropFiles = [this](const std::vector<std::string>& paths) { FormDropFiles(paths); };
}

void TForm1::SetUpGauge() {
  kro::TKroGauge& g = progressbar1;
  status_.Attach(&g);
  g.SetForeColor(platform::clNavy);
  kro::TGFont font;
  font.SetColor(platform::clBlack);
  font.SetName("MS Sans Serif");
  font.SetHeight(-11);
  font.SetStyle(platform::TFontStyles());
  g.SetFont(font);
  g.Font().SetColorOnFilled(platform::clWhite);
  g.Font().SetColorOnBackground(platform::clBlack);
  g.Font().SetFixTextColor(false);
  g.SetProgress(0);
  g.SetText("%d%%");
  g.SetTransparentFore(false);
  g.SetTransparentBack(false);
  g.SetForeAsBlocks(false);
  g.SetForeBlockSize(0);
  g.SetTextInCenterFore(false);
  g.SetPie3DHeight(20);
  g.SetPie3DColor(platform::clBlack);
  g.SetEdge(0);
  g.SetRunningStrip(false);
  g.SetRuningStep(1);
}

int TForm1::Count() const { return ListBox1.Count(); }

std::string TForm1::Entry(int position) const { return ListBox1.Items()[position]; }

bool TForm1::Ticked(int faction) const {
  const platform::TCheckBox* boxes[] = {&CheckBox1, &CheckBox2, &CheckBox3, &CheckBox4, &CheckBox5, &CheckBox6};
  return boxes[faction]->Checked();
}

void TForm1::Button1Click() {
  // A cancelled dialog leaves the list as it was.
  if (!OpenDialog1.Execute()) return;
  ChooseTracks(OpenDialog1.Files);
}

void TForm1::FormDropFiles(const std::vector<std::string>& paths) {
  const std::vector<std::string> tracks = DroppedTracks(paths);
  if (!tracks.empty()) ChooseTracks(tracks);
}

void TForm1::ChooseTracks(const std::vector<std::string>& files) {
  SetTrackPaths(files);
  if (Count() > kMaxTracks) platform::Application().ShowMessage(texts::TooManyTracks());
}

void TForm1::Button4Click() {
  for (int i = ListBox1.Count() - 1; i >= 0; --i)
    if (ListBox1.Selected(i)) ListBox1.DeleteItem(i);
}

void TForm1::Button3Click() { ListBox1.ClearItems(); }

void TForm1::CheckBox7Click() {
  const bool all = CheckBox7.Checked();
  for (platform::TCheckBox* box : {&CheckBox1, &CheckBox2, &CheckBox3, &CheckBox4, &CheckBox5, &CheckBox6})
    box->SetChecked(all);
}

void TForm1::Button2Click() { installer_.CreateMusic(); }

void TForm1::FormCreate() {
  LoadSettings(SettingsList, SettingsPath());
  progressbar1.SetText(texts::AtRest());
}

void TForm1::FormShow() {
  const auto folder = EnsureGameFolder(SettingsList, SettingsPath(), [&](std::string& chosen) {
    BrowseFolderDlg1.SelectFolder(texts::GameFolderPrompt(), chosen);
  });
  if (!folder) {
    // No game folder, no work: say so and end the program.
    platform::Application().ShowMessage(texts::NoGameFolder());
    Close();
    return;
  }
  installer_.GameDir = *folder;
}

void TForm1::FormClose() {
  // A run under way goes on to its end; its later messages close by
  // themselves, and the program ends when it is over.
  if (installer_.Running()) platform::Application().Terminate();
}

}  // namespace tunepack
