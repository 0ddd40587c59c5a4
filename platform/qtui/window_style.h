#pragma once
// The one window font and palette of both tools: the platform font as a Qt
// font for controls ("MS Sans Serif" where it exists; otherwise a condensed
// face of about its width, so the designed captions fit their boxes) and a
// window's background colour, the classic button face standing for the
// style's own button colour.
#include <QFont>
#include <QWidget>

#include "platform/canvas/font.h"

namespace platform {

QFont WindowFont(const TFont& font);
void SetBackground(QWidget& widget, TColor color);

}  // namespace platform
