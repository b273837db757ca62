#pragma once

#include <string>
#include <vector>

#include "engine/maths/bounds.h"
#include "tests/engine/support/test_engine.h"

namespace pelmora {

/// Where the chef was held: he stopped dead, and either two things held him from opposite sides, in a gap of
/// about his own width, or none of the four ways beside his heading took him on.
struct Pocket {
    Vec2 at;                          ///< Where he stood held.
    Vec2 from;                        ///< The point that he set out from.
    Vec2 toward;                      ///< His heading, level and of length 1.
    std::vector<std::string> around;  ///< The names of what he touches there.
};

/// Walks the chef, with the stick as a player does, in eight directions from each point of a grid that lies
/// beside an obstacle, and notes the pockets where he ends up held.
struct WalkSweep {
    float spacing = 1;  ///< Metres between the points of the grid.
    Rect area{Vec2(-29.5f), Vec2(29.5f)};

    /// The grid points beside an obstacle where the chef stands free.
    int points = 0;
    int walks = 0;
    /// One for each place, however many walks end there.
    std::vector<Pocket> pockets;

    /// On the island that the game runs alone, once it is built. The monsters are put away first, as they
    /// would push him, and the chef cannot be hurt.
    void Run(TestEngine& game);
};

}  // namespace pelmora
