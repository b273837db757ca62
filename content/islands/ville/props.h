#pragma once

#include "content/world/prop.h"

namespace pelmora::Ville {

extern const Prop BurgerShop, PizzaShop, DonutShop, SodaShop, FriesShop, BrickHouse, TealHouse, Tower;
extern const Prop FoodTruck, Taxi, RedCar, Viaduct, Train, MetroPortal, Bridge, Quay, Boat, Fountain,
    SplashPad;
extern const Prop BrickWall;
extern const Prop StreetLamp, RedTable, AwningTable, TealTable, Bench, Planter, StreetTree, Hydrant, Bin,
    TrafficCone;
extern const Prop Ketchup, Mustard, Manhole, Litter, Flowers;

/// The material slot of a shop's neon tubes.
inline constexpr int NeonSlot = 1;

/// High enough that a span of the viaduct stands over 3 m tall, and so fades while it hides the chef.
inline constexpr float MetroHeight = 3.1f;
inline constexpr float ViaductSpan = 4;
inline constexpr float TrainLength = 5.3f;
inline constexpr float TrainHeight = 3.05f;  ///< Over its rails.
inline constexpr float PortalDepth = 5.5f;   ///< Along the track.
inline constexpr float SpoutHeight = 1.7f;   ///< Of a fountain.

}  // namespace pelmora::Ville
