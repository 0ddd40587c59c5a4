#pragma once
// Work that may wait on a slow disk, done while the window stays live: the
// work runs on a thread of its own, and the calling thread processes the
// application's pending window messages until it is over (once at least,
// then every hundredth of a second), so that the window repaints, its controls react
// and it answers the system's and the window manager's questions (is it
// still alive?) however long a single write or flush takes.
//
// The work must not touch the window or the controls; the caller does that
// before and after. What the handlers that run meanwhile may do is the
// caller's concern (the music run refuses a second start, for one).
#include <functional>

namespace platform {

// Runs work and returns when it is over; an error it raises is raised here.
void RunWhileMessagesFlow(const std::function<void()>& work);

}  // namespace platform
