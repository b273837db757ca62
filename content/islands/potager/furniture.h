#pragma once

#include "content/world/prop.h"

/// What the camp and the farmyard are furnished with.
namespace pelmora::Potager {

extern const Prop Tent, Cauldron, LogSeat, Hamper, Stall, Bunting, Lantern, Signpost;
extern const Prop AppleCrate, Barrel, Wheelbarrow, WateringCan, Scarecrow, HayBale, Beehive;

}  // namespace pelmora::Potager
