#include "platform/testing/small_disk.h"

// Windows has no small disk a test could mount for itself: the disk is
// never there and the tests that need one skip.

namespace platform::testing {

SmallDisk::SmallDisk(size_t) {}
SmallDisk::~SmallDisk() = default;
void SmallDisk::Fill() const {}

}  // namespace platform::testing
