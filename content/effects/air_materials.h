#pragma once

#include "engine/scene/handle.h"

namespace pelmora {

class Material;

/// What floats in the islands' air. Each is a white sprite, which the particles colour.
enum class Air {
    Flame,
    Smoke,
    Steam,  ///< Denser than smoke, since its particles are faint.
    Veil,   ///< Fog banks.
    Dust,   ///< Blown sand, in billows that are paler than the dunes.
    Glow,   ///< Fireflies, wisps and embers: it adds light.
    Speck,  ///< Pollen, grains of sand, ash and water.
    Petal,
    Snowflake,
    Glint,  ///< Sugar.
};

/// Painted at first use, and shared.
const Ref<Material>& AirMaterial(Air kind);

}  // namespace pelmora
