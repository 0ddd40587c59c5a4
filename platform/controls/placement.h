#pragma once
// Where a form's window goes when it is first shown, worked out on
// rectangles: the face reports the window's outer rectangle (frame
// included) and the work area of its screen (the screen less the taskbar),
// and moves the window to the rectangle these give.
#include "platform/canvas/rect.h"
#include "platform/controls/form.h"

namespace platform {

// The window of that outer size in the middle of the work area.
TRect CentredIn(const TRect& outer, const TRect& work);

// The window at its place, moved up and left only as far as it must to lie
// inside the work area (a small screen, the taskbar), and never past the
// work area's top-left corner, so that its title bar stays reachable.
TRect FittedInto(const TRect& outer, const TRect& work);

// The place of a form's window at its first show: centred for
// poScreenCenter, else its designed place fitted into the work area.
TRect FirstShowPlace(TPosition position, const TRect& outer, const TRect& work);

}  // namespace platform
