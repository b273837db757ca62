#pragma once

#include "content/world/prop.h"

/// What is sown and harvested.
namespace pelmora::Potager {

extern const Prop Seedling, Lettuce, RedLettuce, CarrotTop, Strawberries, TomatoPlant;
extern const Prop Sunflower, Wheat, Lavender;
extern const Prop Pumpkin, PalePumpkin, PumpkinVine;
extern const Prop BedFrame;  ///< Runs along x, round a bed of its own `size`.

}  // namespace pelmora::Potager
