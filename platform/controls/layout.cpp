#include "platform/controls/layout.h"

#include "platform/text/cp1251.h"

namespace platform {

void Lay(std::initializer_list<TControlRow> rows) {
  for (const TControlRow& row : rows) {
    TControl& control = *row.control;
    control.SetName(row.name);
    control.SetParent(row.parent);
    control.SetBounds(row.left, row.top, row.width, row.height);
    if (row.caption) control.SetCaption(Utf8ToCp1251(row.caption));
    control.LayMaxLength(row.max_length);
    control.LayTabOrder(row.tab_order);
    control.SetVisible(row.visible);
    if (row.hint) control.SetHint(Utf8ToCp1251(row.hint), true);
  }
}

}  // namespace platform
