#pragma once

#include "content/world/prop.h"

namespace pelmora::Glace {

// What the cold has made
extern const Prop Fir, BlueFir, FrostBirch, FarFir, FallenLog, Holly, FrostGrass, Snowballs, Boulder, Floe,
    SmallFloe, Peak;
extern const Prop BlueCrystals, VioletCrystals, IceSpire, Shards, Scoops, Penguin, Skater;

// What was built in it
extern const Prop Igloo, Palace, Tower, SorbetCart, Bridge, IceWall, Lantern, SnowLantern, Garland;
extern const Prop Campfire, LogSeat, CoolBox, Skis, Emblem, Sled, Snowman, FishingHole, IcePop;

}  // namespace pelmora::Glace
