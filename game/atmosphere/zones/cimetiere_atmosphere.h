#pragma once

#include "game/atmosphere/zones/scenery.h"
#include "game/world/launch/map_info.h"

namespace pelmora {

/// Claims the graveyard's title.
class CimetiereZone final : public MapIdentity {
public:
    CimetiereZone() {
        title = "Le Cimetière";
        subtitle = "Cimetière  ·  Zone 7";
    }
};

/// The graveyard's fog banks, will-o'-the-wisps, bats and drifting sparks.
class CimetiereAtmosphere final : public Component {
public:
    Ref<Material> fogMaterial;
    Ref<Material> glowMaterial;
    Ref<Material> batMaterial;
    Ref<Material> batEyeMaterial;              ///< `batMaterial` when there is none.
    std::vector<Ref<Material>> wispMaterials;  ///< By tint.
    std::vector<Spot> fogSpots;                ///< With their radii, as are the bats' and the motes'.
    std::vector<Spot> wispSpots;               ///< With their tints: 0 green, 1 violet, 2 blue.
    std::vector<Spot> batSpots;
    std::vector<Spot> moteSpots;

private:
    struct WispState {
        Handle<SceneObject> root;
        Vec3 home;
        float phase;
        float radius;
    };

    struct BatState {
        Handle<SceneObject> root;
        Scenery::Wings wings;
        Vec3 center;
        float radius;
        float speed;  ///< Radians a second; its sign is the way round.
        float phase;
        float height;
    };

    void Start() override;
    void Update() override;

    void AddWisp(const Spot& spot);
    void AddBat(const Spot& spot, float way);

    std::vector<WispState> _wisps;
    std::vector<BatState> _bats;
};

}  // namespace pelmora
