/*
 * Declares the props defined in props.cpp, so that themes can point to them.
 */
#pragma once

#include "content/world/prop.h"

namespace pelmora::Plain {

extern const Prop Campfire, Bench, Tent, WoodenBridge, RedBridge, StoneBridge;

extern const Prop Lollipop, CandyFloss, Gumdrops, Sweets, WaferWall, GingerbreadHouse;

}  // namespace pelmora::Plain
