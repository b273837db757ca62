#pragma once

#include <span>
#include <vector>

#include "content/world/terrain.h"
#include "core/zones/world_layout.h"
#include "engine/render/material.h"

namespace pelmora {

/// Where a path leaves one island for a neighbour that it touches: both islands' paths reach the shared
/// edge there, as wide, and both turn on their last metres to the same paving, so that they read as one.
struct PathCrossing {
    ZoneId a;  ///< The western or southern island, as the link between them has it.
    ZoneId b;
    float offset;  ///< From the middle of the edge, eastward or northward.
    float width;

    Vec2 Center() const;  ///< On the edge, in the world.
    Vec2 Across() const;  ///< A unit step from a's ground into b's.
    Color Paving() const;
};

namespace PathCrossings {

/// How far from the edge a path starts to turn to its crossing, in place, width and colour.
inline constexpr float Reach = 8;

std::span<const PathCrossing> All();

/// What an island's paths mostly show, whatever the stones, ruts or wear over them.
Color PavingOf(ZoneId zone);

/// The crossings on the edges of a zone's island.
std::vector<PathCrossing> Of(ZoneId zone);

/// The island's paths, each one that runs out across a shared edge bent, over its last metres, to meet the
/// crossing there, as wide as it.
std::vector<Track> Joined(ZoneId zone, std::vector<Track> paths);
Terrain Joined(ZoneId zone, Terrain terrain);

/// How far in from the edge a point of the island lies, where it is about one of the island's crossings:
/// no farther from it, along the edge, than the path's width and a few metres. Elsewhere, infinitely far.
float InFrom(ZoneId zone, Vec2 point);

/// How much of its verge and rim an island's path shows about each of its crossings: on the last metres, in
/// ragged bays, less and less down to none, so that the glow beside a path and the rim along it fade out
/// before the edge rather than stopping on it, where the neighbour's path has another or none.
std::vector<VergeFade> VergeFades(ZoneId zone);

/// Turns the paths' own colours and grain, towards the edge, to the paving that they share with the
/// neighbour's. The island's ground does it last, over whatever it painted on its paths.
void Pave(Painting& ground, ZoneId zone, const Terrain& terrain);

/// Where a sheet laid over the frontiers leaves the crossing paths uncovered.
std::vector<Material::Clearing> Clearings();

}  // namespace PathCrossings

}  // namespace pelmora
