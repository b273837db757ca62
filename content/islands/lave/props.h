#pragma once

#include "content/world/prop.h"

namespace pelmora::Lave {

// What the volcano has made
extern const Prop BurntTree, BurntSnag, Basalt, BasaltWall, FireCrystals, Cinders, Sulphur, ChiliPlant, Crack,
    Vent;
extern const Prop Crater, Volcano, Crag;

// What cooks on it
extern const Prop Forge, Oven, Anvil, Cauldron, Grill, Brazier, Bench, ChiliRack, GiantFork, Bridge, StoveTop,
    Drain, Spit, PepperCrate;

// Metres up to where the smoke comes out.
inline constexpr float VentHeight = 0.6f, CraterHeight = 3.8f, ForgeHeight = 4.6f;

}  // namespace pelmora::Lave
