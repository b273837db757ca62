#pragma once

#include "game/atmosphere/zones/scenery.h"
#include "game/world/launch/map_info.h"

namespace pelmora {

/// Claims the desert's title, and blows sand around the chef.
class MapSableZone final : public MapIdentity {
public:
    MapSableZone() {
        title = "Le Désert de Sable";
        subtitle = "Désert de Sable  ·  Zone 3";
    }

    Ref<Material> dustMaterial;
    Ref<Material> grainMaterial;

private:
    void Start() override;
    void LateUpdate() override;

    Handle<SceneObject> _wisps;
    Handle<SceneObject> _grains;
};

}  // namespace pelmora
