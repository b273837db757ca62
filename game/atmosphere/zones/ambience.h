#pragma once

#include "game/atmosphere/zones/scenery.h"

namespace pelmora {

/// A lived-in place: fires, smoking chimneys and butterflies.
class Ambience final : public Component {
public:
    Ref<Material> fireMaterial;
    Ref<Material> smokeMaterial;
    std::vector<Ref<Material>> wingMaterials;  ///< Taken in turn.
    Ref<Material> bodyMaterial;
    std::vector<Spot> fires;  ///< With their sizes. From size 1 they smoke.
    std::vector<Vec3> chimneys;
    int butterflies = 14;
    float area = 24;  ///< Half the side of the square that the butterflies keep to.

private:
    struct Butterfly {
        Handle<SceneObject> root;
        Scenery::Wings wings;
        Vec3 target;
        float phase;
        float speed;
        float height;  ///< Above the ground.
    };

    void Start() override;
    void Update() override;

    Vec3 RandomPoint() const;
    Butterfly MakeButterfly(const Ref<Material>& wingMaterial);
    void Fly(Butterfly& butterfly) const;

    std::vector<Butterfly> _butterflies;
};

}  // namespace pelmora
