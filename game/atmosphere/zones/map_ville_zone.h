#pragma once

#include "game/atmosphere/zones/scenery.h"
#include "game/world/launch/map_info.h"

namespace pelmora {

class Renderer;

/// Claims the town's title, and runs its neons, trains, fountains and steam vents.
class MapVilleZone final : public MapIdentity {
public:
    static constexpr int ExecutionOrder = -150;

    struct Neon {
        Handle<Renderer> renderer;
        int materialIndex = 0;
        Color color = Colors::Clear;  ///< Its glow at its brightest.
        float speed = 0;              ///< Radians a second.
        float phase = 0;
        float depth = 0;  ///< How far it dims: 0 to 1.
        bool flicker = false;
    };

    MapVilleZone() {
        title = "La Ville";
        subtitle = "Ville  ·  Zone 2";
    }

    std::vector<Neon> neons;
    std::vector<Handle<SceneObject>> trains;
    float trainSpeed = 7;
    float trainRange = 95;         ///< From the world's origin, where a train comes round again.
    Vec3 trainAxis = Axis::Right;  ///< Level.
    /// Half the track's length, about the zone along the axis. Past it a train runs in a tunnel, out of sight
    /// underground; 0 lays track all the way.
    float trainTrack = 0;
    std::vector<Vec3> steamPoints;
    Ref<Material> steamMaterial;
    std::vector<Vec3> fountainJets;
    Ref<Material> waterParticleMaterial;

private:
    void Start() override;
    void Update() override;
    void Drive(SceneObject& train, float trackHeight) const;

    std::vector<float> _trackHeights;  ///< Of each train, as it was laid.
};

}  // namespace pelmora
