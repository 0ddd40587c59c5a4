// The rules the controls keep for every face, on a face whose native
// controls only record what they are told: where the focus starts, which
// controls take none, what setting a face installs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app/application.h"
#include "platform/canvas/font_engine.h"
#include "platform/controls/custom_control.h"
#include "platform/controls/face.h"
#include "platform/controls/form.h"
#include "platform/controls/native_maker.h"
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
  void ReportLater(const std::string&) override {}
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

struct Painted : TCustomControl {
  TBitmap picture;
  void PaintPicture() override {}
  const TBitmap& Picture() const override { return picture; }
};

TEST(FaceRules, GroupBoxesAndControlsOutsideTheTabOrderTakeNoFocus) {
  TForm form;
  TGroupBox group;
  TButton button, untabbed;
  Painted gauge;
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

}  // namespace
}  // namespace platform
