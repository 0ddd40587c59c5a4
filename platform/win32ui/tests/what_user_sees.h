#pragma once
// What a user sees of a form, read from its windows: captions that the
// font a control really uses cannot draw or that do not fit the control,
// controls hidden by a sibling above them in the window order, and the
// colours of the form's picture as the screen would show it. Each check
// gives one line per fault, naming the control by its class and caption,
// so that a test can expect an empty list. Needs no windows.h.
#include <string>
#include <vector>

struct HWND__;

namespace platform::win32_testing {

// Every visible window below form whose text (a combo box's items too)
// has a letter its font has no glyph for (GetGlyphIndicesW), or whose
// caption is wider or higher than the control leaves room for.
std::vector<std::string> UnreadableTexts(HWND__* form);

// Every visible window below form that a visible sibling above it in the
// window order overlaps. A frame (a bevel) counts as covered only where a
// sibling above it lies over its edge lines.
std::vector<std::string> CoveredWindows(HWND__* form, const std::vector<HWND__*>& frames = {});

// The group boxes' insides (less their children) and the check boxes and
// labels (statics with a text) of form, on its picture as the screen shows
// it, whose background is not the button-face colour: a group box with any
// such pixel, a check box or label whose most frequent colour is another.
std::vector<std::string> OffColourBackgrounds(HWND__* form);

}  // namespace platform::win32_testing
