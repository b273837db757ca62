#pragma once

#include "content/world/prop.h"

namespace pelmora::Plain {

extern const Prop Campfire, Bench, Tent, WoodenBridge, RedBridge, StoneBridge;

extern const Prop PinkShop, BlueShop, StreetLamp, Planter, Bollard, Litter, TownWall, Fountain, Manhole,
    Viaduct, Train;
extern const Prop Bamboo, StoneLantern, Torii, RedFence;
extern const Prop Fir, GiantToadstool, Stump;
extern const Prop SnowyFir, IceCrystals, Snowdrift, IceShards, IceWall;
extern const Prop Lollipop, CandyFloss, Gumdrops, Sweets, WaferWall;
extern const Prop DeadTree, Tombstone, JackOLantern, PaleGrass, Railings;
extern const Prop Palm, Cactus, Sandstone, DryGrass, MudWall;
extern const Prop BurntTree, BasaltColumns, FireCrystals, Cinders, BasaltWall, Vent;

/// The material slot of a shop's neon tubes.
inline constexpr int NeonSlot = 1;

}  // namespace pelmora::Plain
