// The control classes on their own, without a face: values are kept by the
// controls, forms raise their events, the tab chain follows TabOrder.
#include <gtest/gtest.h>

#include "platform/controls/custom_control.h"
#include "platform/controls/form.h"
#include "platform/controls/layout.h"
#include "platform/controls/standard_controls.h"
#include "platform/controls/start_up_steps.h"
#include "platform/errors/errors.h"
#include "platform/testing/recording_prompts.h"
#include "platform/text/cp1251.h"

namespace platform {
namespace {

// A tool's command line on every face: what looks like an option before
// the first "--" is left out, the argument after it is a file all the same;
// after "--" everything is a file.
TEST(Controls, OptionsAreLeftOutAndTheirNeighboursAreFiles) {
  using Arguments = std::vector<std::string>;
  const struct {
    Arguments given, files, left_out;
  } cases[] = {
      {{}, {}, {}},
      {{"a.qti"}, {"a.qti"}, {}},
      {{"-platform", "good.qti"}, {"good.qti"}, {"-platform"}},
      {{"-style", "good.qti"}, {"good.qti"}, {"-style"}},
      {{"/style", "-", "C:\\q.qti"}, {"/style", "-", "C:\\q.qti"}, {}},
      {{"--"}, {}, {}},
      {{"--", "--"}, {"--"}, {}},
      {{"--", "good.qti"}, {"good.qti"}, {}},
      {{"--", "-platform", "x.mp3"}, {"-platform", "x.mp3"}, {}},
      {{"a.mp3", "--reverse", "--", "--b.mp3", "--"}, {"a.mp3", "--b.mp3", "--"}, {"--reverse"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.given));
    const StartArguments split = SplitArguments(c.given);
    EXPECT_EQ(split.files, c.files);
    EXPECT_EQ(split.options_left_out, c.left_out);
  }
}

TEST(Controls, ListsKeepSelectionWithTheirItems) {
  TListBox list;
  list.SetItems({"a", "b", "c", "d"});
  list.SetSelected(1, true);
  list.SetSelected(3, true);
  list.SetSelected(9, true);  // outside: ignored
  list.DeleteItem(0);
  EXPECT_EQ(list.Items(), (std::vector<std::string>{"b", "c", "d"}));
  EXPECT_TRUE(list.Selected(0));
  EXPECT_FALSE(list.Selected(1));
  EXPECT_TRUE(list.Selected(2));
  EXPECT_FALSE(list.Selected(3));
  list.SetItems({"x"});
  EXPECT_FALSE(list.Selected(0));

  TComboBox box;
  box.SetItems({"one", "two"});
  box.SetItemIndex(1);
  EXPECT_EQ(box.ItemIndex(), 1);
  box.SetItemIndex(2);
  EXPECT_EQ(box.ItemIndex(), -1);
  box.SetItemIndex(1);
  box.ClearItems();
  EXPECT_EQ(box.ItemIndex(), -1);
}

TEST(Controls, ACheckBoxSetByTheProgramRunsNoClick) {
  TCheckBox box;
  int clicks = 0;
  box.OnClick = [&] { ++clicks; };
  box.SetChecked(true);
  EXPECT_TRUE(box.Checked());
  EXPECT_EQ(clicks, 0);
  box.Click();
  EXPECT_EQ(clicks, 1);
}

TEST(Controls, KeyPressSeesTheCharacterAs1251) {
  TEdit edit;
  std::vector<char> seen;
  edit.OnKeyPress = [&](char& key) {
    seen.push_back(key);
    if (key == 'x') key = 0;
    if (key == 'a') key = '\xC0';  // "А"
  };
  EXPECT_EQ(edit.KeyPressed(U'5'), U"5");
  EXPECT_EQ(edit.KeyPressed(U'x'), U"");
  EXPECT_EQ(edit.KeyPressed(U'a'), U"А");
  EXPECT_EQ(edit.KeyPressed(U'ж'), U"ж");
  // As the field will hold it: the handler and the field see the same.
  EXPECT_EQ(edit.KeyPressed(U'✓'), U"?");
  EXPECT_EQ(edit.KeyPressed(U'é'), U"e");
  EXPECT_EQ(edit.KeyPressed(U'\u0301'), U"");  // a combining accent reaches no handler
  EXPECT_EQ(edit.KeyPressed(kCtrlA), U"\x01");  // the select-all command passes by
  EXPECT_EQ(seen, (std::vector<char>{'5', 'x', 'a', '\xE6', '?', 'e'}));
  TEdit plain;
  EXPECT_EQ(plain.KeyPressed(U'x'), U"x");
  EXPECT_EQ(plain.KeyPressed(U'中'), U"?");
}

TEST(Controls, KeyDownMayTakeTheKey) {
  TListBox list;
  EXPECT_FALSE(list.KeyDown(kKeyDelete));  // no handler: the control's own
  std::vector<unsigned short> seen;
  list.OnKeyDown = [&](unsigned short& key) {
    seen.push_back(key);
    if (key == kKeyDelete) key = 0;
  };
  EXPECT_TRUE(list.KeyDown(kKeyDelete));
  EXPECT_FALSE(list.KeyDown(0x26));  // the up arrow stays the list's
  EXPECT_EQ(seen, (std::vector<unsigned short>{kKeyDelete, 0x26}));
}

TEST(Controls, AnErrorInAHandlerGoesToTheErrorDisplay) {
  testing::RecordingPrompts prompts;
  Application().SetTitle("T");
  TButton button;
  button.OnClick = [] { throw EInvalidOperation("Refused"); };
  button.Click();
  TEdit edit;
  edit.OnKeyPress = [](char&) { throw Exception("bad key"); };
  EXPECT_EQ(edit.KeyPressed(U'1'), U"1");
  TListBox list;
  list.OnKeyDown = [](unsigned short&) { throw Exception("bad down"); };
  EXPECT_FALSE(list.KeyDown(kKeyDelete));
  EXPECT_EQ(prompts.Errors(), (std::vector<std::string>{"Refused.", "bad key.", "bad down."}));
}

TEST(Controls, ChildrenTakeTheParentsFontUntilTheyHaveTheirOwn) {
  TForm form;
  TFont font;
  font.SetHeight(-11);
  form.SetFont(font);
  TButton button;
  button.SetParent(&form);
  EXPECT_EQ(button.Font().Height(), -11);
  EXPECT_TRUE(button.ParentFont());
  TFont bold = button.Font();
  bold.SetStyle(fsBold);
  button.SetFont(bold);
  EXPECT_TRUE(button.Font().Style().Contains(fsBold));
  EXPECT_FALSE(form.Font().Style().Contains(fsBold));
}

struct SmallForm : TForm {
  TEdit first, second, third;
  TGroupBox group;
  TEdit inner1, inner2;
  TButton hidden;
  TLabel label;
  std::vector<std::string> events;
  SmallForm() {
    Lay({
        {&label, "label", this, 1, 1, 0, 0, "Имя:"},
        {&third, "third", this, 0, 0, 10, 10, nullptr, 0, 3},
        {&first, "first", this, 0, 0, 10, 10, nullptr, 5, 0},
        {&group, "group", this, 0, 0, 10, 10, nullptr, 0, 1},
        {&inner2, "inner2", &group, 0, 0, 10, 10, nullptr, 0, 1},
        {&inner1, "inner1", &group, 0, 0, 10, 10, nullptr, 0, 0},
        {&hidden, "hidden", this, 0, 0, 10, 10, nullptr, 0, 2, false, "tip"},
        {&second, "second", this, 0, 0, 10, 10},
    });
    OnCreate = [this] { events.push_back("create"); };
    OnShow = [this] { events.push_back("show"); };
    OnClose = [this] { events.push_back("close"); };
    Created();
  }
};

TEST(Controls, TheTableLaysTheControlsOut) {
  SmallForm form;
  EXPECT_EQ(form.label.Caption(), Utf8ToCp1251("Имя:"));
  EXPECT_EQ(form.label.Parent(), &form);
  EXPECT_EQ(form.inner1.Parent(), &form.group);
  EXPECT_EQ(form.first.MaxLength(), 5);
  EXPECT_FALSE(form.hidden.Visible());
  EXPECT_EQ(form.hidden.Hint(), "tip");
  EXPECT_EQ(form.second.TabOrder(), -1);
  std::vector<std::string> chain;
  for (TWinControl* control : TabChain(form)) chain.push_back(control->Name());
  EXPECT_EQ(chain, (std::vector<std::string>{"first", "inner1", "inner2", "hidden", "third"}));
}

TEST(Controls, AFormWithoutAFaceRaisesItsEventsAtOnce) {
  SmallForm form;
  EXPECT_FALSE(form.Showing());
  form.Show();
  EXPECT_TRUE(form.Showing());
  form.Show();  // the show event comes once
  form.Close();
  EXPECT_FALSE(form.Showing());
  form.Close();
  EXPECT_EQ(form.events, (std::vector<std::string>{"create", "show", "close"}));
}

TEST(Controls, FormClientAreaIsInsideTheClassicFrame) {
  TForm form;
  form.SetBounds(192, 107, 550, 649);
  EXPECT_EQ(form.ClientWidth(), 542);
  EXPECT_EQ(form.ClientHeight(), 622);
  form.SetBorderStyle(bsSingleFixed);
  form.SetClientSize(642, 312);
  EXPECT_EQ(form.ClientWidth(), 642);
  EXPECT_EQ(form.ClientHeight(), 312);
}

struct Painted : TCustomControl {
  TBitmap picture;
  int paints = 0;
  bool fail = false;
  void PaintPicture() override {
    if (fail) throw Exception("cannot paint");
    ++paints;
    picture.SetSize(Width(), Height());
  }
  const TBitmap& Picture() const override { return picture; }
};

TEST(Controls, ACustomControlThatCannotBeSeenPaintsWhenItsPictureIsNeeded) {
  testing::RecordingPrompts prompts;
  Painted control;
  control.SetBounds(0, 0, 5, 3);
  control.Refresh();
  EXPECT_EQ(control.paints, 0);
  EXPECT_EQ(control.PictureForScreen().Width(), 5);
  EXPECT_EQ(control.paints, 1);
  EXPECT_EQ(control.PictureForScreen().Width(), 5);
  EXPECT_EQ(control.paints, 1);  // fresh: not painted again
  control.SetBounds(0, 0, 6, 3);
  EXPECT_EQ(control.PictureForScreen().Width(), 6);
  control.fail = true;
  control.Refresh();
  EXPECT_EQ(control.PictureForScreen().Width(), 6);  // the previous picture stays
  EXPECT_EQ(prompts.Errors(), std::vector<std::string>{"cannot paint."});
}

TEST(Controls, TheSunkenFrameLiesJustOutside) {
  const TSunkenFrame frame = SunkenFrameLines(10, 4);
  EXPECT_EQ(frame.lines[0].left, -1);
  EXPECT_EQ(frame.lines[0].width, 11);  // top shadow up to the top-right corner
  EXPECT_EQ(frame.lines[1].height, 5);
  EXPECT_EQ(frame.lines[2].top, 4);
  EXPECT_EQ(frame.lines[3].left, 10);
  EXPECT_EQ(frame.lines[0].color, clBtnShadow);
  EXPECT_EQ(frame.lines[3].color, clBtnHighlight);
}

}  // namespace
}  // namespace platform
