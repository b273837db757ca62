/*
 * Declares the desert's props as shared constants with external linkage, so that tables such as
 * the island's transitionProps can hold their addresses.
 */
#pragma once

#include "content/world/prop.h"

namespace pelmora::Sable {

extern const Prop Palm, Saguaro, BarrelCactus, Agave, DryGrass, Papyrus, Stones, Boulder, Mesa, CanyonWall,
    Ribcage, Camel;
extern const Prop House, DomedHouse, Tent, SpiceStall, Well, Jars, Rug, Brazier, Tagine, Baggage, Bridge,
    MudWall;
extern const Prop Column, BrokenColumn, Obelisk, Sphinx, Pyramid, Pylon, Stele;

}  // namespace pelmora::Sable
