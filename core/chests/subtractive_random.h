#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace pelmora {

/// Knuth's subtractive generator: one seed gives one sequence, on every device. Saves name hidden chests
/// by their place in what it draws, so its arithmetic must never change.
class SubtractiveRandom {
public:
    /// Any value will do; a seed and its opposite give the same sequence.
    explicit SubtractiveRandom(std::int32_t seed);

    /// In [0, 2147483647).
    std::int32_t NextSample();
    /// In [0, 1).
    double NextUnit();

private:
    static constexpr std::size_t Length = 55;
    static constexpr std::size_t Lag = 21;

    std::array<std::int32_t, Length + 1> _table{};  ///< Counts from 1.
    std::size_t _next = 0;
    std::size_t _nextLagged = Lag;
};

}  // namespace pelmora
