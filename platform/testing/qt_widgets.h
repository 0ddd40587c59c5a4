#pragma once
// What the tests of the Qt face reach of it: the widget that shows a
// control, nullptr while it has none, to drive and look at it.
#include <QWidget>

#include "platform/qtui/qt_native.h"

namespace platform::testing {

using platform::QtWidget;

}  // namespace platform::testing
