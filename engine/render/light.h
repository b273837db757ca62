#pragma once

#include "engine/maths/color.h"
#include "engine/scene/scene_object.h"

namespace pelmora {

enum class LightType {
    Directional,  ///< Shines along its object's forward. The sun and the two brightest others are used.
    Point,        ///< Falls with the square of the distance, and to nothing at its range. No shadows.
};

class Light final : public Component {
public:
    static constexpr int ExecutionOrder = EngineExecutionOrder;
    static auto Authored() {
        return std::tuple{&Light::type,  &Light::color,        &Light::intensity,
                          &Light::range, &Light::castsShadows, &Light::shadowStrength};
    }

    Light() = default;
    explicit Light(LightType lightType, Color lightColor = Colors::White, float lightIntensity = 1)
        : type(lightType), color(lightColor), intensity(lightIntensity) {}

    LightType type = LightType::Point;
    Color color = Colors::White;
    float intensity = 1;  ///< At 1, a white surface that faces it (from a metre, if a point) is white.
    float range = 10;     ///< Metres.

    // These count only while it is the sun.
    bool castsShadows = true;
    float shadowStrength = 1;  ///< The share of its light that a shadow takes away.

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace pelmora
