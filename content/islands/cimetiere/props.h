#pragma once

#include "content/world/prop.h"

namespace pelmora::Cimetiere {

// What was built.
extern const Prop Chapel, Belfry, Crypt, Headstone, CrossGrave, Obelisk, Tomb, Ledger, Coffin, Gargoyle,
    Railings, Lamp, Bridge, Cauldron, Candles, Spade;

// What grows, lies about or haunts.
extern const Prop DeadTree, Cypress, FenceCypress, JackOLantern, GreatLantern, Pumpkin, Bones, PaleGrass,
    Nightshade, Toadstools, Ghost;

}  // namespace pelmora::Cimetiere
