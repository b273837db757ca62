#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "core/stats/stat_block.h"

namespace pelmora {

/// What a product or a reward gives.
struct StoreGrant {
    std::int64_t Diamonds = 0;
    std::int64_t Spices = 0;
    std::map<std::string, int> ItemCopies;
    std::optional<StatBlock> Stats;  ///< Permanent gains.
    bool ScaleWithZone = false;      ///< `Stats` follow the gain curves of the furthest unlocked zone.
    std::optional<std::string> Booster;
    int BoosterMinutes = 0;
    std::optional<std::string> Skin;
    bool Pass = false;            ///< The paid track of the season pass.
    bool RefillSpawners = false;  ///< The daily charges of the current island.
    bool ResetChests = false;     ///< The hidden chests of the current island.

    bool IsEmpty() const {
        return Diamonds == 0 && Spices == 0 && BoosterMinutes == 0 && ItemCopies.empty() && !Stats &&
               !Booster && !Skin && !Pass && !RefillSpawners && !ResetChests;
    }
};

}  // namespace pelmora
