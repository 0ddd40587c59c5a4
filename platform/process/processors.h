#pragma once
// How many processors this program may run on (its affinity, not the
// machine's count): at least 1.

namespace platform {

int ProcessorCount();

}  // namespace platform
