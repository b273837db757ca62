#pragma once

#include "game/atmosphere/zones/scenery.h"

namespace pelmora {

class Renderer;

/// The volcano's embers, ash and haze, and its bubbling pools, geysers, vents and craters.
class LaveAmbience final : public Component {
public:
    Ref<Material> emberMaterial;
    Ref<Material> ashMaterial;
    Ref<Material> smokeMaterial;
    std::vector<Spot> pools;    ///< With their radii.
    std::vector<Vec3> geysers;  ///< They burst one after another, in this order.
    std::vector<Vec3> chimneys;
    std::vector<Spot> volcanoes;  ///< With the sizes of their plumes.
    float area = 34;              ///< The reach of what fills the whole zone.

private:
    void Start() override;
};

/// Makes the glow of lava surfaces breathe, on copies of their materials.
class LavaPulse final : public Component {
public:
    std::vector<Handle<Renderer>> renderers;
    float amount = 0.14f;

private:
    struct Glow {
        Ref<Material> source;
        Ref<Material> copy;
        Color emission;
    };

    void Start() override;
    void Update() override;

    std::vector<Glow> _materials;
};

}  // namespace pelmora
