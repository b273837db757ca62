/*
 * Expands a seed into a table of 55 numbers, mixes it in four warm-up rounds, then draws by
 * subtracting one entry from another. Each draw moves two cursors and writes its result back into
 * the table, so a result depends on how many draws came before it. One extra or skipped draw
 * shifts the later ones.
 */
#include "core/chests/subtractive_random.h"

#include <cstdlib>
#include <limits>
#include <utility>

namespace pelmora {

namespace {

constexpr std::int32_t Modulus = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t BaseSeed = 161803398;
constexpr double UnitScale = 1.0 / Modulus;
constexpr int WarmUpRounds = 4;
constexpr std::size_t WarmUpOffset = 30;

/// Seeds above `BaseSeed` put negative numbers in the table, whose differences may not fit in 32 bits.
std::int32_t WrappingDifference(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

// Brings a negative difference back up by one `Modulus`: 3 - 5 gives -2, then 2147483645.
std::int32_t ModularDifference(std::int32_t a, std::int32_t b) {
    const std::int32_t difference = WrappingDifference(a, b);
    return difference < 0 ? difference + Modulus : difference;
}

}  // namespace

SubtractiveRandom::SubtractiveRandom(std::int32_t seed) {
    // The smallest 32-bit integer has no positive counterpart, so `std::abs` cannot take it.
    const std::int32_t magnitude =
        seed == std::numeric_limits<std::int32_t>::min() ? Modulus : std::abs(seed);
    std::int32_t previous = BaseSeed - magnitude;
    std::int32_t current = 1;
    _table[Length] = previous;
    for (std::size_t i = 1; i < Length; ++i) {
        // 21 and 55 share no factor, so the steps 21, 42, 8... fill slots 1 to 54 once each and
        // leave slot 55 alone.
        _table[Lag * i % Length] = current;
        previous = std::exchange(current, ModularDifference(previous, current));
    }
    for (int round = 0; round < WarmUpRounds; ++round) {
        // The table changes in place: from `i` = 25 on, the partner is a slot already rewritten in
        // this round, so the loop must run upwards.
        for (std::size_t i = 1; i <= Length; ++i)
            _table[i] = ModularDifference(_table[i], _table[1 + (i + WarmUpOffset) % Length]);
    }
}

std::int32_t SubtractiveRandom::NextSample() {
    _next = _next % Length + 1;
    _nextLagged = _nextLagged % Length + 1;
    const std::int32_t sample = ModularDifference(_table[_next], _table[_nextLagged]);
    // The lowered value is stored as well as returned, so it also feeds later draws.
    return _table[_next] = sample == Modulus ? Modulus - 1 : sample;
}

double SubtractiveRandom::NextUnit() {
    return NextSample() * UnitScale;
}

}  // namespace pelmora
