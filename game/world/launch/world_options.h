#pragma once

#include "core/zones/zone_id.h"

namespace pelmora {

enum class WorldStreamMode {
    Streaming,  ///< Zones are loaded and unloaded around the chef.
    Resident,   ///< All nine stay loaded; the far ones are only switched off.
};

/// The world's tuning. Distances are in metres from an island's outline.
struct WorldOptions {
    /// The options of this run.
    static WorldOptions& Current();

    /// Applies the "-world..." switches to the current options.
    static void ReadCommandLine();
    static void Reset() { Current() = {}; }

    ZoneId StartZone = ZoneId::Potager;
    WorldStreamMode Mode = WorldStreamMode::Streaming;
    float UnloadDelay = 6;  ///< Seconds for which a zone must stay far.
    bool UnlockAll = false;
    bool Strict = false;  ///< Zones are not fitted to their cells.
    float LoadDistance = 32;
    float UnloadDistance = 54;
    float BlendHalfBand = 12;
    bool WindowStreaming = true;  ///< Streaming also goes by what the camera sees.
    float WindowMargin = 10;
    float WindowHysteresis = 12;
};

}  // namespace pelmora
