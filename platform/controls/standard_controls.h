#pragma once
// The standard controls the two forms use, with just the properties and
// events the forms need.
#include <string>
#include <vector>

#include "platform/controls/control.h"
#include "platform/controls/native_maker.h"

namespace platform {

class TButton : public TWinControl {
 public:
  std::unique_ptr<NativeControl> MakeNative(NativeMaker& maker) override { return maker.Button(*this); }
};

// A caption. With AutoSize (the default) the face sizes it to its text.
class TLabel : public TControl {
 public:
  std::unique_ptr<NativeControl> MakeNative(NativeMaker& maker) override { return maker.Label(*this); }
  bool AutoSize() const { return auto_size_; }
  void SetAutoSize(bool on) { auto_size_ = on; }

 private:
  bool auto_size_ = true;
};

enum TBevelStyle { bsLowered, bsRaised };

// A framed rectangle that only decorates: lowered by default.
class TBevel : public TControl {
 public:
  std::unique_ptr<NativeControl> MakeNative(NativeMaker& maker) override { return maker.Bevel(*this); }
  TBevelStyle Style() const { return style_; }
  void SetStyle(TBevelStyle style) { style_ = style; }

 private:
  TBevelStyle style_ = bsLowered;
};

class TGroupBox : public TWinControl {
 public:
  std::unique_ptr<NativeControl> MakeNative(NativeMaker& maker) override { return maker.GroupBox(*this); }
  // The focus goes to its controls, in its place in the tab order.
  bool TakesFocus() const override { return false; }
};

// The single-line edit and the memo. The user's typing follows the rules
// of typing_rules.h; text the program sets is taken as it is.
class TCustomEdit : public TWinControl {
 public:
  explicit TCustomEdit(bool multi_line) : multi_line_(multi_line) {}

  // A memo's several lines, or a single-line edit.
  bool MultiLine() const { return multi_line_; }

  std::string Text() const { return TextValue(); }
  void SetText(const std::string& text) { SetTextValue(text); }
  void Clear() { SetText(""); }

  // Most characters the user can type or paste; 0 for no limit.
  int MaxLength() const { return max_length_; }
  void SetMaxLength(int limit);
  void LayMaxLength(int limit) override { SetMaxLength(limit); }

  // What a face calls when the user inserts text (typing, pasting,
  // dropping, an input method) in place of a selection: what the edit puts
  // in (typing_rules.h: as code page 1251 holds it, within the limit, a
  // memo's line breaks as CR LF). staying: characters of the old text that
  // stay; before: the length of the old text. Lengths count characters.
  std::u32string Inserting(std::u32string_view inserted, size_t staying, size_t before) const;

 protected:
  bool UserEditsText() const override { return true; }

 private:
  bool multi_line_;
  int max_length_ = 0;
};

class TEdit : public TCustomEdit {
 public:
  TEdit() : TCustomEdit(false) {}
  std::unique_ptr<NativeControl> MakeNative(NativeMaker& maker) override { return maker.Edit(*this); }
};

// Several lines, kept joined by CR LF; word wrap, no scroll bars. The tab
// key moves on to the next control (WantTabs off).
class TMemo : public TCustomEdit {
 public:
  TMemo() : TCustomEdit(true) {}
  std::unique_ptr<NativeControl> MakeNative(NativeMaker& maker) override { return maker.Memo(*this); }
  // The lines of the text (a final line break makes no extra line).
  std::vector<std::string> Lines() const;
  bool WantTabs() const { return false; }
};

class TCheckBox : public TWinControl {
 public:
  std::unique_ptr<NativeControl> MakeNative(NativeMaker& maker) override { return maker.CheckBox(*this); }
  // The program setting it runs no OnClick; the user's click does.
  bool Checked() const;
  void SetChecked(bool checked);

 protected:
  void PushTo(NativeControl& native) const override;

 private:
  bool checked_ = false;
};

// What drop-down lists and list boxes share: the items the program puts in.
class TCustomList : public TWinControl {
 public:
  const std::vector<std::string>& Items() const { return items_; }
  // New items: nothing selected.
  void SetItems(std::vector<std::string> items);
  void AddItem(const std::string& item);
  void DeleteItem(int index);
  void ClearItems() { SetItems({}); }
  int Count() const { return static_cast<int>(items_.size()); }

  int ItemHeight() const { return item_height_; }
  void SetItemHeight(int height) { item_height_ = height; }

  // Items that are paths in the system's encoding rather than 1251 texts.
  bool ItemsArePaths() const { return items_are_paths_; }
  void SetItemsArePaths(bool on) { items_are_paths_ = on; }

 protected:
  void PushTo(NativeControl& native) const override;
  std::vector<std::string> items_;
  std::vector<bool> selected_;  // one flag per item, kept by list boxes
  int item_index_ = -1;         // kept by drop-down lists
  int item_height_ = 13;
  bool items_are_paths_ = false;
};

// A pick-only drop-down list (csDropDownList).
class TComboBox : public TCustomList {
 public:
  std::unique_ptr<NativeControl> MakeNative(NativeMaker& maker) override { return maker.ComboBox(*this); }
  // The selected position, -1 for none; a position outside the items
  // selects nothing.
  int ItemIndex() const;
  void SetItemIndex(int index);
  // How many items the open list shows before it scrolls (8, as the
  // classic drop-down list); set before the first show.
  int DropDownCount() const { return drop_down_count_; }
  void SetDropDownCount(int count) { drop_down_count_ = count; }

 protected:
  void PushTo(NativeControl& native) const override;

 private:
  int drop_down_count_ = 8;
};

class TListBox : public TCustomList {
 public:
  std::unique_ptr<NativeControl> MakeNative(NativeMaker& maker) override { return maker.ListBox(*this); }
  // Several entries can be selected, with the extended selection keys.
  bool MultiSelect() const { return multi_select_; }
  void SetMultiSelect(bool on) { multi_select_ = on; }
  bool Selected(int index) const;
  void SetSelected(int index, bool selected);
  // Aligned to the top edge of its parent over the whole width.
  bool AlignTop() const { return align_top_; }
  void SetAlignTop(bool on) { align_top_ = on; }

 protected:
  void PushTo(NativeControl& native) const override;

 private:
  bool multi_select_ = false;
  bool align_top_ = false;
};

}  // namespace platform
