#pragma once

#include <span>

#include "core/zones/zone_id.h"

namespace pelmora {

struct Island;

struct IslandEntry {
    ZoneId zone;
    Island (*describe)();
};

/// The Potager comes first.
std::span<const IslandEntry> AllIslands();

}  // namespace pelmora
