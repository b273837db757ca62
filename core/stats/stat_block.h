#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <utility>

namespace pelmora {

/// The order is fixed: it indexes every `StatBlock` and the gains in a save.
enum class StatType { Health, Damage, AttackSpeed, MoveSpeed, Regen, Armor };

inline constexpr std::array AllStats = {StatType::Health,    StatType::Damage, StatType::AttackSpeed,
                                        StatType::MoveSpeed, StatType::Regen,  StatType::Armor};

/// One number per stat, all zero at first. Values may be negative; owners that forbid it check.
class StatBlock {
public:
    static constexpr std::size_t Count = AllStats.size();

    /// A later pair for the same stat overwrites an earlier one.
    static StatBlock Of(std::initializer_list<std::pair<StatType, double>> values);

    /// Raises an argument error unless there are exactly `Count` values.
    static StatBlock FromArray(std::span<const double> values);

    /// These raise an out-of-range error for a value that is no stat.
    double operator[](StatType stat) const;
    double& operator[](StatType stat);

    std::array<double, Count> ToArray() const { return _values; }
    StatBlock Copy() const { return *this; }
    StatBlock Scaled(double factor) const;
    StatBlock Plus(const StatBlock& other) const;
    void AddInPlace(const StatBlock& other);
    bool HasNegative() const;

    bool operator==(const StatBlock&) const = default;

private:
    std::array<double, Count> _values{};
};

}  // namespace pelmora
