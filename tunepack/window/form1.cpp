#include "tunepack/window/form1.h"

#include "platform/app/application.h"
#include "platform/controls/layout.h"
#include "tunepack/music/dropped_tracks.h"
#include "tunepack/music/game_folder_settings.h"
#include "tunepack/music/music_texts.h"
#include "tunepack/music/track_files.h"

namespace tunepack {
namespace {

// The gauge's settings as the window designs them: its font is the form's
// (black, no style, white over the fill and black elsewhere, as the
// gauge's initial font); every other setting is the gauge's initial value.
kro::TGaugeProperties DesignedGauge() {
  kro::TGaugeProperties gauge;
  gauge.font.SetName("MS Sans Serif");
  gauge.font.SetHeight(-11);
  return gauge;
}

}  // namespace

TForm1::TForm1() : installer_(status_, *this, *this, runner_) {
  LayOut();
  // The designed settings, taken as a form description is loaded: no
  // range check and one paint.
  progressbar1.LoadProperties(DesignedGauge());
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
      {.control = &Button1, .name = "Button1", .parent = this,
       .left = 8, .top = 264, .width = 145, .height = 25, .caption = "Добавить файлы...", .tab_order = 0},
      {.control = &Button2, .name = "Button2", .parent = this,
       .left = 488, .top = 264, .width = 145, .height = 25, .caption = "Создать музыку", .tab_order = 1},
      {.control = &Button3, .name = "Button3", .parent = this,
       .left = 328, .top = 264, .width = 145, .height = 25, .caption = "Очистить список", .tab_order = 2},
      {.control = &ListBox1, .name = "ListBox1", .parent = this,
       .left = 0, .top = 0, .width = 642, .height = 201, .tab_order = 3},
      {.control = &Button4, .name = "Button4", .parent = this,
       .left = 168, .top = 264, .width = 145, .height = 25, .caption = "Убрать из списка", .tab_order = 4},
      {.control = &GroupBox1, .name = "GroupBox1", .parent = this,
       .left = 8, .top = 208, .width = 625, .height = 49,
       .caption = "Для какой группировки добавить музыку : ", .tab_order = 5},
      {.control = &CheckBox1, .name = "CheckBox1", .parent = &GroupBox1,
       .left = 88, .top = 24, .width = 57, .height = 17, .caption = "Долг", .tab_order = 0},
      {.control = &CheckBox2, .name = "CheckBox2", .parent = &GroupBox1,
       .left = 168, .top = 24, .width = 65, .height = 17, .caption = "Свобода", .tab_order = 1},
      {.control = &CheckBox3, .name = "CheckBox3", .parent = &GroupBox1,
       .left = 264, .top = 24, .width = 73, .height = 17, .caption = "Бандиты", .tab_order = 2},
      {.control = &CheckBox4, .name = "CheckBox4", .parent = &GroupBox1,
       .left = 352, .top = 24, .width = 73, .height = 17, .caption = "Сталкеры", .tab_order = 3},
      {.control = &CheckBox5, .name = "CheckBox5", .parent = &GroupBox1,
       .left = 448, .top = 24, .width = 73, .height = 17, .caption = "Новички", .tab_order = 4},
      {.control = &CheckBox6, .name = "CheckBox6", .parent = &GroupBox1,
       .left = 544, .top = 24, .width = 65, .height = 17, .caption = "Военные", .tab_order = 5},
      {.control = &CheckBox7, .name = "CheckBox7", .parent = &GroupBox1,
       .left = 8, .top = 24, .width = 65, .height = 17, .caption = "ВСЕ", .tab_order = 6},
      {.control = &progressbar1, .name = "progressbar1", .parent = this,
       .left = 8, .top = 292, .width = 625, .height = 17},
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
  ListBox1.OnKeyDown = [this](unsigned short& key) { ListBox1KeyDown(key); };
  Button3.OnClick = [this] { Button3Click(); };
  CheckBox7.OnClick = [this] { CheckBox7Click(); };
  Button2.OnClick = [this] { Button2Click(); };
  OnCreate = [this] { FormCreate(); };
  OnShow = [this] { FormShow(); };
  OnCloseQuery = [this](platform::TCloseFrom from) { return FormCloseQuery(from); };
  OnClose = [this] { FormClose(); };
  OnDropFiles = [this](const std::vector<std::string>& paths) { FormDropFiles(paths); };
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
  ListBox1.SetItems(files);
  if (Count() > kMaxTracks) platform::Application().ShowMessage(texts::TooManyTracks());
}

void TForm1::Button4Click() {
  for (int i = ListBox1.Count() - 1; i >= 0; --i)
    if (ListBox1.Selected(i)) ListBox1.DeleteItem(i);
}

void TForm1::ListBox1KeyDown(unsigned short& key) {
  if (key != platform::kKeyDelete) return;
  Button4Click();
  key = 0;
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

bool TForm1::FormCloseQuery(platform::TCloseFrom from) {
  if (!installer_.Running() || installer_.Aborted()) return true;
  if (from == platform::TCloseFrom::kOutside) {
    installer_.Abort();
    return true;
  }
  if (asking_) return false;  // the question is on the screen already
  asking_ = true;
  const bool stop = platform::Application().Ask(texts::StopAndClose());
  asking_ = false;
  // Closed from outside while the question was open: stopped already.
  if (installer_.Aborted()) return true;
  if (!stop) return false;
  installer_.Abort();
  return true;
}

void TForm1::FormClose() {
  // A run stopped by the close unwinds without a word; its last messages
  // close by themselves, and the program ends when it has returned.
  if (installer_.Running()) platform::Application().Terminate();
}

}  // namespace tunepack
