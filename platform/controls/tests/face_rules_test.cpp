// The rules the controls keep for every face, on a face whose native
// controls only record what they are told: where the focus starts, which
// controls take none, what setting a face installs, how a paint's error
// waits for the messages, where a window goes when first shown, and when a
// self-painted control's frame shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app/application.h"
#include "platform/canvas/font_engine.h"
#include "platform/errors/errors.h"
#include "platform/controls/custom_control.h"
#include "platform/controls/face.h"
#include "platform/controls/form.h"
#include "platform/controls/layout.h"
#include "platform/controls/native_maker.h"
#include "platform/controls/placement.h"
#include "platform/controls/standard_controls.h"
#include "platform/testing/recording_prompts.h"

namespace platform {
namespace {

// Records "<name> seen" when a form's window is shown and "<name> focus"
// when a control is given the focus; a form's first show runs its
// first-show event before the window is seen, as every face does.
class RecordedNative : public NativeControl {
 public:
  RecordedNative(TControl& control, std::vector<std::string>& log) : control_(control), log_(log) {}
  void SetBounds(int, int, int, int) override {}
  void SetVisible(bool visible) override {
    auto* form = dynamic_cast<TForm*>(&control_);
    if (!form || !visible) return;
    form->AboutToShow();
    log_.push_back(control_.Name() + " seen");
  }
  void SetEnabled(bool) override {}
  void SetFont(const TFont&) override {}
  void SetHint(const std::string&, bool) override {}
  void SetFocus() override {
    log_.push_back(control_.Name() + " focus");
    focused_ = true;
  }
  bool Focused() const override { return focused_; }
  void SetText(const std::string&) override {}
  std::string Text() const override { return {}; }

 private:
  TControl& control_;
  std::vector<std::string>& log_;
  bool focused_ = false;
};

class RecordingFace : public Face {
 public:
  RecordingFace() { SetFace(this); }
  ~RecordingFace() override { SetFace(nullptr); }
  std::unique_ptr<NativeControl> CreateNative(TControl& control) override {
    return std::make_unique<RecordedNative>(control, log);
  }
  void SetTabChain(const std::vector<TWinControl*>&) override {}
  void Run(TForm& main) override { main.Show(); }
  void ProcessMessages() override { ++message_rounds; }
  void Post(std::function<void()> task) override { posted.push_back(std::move(task)); }
  // Handles messages as a face's loop does: runs what was posted.
  void RunPosted() {
    std::vector<std::function<void()>> tasks = std::move(posted);
    posted.clear();
    for (const auto& task : tasks) task();
  }
  const TFontEngine& FontEngine() const override { return engine; }
  Prompts& RealPrompts() override { return prompts; }

