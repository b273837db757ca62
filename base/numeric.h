/*
 * Rounds, converts and calculates so that a result too large for its integer type stops at the
 * nearest limit. The functions ending in ToInt round in floating point first and leave range and
 * NaN to SaturatingCast. The arithmetic detects overflow with compiler builtins and then picks the
 * limit from the signs.
 */
#pragma once

#include <cmath>
#include <concepts>
#include <limits>
#include <type_traits>
#include <utility>

namespace pelmora {

/// Rounds to a whole number, halves to the even neighbour: 0.5 gives 0, 1.5 and 2.5 give 2.
template <std::floating_point Real>
Real RoundHalfEven(Real value) {
    return std::nearbyint(value);  // the default rounding mode, which nothing here changes
}

/// Converts towards zero, stopping at the limits of `Integer`. NaN gives 0.
template <std::integral Integer, std::floating_point Real>
constexpr Integer SaturatingCast(Real value) {
    using Limits = std::numeric_limits<Integer>;
    // As a double, the highest int64 rounds up to 2^63, which no longer fits, so equality must
    // stop here too.
    if (value >= static_cast<Real>(Limits::max())) return Limits::max();
    if (value > static_cast<Real>(Limits::min())) return static_cast<Integer>(value);
    // NaN fails both comparisons above and this one, so it ends as 0.
    return value < 0 ? Limits::min() : Integer{0};
}

template <std::integral Integer, std::integral Source>
constexpr Integer SaturatingCast(Source value) {
    using Limits = std::numeric_limits<Integer>;
    // in_range compares true values across signedness: -1 is out of range for an unsigned type and
    // gives 0.
    if (std::in_range<Integer>(value)) return static_cast<Integer>(value);
    return value > 0 ? Limits::max() : Limits::min();
}

/// The nearest integer, halves to even, saturating.
template <std::integral Integer = int, std::floating_point Real>
Integer RoundToInt(Real value) {
    return SaturatingCast<Integer>(RoundHalfEven(value));
}

// Unlike a plain cast, goes down for negatives: -0.5 gives -1.
template <std::integral Integer = int, std::floating_point Real>
Integer FloorToInt(Real value) {
    return SaturatingCast<Integer>(std::floor(value));
}

template <std::integral Integer = int, std::floating_point Real>
Integer CeilToInt(Real value) {
    return SaturatingCast<Integer>(std::ceil(value));
}

// Only `a` decides the type, so an int literal can be added to an int64.
template <std::signed_integral Integer>
constexpr Integer SaturatingAdd(Integer a, std::type_identity_t<Integer> b) {
    using Limits = std::numeric_limits<Integer>;
    Integer sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    // A sum overflows only if both signs agree, so that of `b` is enough.
    return b > 0 ? Limits::max() : Limits::min();
}

template <std::signed_integral Integer>
constexpr Integer SaturatingSubtract(Integer a, std::type_identity_t<Integer> b) {
    using Limits = std::numeric_limits<Integer>;
    Integer difference = 0;
    if (!__builtin_sub_overflow(a, b, &difference)) return difference;
    // Taking away a negative can only overflow upwards: 0 minus the lowest value gives the
    // highest.
    return b < 0 ? Limits::max() : Limits::min();
}

template <std::signed_integral Integer>
constexpr Integer SaturatingMultiply(Integer a, std::type_identity_t<Integer> b) {
    using Limits = std::numeric_limits<Integer>;
    Integer product = 0;
    if (!__builtin_mul_overflow(a, b, &product)) return product;
    // Neither factor is 0 after an overflow, so equal signs mean a positive product.
    return (a < 0) == (b < 0) ? Limits::max() : Limits::min();
}

/// Division that rounds towards minus infinity. `divisor` is positive.
template <std::signed_integral Integer>
constexpr Integer FloorDivide(Integer value, std::type_identity_t<Integer> divisor) {
    // -7 / 3 truncates to -2 with remainder -1, and becomes -3; -6 / 3 has no remainder and stays
    // -2.
    return value / divisor - (value % divisor < 0 ? 1 : 0);
}

}  // namespace pelmora
