#pragma once

#include "content/world/prop.h"

/// What grows by itself, and the stones among it.
namespace pelmora::Potager {

extern const Prop AppleTree, PearTree, CherryTree, Poplar, FarTree;
extern const Prop Bush, BerryBush, HedgeRow;
extern const Prop Tuft, Daisies, Poppies, Cornflowers, Buttercups, Toadstools;
extern const Prop Reeds, LilyPad, WaterLily;
extern const Prop Pebbles, Boulder;

}  // namespace pelmora::Potager
