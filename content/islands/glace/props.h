#pragma once

#include "content/world/prop.h"

namespace pelmora::Glace {

// What the cold has made
extern const Prop Fir, BlueFir, FarFir, Holly, FrostGrass, Snowballs, Boulder, Floe, Peak;
extern const Prop BlueCrystals, VioletCrystals, Shards, Scoops, Penguin, Skater;

// What was built in it
extern const Prop Igloo, Palace, SorbetCart, Bridge, IceWall, Lantern, SnowLantern, Garland;
extern const Prop Campfire, LogSeat, Sled, Snowman, FishingHole, IcePop;

}  // namespace pelmora::Glace
