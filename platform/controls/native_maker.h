#pragma once
// One native constructor for each kind of control, filled in by a face.
// Each control's MakeNative calls the one for its kind, so a face's
// CreateNative holds only the native constructors.
#include <memory>

#include "platform/controls/face.h"

namespace platform {

class TBevel;
class TButton;
class TCheckBox;
class TComboBox;
class TCustomControl;
class TEdit;
class TGroupBox;
class TLabel;
class TListBox;
class TMemo;

class NativeMaker {
 public:
  virtual ~NativeMaker() = default;
  virtual std::unique_ptr<NativeControl> Form(TForm& form) = 0;
  virtual std::unique_ptr<NativeControl> Button(TButton& button) = 0;
  virtual std::unique_ptr<NativeControl> CheckBox(TCheckBox& check) = 0;
  virtual std::unique_ptr<NativeControl> Label(TLabel& label) = 0;
  virtual std::unique_ptr<NativeControl> GroupBox(TGroupBox& group) = 0;
  virtual std::unique_ptr<NativeControl> Bevel(TBevel& bevel) = 0;
  virtual std::unique_ptr<NativeControl> ComboBox(TComboBox& combo) = 0;
  virtual std::unique_ptr<NativeControl> ListBox(TListBox& list) = 0;
  virtual std::unique_ptr<NativeControl> Edit(TEdit& edit) = 0;
  virtual std::unique_ptr<NativeControl> Memo(TMemo& memo) = 0;
  virtual std::unique_ptr<NativeControl> Custom(TCustomControl& custom) = 0;
};

}  // namespace platform
