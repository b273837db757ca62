#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"

namespace pelmora {

class AssistantPet;
class ChefOutfit;

/// Keeps the equipped skin on the chef, on his previews and on the assistant. The game has one.
class ChefSkin final : public Component {
public:
    /// Seconds of unscaled time between passes, which catch the models made since the last.
    static constexpr float PassInterval = 1.5f;

    /// Recolours the uniform and scarf under `root`. An id that is no skin gives the base outfit.
    static void Apply(const SceneObject& root, std::string_view skinId);

private:
    void Start() override;
    void Update() override;
    void ApplyAll();

    float _next = 0;
    // Kept between passes, so that a pass need not allocate.
    std::vector<Handle<ChefOutfit>> _outfits;
    std::vector<Handle<AssistantPet>> _pets;
};

}  // namespace pelmora
