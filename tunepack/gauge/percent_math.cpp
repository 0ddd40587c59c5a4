#include "tunepack/gauge/percent_math.h"

#include <algorithm>
#include <bit>

namespace kro {
namespace {

using u64 = std::uint64_t;
using u128 = unsigned __int128;

// A positive extended value: mantissa * 2^exponent with the mantissa's top
// bit set (64 significant bits), as the x87 extended format holds it.
struct Extended {
  u64 mantissa;
  int exponent;
};

// 0.01 rounded to 64 significant bits: 2^70 / 100 = 11805916207174113034.24,
// rounded down, times 2^-70.
constexpr Extended kOneHundredth{11805916207174113034ull, -70};

int BitLength(u128 v) {
  const u64 hi = static_cast<u64>(v >> 64);
  return hi ? 128 - std::countl_zero(hi) : 64 - std::countl_zero(static_cast<u64>(v));
}

// Rounds a 128-bit product to 64 significant bits, to nearest with ties to
// even, as the x87 unit does in its default rounding mode.
Extended Round(u128 product, int exponent) {
  const int bits = BitLength(product);
  if (bits <= 64) {
    const int shift = 64 - bits;
    return {static_cast<u64>(product) << shift, exponent - shift};
  }
  const int shift = bits - 64;
  u64 mantissa = static_cast<u64>(product >> shift);
  const u128 rest = product & ((u128(1) << shift) - 1);
  const u128 half = u128(1) << (shift - 1);
  if (rest > half || (rest == half && (mantissa & 1))) {
    ++mantissa;
    if (mantissa == 0) return {u64(1) << 63, exponent + shift + 1};
  }
  return {mantissa, exponent + shift};
}

Extended Multiply(Extended a, u64 integer) { return Round(u128(a.mantissa) * integer, a.exponent); }

// Truncation toward zero of a positive extended value below 2^64.
u64 Truncate(Extended v) {
  if (v.exponent >= 0) return v.mantissa << v.exponent;
  if (v.exponent <= -64) return 0;
  return v.mantissa >> -v.exponent;
}

u64 Magnitude(std::int32_t v) { return v < 0 ? u64(0) - u64(std::int64_t(v)) : u64(v); }

}  // namespace

std::int32_t RatioToPercent(std::int32_t part, std::int32_t whole) {
  if (whole == 0) return 0;
  return static_cast<std::int32_t>(std::int64_t(part) * 100 / whole);
}

std::int32_t ScaleByPercent(std::int32_t percent, std::int32_t length) {
  if (percent == 0 || length == 0) return 0;
  const bool negative = (percent < 0) != (length < 0);
  const Extended factor = Multiply(kOneHundredth, Magnitude(percent));
  const Extended product = Multiply(factor, Magnitude(length));
  // Held to the 32-bit range: a percentage far above 100 (a range left
  // inverted by loading) gives a long fill, never a wrapped-around one.
  const u64 result = std::min<u64>(Truncate(product), negative ? 2147483648ull : 2147483647ull);
  return negative ? static_cast<std::int32_t>(-static_cast<std::int64_t>(result)) : static_cast<std::int32_t>(result);
}

}  // namespace kro
