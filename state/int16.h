// 16-bit arithmetic of the game state: every number the game keeps is a signed 16-bit value.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

namespace tvr {

using i16 = std::int16_t;

constexpr long long kI16Min = std::numeric_limits<i16>::min();
constexpr long long kI16Max = std::numeric_limits<i16>::max();

// Limits a wider result to the 16-bit range instead of letting it wrap: gold, soldier counts and damages
// stop at the edge rather than turning negative.
constexpr i16 sat16(long long v)
{
    return static_cast<i16>(v < kI16Min ? kI16Min : (v > kI16Max ? kI16Max : v));
}

// round() of the rules: to the nearest whole number, ties to the even one.
inline long long roundEven(double v)
{
    return static_cast<long long>(std::nearbyint(v));
}

// floor() of the rules: toward minus infinity.
inline long long floorInt(double v)
{
    return static_cast<long long>(std::floor(v));
}

// A fractional value stored into a 16-bit field: rounded ties-to-even, then limited.
inline i16 toI16(double v)
{
    if (std::isnan(v))
        return 0;
    if (v < double(kI16Min))
        return i16(kI16Min);
    if (v > double(kI16Max))
        return i16(kI16Max);
    return sat16(roundEven(v));
}

// A word of a data file or the settings store as a whole number: a sign and decimal digits and nothing
// else, so "77\0zz" or "12x" is none. Values far beyond 16 bits come back as a number beyond them all the
// same, for the caller's range check.
template <typename Char>
std::optional<long long> wholeNumber(std::basic_string_view<Char> word)
{
    const std::size_t n = word.size();
    std::size_t i = 0;
    bool negative = false;
    if (n > 0 && (word[0] == '-' || word[0] == '+')) {
        negative = word[0] == '-';
        i = 1;
    }
    if (i == n)
        return std::nullopt;
    long long v = 0;
    for (; i < n; ++i) {
        const Char c = word[i];
        if (c < '0' || c > '9')
            return std::nullopt;
        if (v <= 10 * kI16Max)
            v = v * 10 + (c - '0');
    }
    return negative ? -v : v;
}

} // namespace tvr

