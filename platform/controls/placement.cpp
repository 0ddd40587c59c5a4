#include "platform/controls/placement.h"

#include <cstdint>

namespace platform {
namespace {

TRect Moved(const TRect& r, std::int64_t left, std::int64_t top) {
  const auto l = static_cast<int>(left), t = static_cast<int>(top);
  return {l, t, static_cast<int>(l + std::int64_t(r.Width())), static_cast<int>(t + std::int64_t(r.Height()))};
}

// The start of a span of size inside [low, high): pulled back to end at high
// when it reaches beyond, and then never before low.
std::int64_t Fit(std::int64_t start, std::int64_t size, std::int64_t low, std::int64_t high) {
  if (start + size > high) start = high - size;
  return start < low ? low : start;
}

}  // namespace

TRect CentredIn(const TRect& outer, const TRect& work) {
  return Moved(outer, work.Left + (std::int64_t(work.Width()) - outer.Width()) / 2,
               work.Top + (std::int64_t(work.Height()) - outer.Height()) / 2);
}

TRect FittedInto(const TRect& outer, const TRect& work) {
  return Moved(outer, Fit(outer.Left, outer.Width(), work.Left, work.Right),
               Fit(outer.Top, outer.Height(), work.Top, work.Bottom));
}

TRect FirstShowPlace(TPosition position, const TRect& outer, const TRect& work) {
  return position == poScreenCenter ? CentredIn(outer, work) : FittedInto(outer, work);
}

}  // namespace platform
