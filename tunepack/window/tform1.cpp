#include "tunepack/window/tform1.h"

#include <QCloseEvent>
#include <QFont>
#include <QGuiApplication>
#include <QMetaObject>
#include <QPalette>
#include <QScreen>
#include <QShowEvent>

#include "platform/app/application.h"
#include "platform/qtui/qt_text.h"
#include "tunepack/music/game_folder_settings.h"
#include "tunepack/music/music_texts.h"
#include "tunepack/music/track_files.h"

namespace tunepack {
namespace {

// MS Sans Serif where it exists; otherwise a condensed face of about its
// width, so the designed captions fit their boxes.
QFont WindowFont() {
  QFont font;
  font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans Condensed"),
                    QStringLiteral("DejaVu Sans")});
  font.setPixelSize(11);
  return font;
}

QString Qt1251(const char* utf8) { return platform::ToQt(texts::Cp(utf8)); }

QPushButton* MakeButton(QWidget* parent, const char* caption, int left) {
  auto* button = new QPushButton(Qt1251(caption), parent);
  button->setGeometry(left, 264, 145, 25);
  return button;
}

QCheckBox* MakeBox(QWidget* parent, const char* caption, int left, int width) {
  auto* box = new QCheckBox(Qt1251(caption), parent);
  box->setGeometry(left, 24, width, 17);
  return box;
}

}  // namespace

TForm1::TForm1()
    : QWidget(nullptr, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                           Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      installer_(status_, *this, *this, runner_) {
  BuildLayout();
  SetUpGauge();
  FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::BuildLayout() {
  setWindowTitle(QStringLiteral("S.T.A.L.K.E.R. Tunepack v.1.1"));
  setFixedSize(642, 312);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, palette.color(QPalette::Button));
  setPalette(palette);
  setAutoFillBackground(true);
  setFont(WindowFont());

  OpenDialog1.Filter = "mp3|*.mp3";
  OpenDialog1.AllowMultiSelect = true;

  Button1 = MakeButton(this, "Добавить файлы...", 8);
  Button2 = MakeButton(this, "Создать музыку", 488);
  QFont bold = WindowFont();
  bold.setBold(true);
  Button2->setFont(bold);
  Button3 = MakeButton(this, "Очистить список", 328);

  ListBox1 = new QListWidget(this);
  ListBox1->setGeometry(0, 0, 642, 201);
  ListBox1->setSelectionMode(QAbstractItemView::ExtendedSelection);
  ListBox1->setUniformItemSizes(true);

  Button4 = MakeButton(this, "Убрать из списка", 168);

  GroupBox1 = new QGroupBox(Qt1251("Для какой группировки добавить музыку : "), this);
  GroupBox1->setGeometry(8, 208, 625, 49);
  CheckBox1 = MakeBox(GroupBox1, "Долг", 88, 57);
  CheckBox2 = MakeBox(GroupBox1, "Свобода", 168, 65);
  CheckBox3 = MakeBox(GroupBox1, "Бандиты", 264, 73);
  CheckBox4 = MakeBox(GroupBox1, "Сталкеры", 352, 73);
  CheckBox5 = MakeBox(GroupBox1, "Новички", 448, 73);
  CheckBox6 = MakeBox(GroupBox1, "Военные", 544, 65);
  CheckBox7 = MakeBox(GroupBox1, "ВСЕ", 8, 65);

  progressbar1 = new kro::TKroGauge(this);
  progressbar1->setGeometry(8, 292, 625, 17);
  status_.Attach(progressbar1);

  // Focus starts on "Добавить файлы..." and the tab key follows this chain.
  QWidget* chain[] = {Button1, Button2, Button3, ListBox1, Button4, CheckBox1, CheckBox2,
                      CheckBox3, CheckBox4, CheckBox5, CheckBox6, CheckBox7};
  for (size_t i = 0; i + 1 < std::size(chain); ++i) QWidget::setTabOrder(chain[i], chain[i + 1]);
  progressbar1->setFocusPolicy(Qt::NoFocus);
  Button1->setFocus();

  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
  connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
  connect(CheckBox7, &QCheckBox::clicked, this, [this] { CheckBox7Click(); });
  connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
}

void TForm1::SetUpGauge() {
  kro::TKroGauge& g = *progressbar1;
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

std::vector<std::string> TForm1::TrackPaths() const {
  std::vector<std::string> paths;
  for (int i = 0; i < Count(); ++i) paths.push_back(Entry(i));
  return paths;
}

void TForm1::SetTrackPaths(const std::vector<std::string>& paths) {
  ListBox1->clear();
  for (const auto& path : paths) {
    auto* item = new QListWidgetItem(platform::PathToQt(path), ListBox1);
    item->setSizeHint(QSize(ListBox1->fontMetrics().horizontalAdvance(item->text()) + 4, 13));
  }
}

int TForm1::Count() const { return ListBox1->count(); }

std::string TForm1::Entry(int position) const {
  return platform::PathFromQt(ListBox1->item(position)->text());
}

bool TForm1::Ticked(int faction) const {
  const QCheckBox* boxes[] = {CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5, CheckBox6};
  return boxes[faction]->isChecked();
}

void TForm1::Button1Click() {
  platform::RunHandler([&] {
    // A cancelled dialog leaves the list as it was.
    if (!OpenDialog1.Execute()) return;
    SetTrackPaths(OpenDialog1.Files);
    if (Count() > kMaxTracks) platform::Application().ShowMessage(texts::TooManyTracks());
  });
}

void TForm1::Button4Click() {
  platform::RunHandler([&] {
    for (int i = ListBox1->count() - 1; i >= 0; --i) {
      if (ListBox1->item(i)->isSelected()) delete ListBox1->takeItem(i);
    }
  });
}

void TForm1::Button3Click() {
  platform::RunHandler([&] { ListBox1->clear(); });
}

void TForm1::CheckBox7Click() {
  platform::RunHandler([&] {
    const bool all = CheckBox7->isChecked();
    for (QCheckBox* box : {CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5, CheckBox6}) {
      box->setChecked(all);
    }
  });
}

void TForm1::Button2Click() {
  platform::RunHandler([&] { installer_.CreateMusic(); });
}

void TForm1::FormCreate() {
  platform::RunHandler([&] {
    LoadSettings(SettingsList, SettingsPath());
    progressbar1->SetText(texts::AtRest());
  });
}

void TForm1::FormShow() {
  platform::RunHandler([&] {
    const auto folder = EnsureGameFolder(SettingsList, SettingsPath(), [&](std::string& chosen) {
      BrowseFolderDlg1.SelectFolder(texts::GameFolderPrompt(), chosen);
    });
    if (!folder) {
      // No game folder, no work: say so and end the program.
      platform::Application().ShowMessage(texts::NoGameFolder());
      QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
      return;
    }
    installer_.GameDir = *folder;
  });
}

void TForm1::showEvent(QShowEvent* event) {
  if (!shown_ && !event->spontaneous()) {
    shown_ = true;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
      move(screen->availableGeometry().center() - rect().center());
    }
    FormShow();
  }
  QWidget::showEvent(event);
}

void TForm1::closeEvent(QCloseEvent* event) {
  // A run under way goes on to its end; its later messages close by
  // themselves, and the program ends when it is over.
  if (installer_.Running()) platform::Application().Terminate();
  event->accept();
}

}  // namespace tunepack
