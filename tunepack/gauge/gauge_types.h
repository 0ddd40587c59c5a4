#pragma once
// The gauge's enumerations, with the ordinal values of the design.
#include <cstdint>

namespace kro {

enum TKroGaugeKind : std::uint8_t { kgkHorizontalBar, kgkVerticalBar, kgkPie3D, kgkPie };
enum TAlignment : std::uint8_t { taLeftJustify, taRightJustify, taCenter };
enum TKroVerAlignment : std::uint8_t { taTop, taCentered, taBottom };
enum TBorderStyle : std::uint8_t { bsNone, bsSingle };

}  // namespace kro
