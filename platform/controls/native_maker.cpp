#include "platform/controls/native_maker.h"

#include "platform/controls/custom_control.h"
#include "platform/controls/form.h"
#include "platform/controls/standard_controls.h"

namespace platform {

std::unique_ptr<NativeControl> MakeNative(TControl& control, NativeMaker& maker) {
  switch (control.Kind()) {
    case ControlKind::Form:
      return maker.Form(static_cast<TForm&>(control));
    case ControlKind::Button:
      return maker.Button(static_cast<TButton&>(control));
    case ControlKind::CheckBox:
      return maker.CheckBox(static_cast<TCheckBox&>(control));
    case ControlKind::Label:
      return maker.Label(static_cast<TLabel&>(control));
    case ControlKind::GroupBox:
      return maker.GroupBox(static_cast<TGroupBox&>(control));
    case ControlKind::Bevel:
      return maker.Bevel(static_cast<TBevel&>(control));
    case ControlKind::ComboBox:
      return maker.ComboBox(static_cast<TComboBox&>(control));
    case ControlKind::ListBox:
      return maker.ListBox(static_cast<TListBox&>(control));
    case ControlKind::Edit:
    case ControlKind::Memo:
      return maker.Edit(static_cast<TCustomEdit&>(control));
    case ControlKind::Custom:
      return maker.Custom(static_cast<TCustomControl&>(control));
  }
  return nullptr;
}

}  // namespace platform
