#include "platform/controls/standard_controls.h"

#include "platform/controls/typing_rules.h"

namespace platform {

// The limit stays here: both faces ask Inserting.
void TCustomEdit::SetMaxLength(int limit) { max_length_ = limit; }

std::u32string TCustomEdit::Inserting(std::u32string_view inserted, size_t staying,
                                      size_t before) const {
  return KeptInsertion({!multi_line_, max_length_}, inserted, staying, before);
}

std::vector<std::string> TMemo::Lines() const {
  std::vector<std::string> lines;
  const std::string text = Text();
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find("\r\n", start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

bool TCheckBox::Checked() const { return Native() ? Native()->Checked() : checked_; }

void TCheckBox::SetChecked(bool checked) {
  checked_ = checked;
  if (Native()) Native()->SetChecked(checked);
}

void TCheckBox::PushTo(NativeControl& native) const {
  TWinControl::PushTo(native);
  native.SetChecked(checked_);
}

void TCustomList::SetItems(std::vector<std::string> items) {
  items_ = std::move(items);
  selected_.assign(items_.size(), false);
  item_index_ = -1;
  if (Native()) Native()->SetItems(items_);
}

void TCustomList::AddItem(const std::string& item) {
  items_.push_back(item);
  selected_.push_back(false);
  if (Native()) Native()->SetItems(items_);
}

void TCustomList::DeleteItem(int index) {
  if (index < 0 || index >= Count()) return;
  items_.erase(items_.begin() + index);
  selected_.erase(selected_.begin() + index);
  if (Native()) Native()->DeleteItem(index);
}

void TCustomList::PushTo(NativeControl& native) const {
  TWinControl::PushTo(native);
  native.SetItems(items_);
}

int TComboBox::ItemIndex() const {
  const int index = Native() ? Native()->ItemIndex() : item_index_;
  return index >= 0 && index < Count() ? index : -1;
}

void TComboBox::SetItemIndex(int index) {
  item_index_ = index >= 0 && index < Count() ? index : -1;
  if (Native()) Native()->SetItemIndex(item_index_);
}

void TComboBox::PushTo(NativeControl& native) const {
  TCustomList::PushTo(native);
  native.SetItemIndex(item_index_);
}

bool TListBox::Selected(int index) const {
  if (index < 0 || index >= Count()) return false;
  return Native() ? Native()->Selected(index) : selected_[index];
}

void TListBox::SetSelected(int index, bool selected) {
  if (index < 0 || index >= Count()) return;
  selected_[index] = selected;
  if (Native()) Native()->SetSelected(index, selected);
}

void TListBox::PushTo(NativeControl& native) const {
  TCustomList::PushTo(native);
  for (int i = 0; i < Count(); ++i)
    if (selected_[i]) native.SetSelected(i, true);
}

}  // namespace platform
