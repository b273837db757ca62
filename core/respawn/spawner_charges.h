#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace pelmora {

/// The respawns that one spawner has used, as the save holds them.
struct SpawnerCharges {
    std::int64_t Day = 0;  ///< Whole UTC days since 1970-01-01.
    int Used = 0;

    bool operator==(const SpawnerCharges&) const = default;
};

using ChargesBySpawner = std::map<std::string, SpawnerCharges>;

}  // namespace pelmora
