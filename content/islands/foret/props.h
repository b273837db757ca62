#pragma once

#include "content/world/prop.h"

namespace pelmora::Foret {

// What grows.
extern const Prop AncientOak, PocketOak, Wisteria, Spruce, HollowTrunk, CreepingRoots, FallenLog, Thicket,
    BlueGiant, VioletGiant, Chanterelles, BlueCaps, PinkCaps, Fern, Bluebells, MossCushion, DeadLeaves;

// The deep wood round the island.
extern const Prop FarSpruce, FarOak, FarWisteria;

// What was built, or has always stood there.
extern const Prop TreeHouse, RedCottage, BlueCottage, LeafTent, Campfire, StumpSeat, BellLantern, LogBridge,
    Spring, Menhir, RuneStone, RuneInlay, ArenaPebbles, Flagstone, MossyRock, Snail;

}  // namespace pelmora::Foret
