#pragma once

#include <string>
#include <vector>

#include "core/zones/zone_id.h"
#include "engine/maths/vectors.h"
#include "tests/engine/support/test_engine.h"

namespace pelmora {

/// Where drawn decor hides the chef from the play camera. The chef stands on the points of a square grid
/// over an island's walkable ground, the camera follows him there and the fading of tall decor runs; then
/// rays go from the camera to nine points of his body (three heights, three across), and a ray is stopped by
/// the first triangle of a drawn, opaque renderer that is neither his, a monster's nor a gate's. He is hidden
/// where most of the nine are stopped: what a player sees as a chef gone behind something.
struct SightSweep {
    struct Spot {
        Vec3 chef;          ///< Where he stood, in the island's metres.
        std::string decor;  ///< The path of the renderer that stops the most rays.
    };

    int points = 0;  ///< Of the grid, on walkable ground.
    std::vector<Spot> hidden;

    /// Over the island that `game`'s world runs, every `spacing` metres. The chef is moved and left where
    /// the last point was.
    static SightSweep Run(TestEngine& game, ZoneId zone, float spacing);

    /// At these points of the island (x, z in its metres), the chef set down on the ground there: right
    /// against a prop, where the navigation mesh, and so the grid, never comes.
    static SightSweep RunAt(TestEngine& game, ZoneId zone, const std::vector<Vec2>& points);

    /// A line for each hidden spot.
    std::string Describe() const;
};

}  // namespace pelmora
