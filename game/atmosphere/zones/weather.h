#pragma once

#include "game/atmosphere/zones/scenery.h"

namespace pelmora {

/// Keeps a cloud of particles ahead of the main camera, so that it fills the view wherever that is.
class WeatherCloud : public Component {
protected:
    /// `height` is in the world.
    void Carry(SceneObject& cloud, float height);

private:
    void LateUpdate() override;

    Handle<SceneObject> _cloud;
    float _height = 0;
};

// The next three move their own object, so each needs an empty one. Rates are in particles a second.

class AsiePetals final : public WeatherCloud {
public:
    Ref<Material> petalMaterial;
    float rate = 26;

private:
    void Start() override;
};

class BonbonsSugar final : public WeatherCloud {
public:
    Ref<Material> sparkMaterial;
    float rate = 34;

private:
    void Start() override;
};

class GlaceSnow final : public WeatherCloud {
public:
    Ref<Material> flakeMaterial;
    float rate = 55;

private:
    void Start() override;
};

/// Fireflies and pollen everywhere, and more fireflies over the glades.
class ForetSpores final : public WeatherCloud {
public:
    Ref<Material> fireflyMaterial;
    Ref<Material> pollenMaterial;
    std::vector<Spot> glades;  ///< With their half-widths.

private:
    void Start() override;
};

}  // namespace pelmora
