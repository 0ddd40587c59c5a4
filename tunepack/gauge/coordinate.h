#pragma once
// Painter geometry for property values no window would set: lengths and
// positions are worked out in 64 bits and held within +-2^30 before they
// reach the canvas, so that a sum or difference of two of them still fits
// an int. The canvas clips them to the image either way, so the picture is
// the same as with unlimited arithmetic.
#include <algorithm>
#include <cstdint>

namespace kro {

inline constexpr std::int64_t kFarCoordinate = std::int64_t(1) << 30;

constexpr int Coordinate(std::int64_t v) { return static_cast<int>(std::clamp(v, -kFarCoordinate, kFarCoordinate)); }

}  // namespace kro
