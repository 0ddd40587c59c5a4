#include "tunepack/gauge/gauge_kinds.h"

#include <iterator>

#include "tunepack/gauge/painters.h"

namespace kro {
namespace {

constexpr TKindTraits kKinds[] = {
    {kgkHorizontalBar, TFillAxis::kHorizontal, true, false, PaintBar, RecolourBarText},
    {kgkVerticalBar, TFillAxis::kVertical, true, false, PaintBar, RecolourBarText},
    {kgkPie3D, TFillAxis::kNone, true, true, PaintPie, RecolourPieText},
    {kgkPie, TFillAxis::kNone, false, false, PaintPie, RecolourPieText},
};

}  // namespace

bool IsGaugeKind(TKroGaugeKind kind) { return kind < std::size(kKinds); }

const TKindTraits& KindTraits(TKroGaugeKind kind) {
  static_assert(kKinds[kgkHorizontalBar].kind == kgkHorizontalBar && kKinds[kgkVerticalBar].kind == kgkVerticalBar &&
                    kKinds[kgkPie3D].kind == kgkPie3D && kKinds[kgkPie].kind == kgkPie,
                "the table is indexed by the kind");
  return kKinds[IsGaugeKind(kind) ? kind : kgkHorizontalBar];
}

}  // namespace kro
