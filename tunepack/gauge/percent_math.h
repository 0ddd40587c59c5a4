#pragma once
// The gauge's percentage arithmetic.
#include <cstdint>

namespace kro {

// 0 when whole is 0, else (part * 100) div whole with the product formed in
// 64 bits, truncated toward zero.
std::int32_t RatioToPercent(std::int32_t part, std::int32_t whole);

// length * (percent * 0.01) in 80-bit extended floating point (64-bit
// mantissa, rounded to nearest after each multiplication, 0.01 being the
// extended value nearest to one hundredth, just below it), truncated toward
// zero. Computed exactly in integers, so it does not depend on the
// compiler's long double: 5 % of 100 is 4 and 10 % of 150 is 14. Results
// beyond the 32-bit range are held to it.
std::int32_t ScaleByPercent(std::int32_t percent, std::int32_t length);

}  // namespace kro
