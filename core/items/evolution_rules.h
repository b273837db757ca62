#pragma once

#include <cstdint>

#include "core/items/item_kinds.h"

namespace pelmora {

/// Copies towards the next evolution; both 0 after the last one.
struct EvolutionProgress {
    std::int64_t gathered = 0;
    std::int64_t needed = 0;

    bool operator==(const EvolutionProgress&) const = default;
};

/// Each evolution asks for more copies than the one before, and makes the copies after it worth more.
namespace EvolutionRules {

inline constexpr int MaxEvolution = 15;
inline constexpr double CopiesGrowth = 1.35;
inline constexpr double ValueGrowth = 1.6;

int BaseCopies(Rarity rarity);

/// Copies that lead from the previous evolution to this one. Raises an out-of-range error outside 1 to 15.
int CopiesFor(Rarity rarity, int evolution);

/// Copies owned on reaching an evolution.
std::int64_t CumulativeCopies(Rarity rarity, int evolution);

int EvolutionOf(Rarity rarity, std::int64_t copies);
EvolutionProgress Progress(Rarity rarity, std::int64_t copies);

/// How many times the bonus of one copy these copies are worth.
double BonusMultiplier(Rarity rarity, std::int64_t copies);

}  // namespace EvolutionRules

}  // namespace pelmora
