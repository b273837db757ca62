/*
 * Stores one number per stat in an array indexed by `StatType`. Access by stat goes through
 * `CheckedIndex`, while whole-block work runs straight over the array.
 */
#include "core/stats/stat_block.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/errors.h"

namespace pelmora {

namespace {

std::size_t CheckedIndex(StatType stat) {
    const auto index = static_cast<std::size_t>(stat);
    // A negative enum value turns into a huge unsigned index, so this one test covers both ends.
    if (index >= StatBlock::Count) throw ArgumentOutOfRangeError("stat");
    return index;
}

}  // namespace

StatBlock StatBlock::Of(std::initializer_list<std::pair<StatType, double>> values) {
    StatBlock block;
    // Stats that are not listed keep 0.
    for (auto [stat, value] : values) block[stat] = value;
    return block;
}

StatBlock StatBlock::FromArray(std::span<const double> values) {
    // `copy` does not check the room at its target, so the size has to be right beforehand.
    if (values.size() != Count) {
        throw ArgumentError(fmt::format("Il faut exactement {} valeurs de stats.", Count), "values");
    }
    StatBlock block;
    std::ranges::copy(values, block._values.begin());
    return block;
}

double StatBlock::operator[](StatType stat) const {
    return _values[CheckedIndex(stat)];
}

double& StatBlock::operator[](StatType stat) {
    return _values[CheckedIndex(stat)];
}

StatBlock StatBlock::Scaled(double factor) const {
    StatBlock scaled = *this;
    for (double& value : scaled._values) value *= factor;
    return scaled;
}

StatBlock StatBlock::Plus(const StatBlock& other) const {
    StatBlock sum = *this;
    sum.AddInPlace(other);
    return sum;
}

void StatBlock::AddInPlace(const StatBlock& other) {
    // A block may be added to itself: each value is read and written once, which doubles it.
    for (std::size_t i = 0; i < Count; ++i) _values[i] += other._values[i];
}

bool StatBlock::HasNegative() const {
    return std::ranges::any_of(_values, [](double value) { return value < 0; });
}

}  // namespace pelmora
