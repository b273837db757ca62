#pragma once

#include "content/world/prop.h"

namespace pelmora::Asie {

// What grows, swims or lies in the garden.
extern const Prop CherryTree, Maple, Pine, Bamboo, BambooShoots, Azalea, TeaBush, Irises, Sedge,
    FallenBlossom;
extern const Prop DistantCherry, DistantMaple, DistantPine;  ///< Beyond the walls, for the backdrop.
extern const Prop StandingStones, Cobbles, Lotus, Mountain;
extern const Prop RedCarp, GoldCarp;  ///< They swim round the place where they are put.

// What is built.
extern const Prop Pagoda, TeaHouse, Belfry, NoodleStall, TeaTable, Parasol, StoneLantern, PaperLantern, Basin;
extern const Prop RedGate;    ///< Not solid: its posts stand `GateHalfSpan` to each side.
extern const Prop RedBridge;  ///< Runs along z, with its deck at ground level.
extern const Prop GardenWall, PondWall, BambooFence;

inline constexpr float GateHalfSpan = 2.7f;
inline constexpr Vec2 BridgeHalfSize{1.8f, 2.8f};

}  // namespace pelmora::Asie
