#pragma once
// A form's controls described as a table: one row per control with its
// name, parent, place, size, caption, typing limit, tab position and hint.
// A form writes its rows with designated initialisers ({.control = ...,
// .left = 136, .max_length = 50, ...}), so each value names its field and
// what a row leaves out keeps its default. Lay applies the rows in order,
// so a parent's row comes before its controls' rows. What only one kind
// has (item height, bold font, ...) the form sets after the table.
#include <initializer_list>

#include "platform/controls/control.h"

namespace platform {

struct TControlRow {
  TControl* control;
  const char* name;
  TWinControl* parent;
  int left = 0, top = 0, width = 0, height = 0;  // width and height 0: an auto-sized label
  const char* caption = nullptr;  // UTF-8 in the source; stored as 1251
  int max_length = 0;             // edits: 0 for no limit
  int tab_order = -1;             // windowed controls: -1 for no tab stop
  bool visible = true;
  const char* hint = nullptr;     // UTF-8; shown as a tool tip
};

void Lay(std::initializer_list<TControlRow> rows);

}  // namespace platform
