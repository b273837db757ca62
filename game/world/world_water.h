#pragma once

#include <optional>

#include "engine/scene/scene_object.h"

namespace pelmora {

class Material;
class Renderer;
struct WorldLink;

/// The sea that the nine islands stand in, with a bridge over every link whose ends do not meet. It puts
/// a chef who has left solid ground back where he last stood on it.
class WorldWater final : public Component {
public:
    static constexpr float WaterLevel = -0.9f;
    static constexpr float DeckThickness = 0.4f;
    static constexpr float OutsideLimit = 1.5f;  ///< Game seconds off solid ground before a rescue.
    static constexpr float Tick = 0.25f;         ///< Game seconds between two checks.

    static int BridgeCount();

    /// The water's surface; none outside the single world.
    static Handle<Renderer> PlaneRenderer();

    void Build(const Ref<Material>& deckMaterial);

    /// After `Build`. False when the two islands meet, and need none.
    bool BuildBridge(const WorldLink& link, const Ref<Material>& deckMaterial);

private:
    void Update() override;

    void BuildWater();
    void Watch(Vec3 chef);

    std::optional<Vec3> _safe;
    float _outsideFor = 0;
    float _next = 0;
    Handle<SceneObject> _bridges;
};

}  // namespace pelmora
