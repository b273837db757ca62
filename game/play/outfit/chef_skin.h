#pragma once

#include <string_view>

#include "engine/scene/scene_object.h"

namespace pelmora {

/// Keeps the equipped skin on the chef, on his previews and on the assistant. The game has one.
class ChefSkin final : public Component {
public:
    /// Seconds of unscaled time between passes, which catch the models made since the last.
    static constexpr float PassInterval = 1.5f;

    static void ApplyAll();

    /// Recolours the uniform and scarf under `root`. An id that is no skin gives the base outfit.
    static void Apply(const SceneObject& root, std::string_view skinId);

private:
    void Start() override;
    void Update() override;

    float _next = 0;
};

}  // namespace pelmora