  // Every character a pixel wide.
  struct Engine : TFontEngine {
    int TextWidth(const TFont&, std::string_view text) const override { return static_cast<int>(text.size()); }
    int TextHeight(const TFont&, std::string_view) const override { return 1; }
    TGlyphMask Render(const TFont&, std::string_view) const override { return {}; }
  } engine;
  testing::RecordingPrompts prompts;
  std::vector<std::string> log;
  std::vector<std::function<void()>> posted;
  int message_rounds = 0;
};

void Place(TWinControl& control, const char* name, TWinControl& parent, int tab_order) {
  control.SetName(name);
  control.SetParent(&parent);
  control.SetTabOrder(tab_order);
}

// The first tab stops cannot take the focus: one sits in a disabled group
// box, one is hidden, one disabled, and the first-show event disables one
// more.
struct FocusForm : TForm {
  TGroupBox group;
  TEdit in_group, disabled, disabled_on_show, first_free, last;
  TButton hidden;
  FocusForm() {
    SetName("form");
    Place(group, "group", *this, 0);
    Place(in_group, "in_group", group, 0);
    Place(hidden, "hidden", *this, 1);
    Place(disabled, "disabled", *this, 2);
    Place(disabled_on_show, "disabled_on_show", *this, 3);
    Place(first_free, "first_free", *this, 4);
    Place(last, "last", *this, 5);
    group.SetEnabled(false);
    hidden.SetVisible(false);
    disabled.SetEnabled(false);
    OnShow = [this] { disabled_on_show.SetEnabled(false); };
  }
};

TEST(FaceRules, TheFocusStartsOnTheFirstControlThatCanTakeItOnceTheWindowIsSeen) {
  RecordingFace face;
  FocusForm form;
  form.Show();
  EXPECT_EQ(face.log, (std::vector<std::string>{"form seen", "first_free focus"}));
  EXPECT_EQ(form.ActiveControl(), &form.first_free);
  form.Show();  // shown again: the focus stays where the user left it
  EXPECT_EQ(face.log.back(), "form seen");
}

TEST(FaceRules, SettingAFaceInstallsItsFontEngineAndItsMessageHandling) {
  const TFontEngine& block_font = DefaultFontEngine();
  {
    RecordingFace face;
    EXPECT_EQ(&DefaultFontEngine(), &face.engine);
    Application().ProcessMessages();
    EXPECT_EQ(face.message_rounds, 1);
  }
  EXPECT_EQ(&DefaultFontEngine(), &block_font);
  Application().ProcessMessages();  // no face, nothing to call
}

struct PaintingControl : TCustomControl {
  TBitmap picture;
  std::string error;  // raised by the paint when set
  void PaintPicture() override {
    if (!error.empty()) throw Exception(error);
  }
  const TBitmap& Picture() const override { return picture; }
};

TEST(FaceRules, GroupBoxesAndControlsOutsideTheTabOrderTakeNoFocus) {
  TForm form;
  TGroupBox group;
  TButton button, untabbed;
  PaintingControl gauge;
  group.SetTabOrder(0);
  button.SetTabOrder(1);
  EXPECT_FALSE(group.TakesFocus());  // it hands the focus on to its controls
  EXPECT_TRUE(button.TakesFocus());
  EXPECT_FALSE(untabbed.TakesFocus());
  EXPECT_FALSE(gauge.TakesFocus());
  EXPECT_FALSE(form.TakesFocus());
  gauge.SetTabOrder(2);
  EXPECT_TRUE(gauge.TakesFocus());
}

// A paint the window system asks for cannot open a box: its error waits
// until the face handles messages, and while one waits, the others (a
// paint that fails at every repaint) are dropped. Without a face the error
// shows at once.
TEST(FaceRules, APaintErrorWaitsForTheMessagesOneAtATime) {
  testing::RecordingPrompts prompts;
  PaintingControl painted;
  painted.SetBounds(0, 0, 4, 4);
  painted.error = "first";
  painted.PictureForScreen();
  EXPECT_EQ(prompts.Errors(), std::vector<std::string>{"first."});
  {
    RecordingFace face;
    face.prompts.shown.clear();
    painted.error = "second";
    painted.Refresh();
    painted.PictureForScreen();
    painted.error = "third";
    painted.Refresh();
    painted.PictureForScreen();
    EXPECT_TRUE(face.prompts.Errors().empty());
    ASSERT_EQ(face.posted.size(), 1u);
    face.RunPosted();
    EXPECT_EQ(face.prompts.Errors(), std::vector<std::string>{"second."});
    painted.error = "fourth";
    painted.Refresh();
    painted.PictureForScreen();
    face.RunPosted();
    EXPECT_EQ(face.prompts.Errors(), (std::vector<std::string>{"second.", "fourth."}));
    painted.error = "left waiting";
    painted.Refresh();
    painted.PictureForScreen();
  }
  // The face went with that report still waiting; the next face reports.
  RecordingFace next;
  painted.error = "fifth";
  painted.Refresh();
  painted.PictureForScreen();
  ASSERT_EQ(next.posted.size(), 1u);
  next.RunPosted();
  EXPECT_EQ(next.prompts.Errors(), std::vector<std::string>{"fifth."});
}

// Where a window goes at its first show, on rectangles (left, top, right,
// bottom): the outer rectangle of a 300 x 200 window and a work area.
TEST(FaceRules, AWindowIsCentredOrFittedIntoTheWorkArea) {
  struct Case {
    const char* name;
    TPosition position;
    TRect outer, work, placed;
  };
  const Case cases[] = {
      {"centred", poScreenCenter, {10, 10, 310, 210}, {0, 0, 1000, 800}, {350, 300, 650, 500}},
      {"centred in an odd room, halves down", poScreenCenter, {0, 0, 300, 200}, {0, 40, 1001, 841}, {350, 340, 650, 540}},
      {"centred over a taskbar at the top", poScreenCenter, {0, 0, 300, 200}, {0, 40, 1000, 840}, {350, 340, 650, 540}},
      {"centred, larger than the work area", poScreenCenter, {0, 0, 300, 200}, {0, 0, 200, 100}, {-50, -50, 250, 150}},
      {"designed, inside", poDesigned, {192, 107, 492, 307}, {0, 0, 1280, 1024}, {192, 107, 492, 307}},
      {"designed, above a taskbar", poDesigned, {192, 500, 492, 700}, {0, 0, 1366, 600}, {192, 400, 492, 600}},
      {"designed, beyond both ends", poDesigned, {900, 500, 1200, 700}, {0, 0, 1000, 600}, {700, 400, 1000, 600}},
      {"designed, larger: the top-left corner stays", poDesigned, {50, 50, 350, 250}, {0, 0, 150, 100}, {0, 0, 300, 200}},
      {"designed, left of and above the work area", poDesigned, {-40, 0, 260, 200}, {0, 40, 1000, 800}, {0, 40, 300, 240}},
  };
  for (const Case& c : cases) EXPECT_EQ(FirstShowPlace(c.position, c.outer, c.work), c.placed) << c.name;
}

// The container draws the sunken frame while the control is framed, sits
// in a container and is not hidden itself.
TEST(FaceRules, TheFrameShowsWhileTheControlIsFramedPlacedAndNotHidden) {
  TForm form;
  PaintingControl painted;
  EXPECT_FALSE(painted.ShowsFrame());
  painted.SetFramed(true);
  EXPECT_FALSE(painted.ShowsFrame());  // no container to draw it
  painted.SetParent(&form);
  EXPECT_TRUE(painted.ShowsFrame());  // the form not shown yet: it shows with it
  painted.SetVisible(false);
  EXPECT_FALSE(painted.ShowsFrame());
  painted.SetVisible(true);
  painted.SetFramed(false);
  EXPECT_FALSE(painted.ShowsFrame());
}

// A layout row sets what each kind has: the typing limit of an edit, the
// tab position of a windowed control; a label takes neither.
TEST(FaceRules, LayoutRowsSetWhatEachKindHas) {
  TForm form;
  TEdit edit;
  TMemo memo;
  TLabel label;
  TButton button;
  Lay({{.control = &edit, .name = "edit", .parent = &form, .max_length = 5, .tab_order = 2},
       {.control = &memo, .name = "memo", .parent = &form, .max_length = 7, .tab_order = 0},
       {.control = &label, .name = "label", .parent = &form, .max_length = 3, .tab_order = 1},
       {.control = &button, .name = "button", .parent = &form, .max_length = 9, .tab_order = 1}});
  EXPECT_EQ(std::pair(edit.MaxLength(), edit.TabOrder()), std::pair(5, 2));
  EXPECT_EQ(std::pair(memo.MaxLength(), memo.TabOrder()), std::pair(7, 0));
  EXPECT_EQ(button.TabOrder(), 1);
  EXPECT_FALSE(label.TakesFocus());
  std::vector<std::string> chain;
  for (TWinControl* control : TabChain(form)) chain.push_back(control->Name());
  EXPECT_EQ(chain, (std::vector<std::string>{"memo", "button", "edit"}));
}

}  // namespace
}  // namespace platform
