#pragma once

#include <string>

namespace pelmora {

/// What fitting a zone to its cell has done to it.
struct ConformStats {
    int RenderersHidden = 0;
    int RenderersClipped = 0;
    int CollidersDisabled = 0;
    int CollidersCut = 0;  ///< Shrunk to the cell, or split around a corridor.
    int LightsDisabled = 0;
    int CorridorObjects = 0;  ///< Renderers and colliders switched off in a corridor.

    /// In French, for the log.
    std::string ToString() const;
};

}  // namespace pelmora
