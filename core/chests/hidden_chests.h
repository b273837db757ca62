#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/stats/stat_block.h"
#include "core/zones/world_map_data.h"

/// Where an island's chests may stand, and what they hold. A save names an opened chest by its index in
/// `Positions`, so the draws, the tests and the distances here all belong to the save format.
namespace pelmora::HiddenChests {

inline constexpr int PerIsland = 3;
inline constexpr int Candidates = 8;
inline constexpr float MinInset = 7;
inline constexpr float MinFromCamp = 12;
inline constexpr float MinFromLink = 10;
inline constexpr float MinApart = 12;

/// "Potager#0" for the first candidate of that zone.
std::string Key(ZoneId zone, int index);

/// Up to `Candidates` island-local points, the same at every call. A cramped island gives fewer, or none.
std::vector<GroundPoint> Positions(const WorldIsland& island);

float Dist(float x, float z, float ox, float oz);
/// Whether an island-local point is closer than `MinFromLink` to the island's end of one of its links.
bool NearAnchor(const WorldIsland& island, float x, float z);

std::int64_t Spices(int tier);
/// Raises an out-of-range error for a tier that does not exist.
StatBlock Gains(int tier);

}  // namespace pelmora::HiddenChests
