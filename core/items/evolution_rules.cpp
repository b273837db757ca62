/*
 * Turns a number of copies into an evolution, the progress towards the next one and a bonus
 * multiplier. All of them build on the step sizes from `CopiesFor`, so they agree on where each
 * evolution begins.
 */
#include "core/items/evolution_rules.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "base/numeric.h"
#include "core/errors.h"

namespace pelmora::EvolutionRules {

int BaseCopies(Rarity rarity) {
    switch (rarity) {
        case Rarity::Common: return 60;
        case Rarity::Uncommon: return 70;
        case Rarity::Rare: return 90;
        case Rarity::Epic: return 120;
        default: return 170;
    }
}

int CopiesFor(Rarity rarity, int evolution) {
    if (evolution < 1 || evolution > MaxEvolution) {
        throw ArgumentOutOfRangeError("evolution", fmt::format("évolution de 1 à {}", MaxEvolution));
    }
    // Rounded up to whole copies: for a common item, the third step is 60 * 1.8225 = 109.35, so
    // 110.
    return CeilToInt(BaseCopies(rarity) * std::pow(CopiesGrowth, evolution - 1));
}

std::int64_t CumulativeCopies(Rarity rarity, int evolution) {
    std::int64_t total = 0;
    // Clamped, since `CopiesFor` throws past the last evolution.
    for (int step = 1; step <= std::min(evolution, MaxEvolution); ++step) total += CopiesFor(rarity, step);
    return total;
}

int EvolutionOf(Rarity rarity, std::int64_t copies) {
    std::int64_t threshold = 0;
    for (int evolution = 0; evolution < MaxEvolution; ++evolution) {
        threshold += CopiesFor(rarity, evolution + 1);
        // Reaching the threshold is enough: a common item has evolution 1 at 140 copies and 2 at
        // 141, which is 60 + 81.
        if (copies < threshold) return evolution;
    }
    return MaxEvolution;
}

EvolutionProgress Progress(Rarity rarity, std::int64_t copies) {
    const int evolution = EvolutionOf(rarity, copies);
    if (evolution == MaxEvolution) return {};
    // 100 common copies are evolution 1, with 40 of 81 gathered.
    return {.gathered = std::max<std::int64_t>(0, copies) - CumulativeCopies(rarity, evolution),
            .needed = CopiesFor(rarity, evolution + 1)};
}

double BonusMultiplier(Rarity rarity, std::int64_t copies) {
    double worth = 0;
    for (int band = 0; copies > 0; ++band) {
        // The last band takes all that remains, which ends the loop and avoids asking for a
        // sixteenth step. 100 common copies give 60 * 1 + 40 * 1.6 = 124.
        const std::int64_t inBand =
            band == MaxEvolution ? copies : std::min<std::int64_t>(copies, CopiesFor(rarity, band + 1));
        worth += std::pow(ValueGrowth, band) * static_cast<double>(inBand);
        copies -= inBand;
    }
    return worth;
}

}  // namespace pelmora::EvolutionRules
