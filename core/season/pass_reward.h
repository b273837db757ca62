#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/stats/stat_block.h"

namespace pelmora {

/// What one tier of the season pass gives on one track. An empty id stands for none.
struct PassReward {
    std::int64_t Spices = 0;
    std::string ItemId;
    int ItemCopies = 0;
    std::optional<StatBlock> Stats;  ///< Permanent gains.
    bool ScaleWithZone = false;      ///< `Stats` grow with the furthest zone that the player has reached.
    std::string Booster;
    int BoosterMinutes = 0;
    std::string Skin;

    bool IsEmpty() const {
        return Spices == 0 && ItemCopies == 0 && !Stats && Booster.empty() && Skin.empty();
    }

    bool operator==(const PassReward&) const = default;
};

}  // namespace pelmora
