#pragma once

#include <vector>

#include "core/zones/zone_id.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/component.h"
#include "game/world/fitting/conform_stats.h"

namespace pelmora {

class Collider;
class Light;
class Renderer;
class ZoneContract;
struct ZoneAmbience;

/// On the object that holds a whole zone at its place in the world: what the world knows of that zone.
/// Meshes, materials and navigation data made for the zone are shared by their users, and go with them.
class ZoneRoot final : public Component {
public:
    explicit ZoneRoot(ZoneId id = ZoneId::Potager) : zone(id) {}

    Vec3 Origin() const { return Position(); }

    /// Takes note of the renderers and lights that are enabled now: switching the zone works on these.
    void Collect();

    ZoneId zone;
    Handle<SceneObject> spawn;
    Handle<ZoneContract> contract;
    Ref<const ZoneAmbience> ambience;

    bool ready = false;       ///< The pipeline has finished with it.
    bool simulated = true;    ///< Switched on: renderers, lights, spawners and monsters.
    bool gameplay = true;     ///< Open: monsters, spawners, colliders and moving decor.
    bool navPending = false;  ///< It came in locked, so its navigation is built when it opens.

    ConformStats conform;
    int transitionProps = 0;
    int shapedClips = 0;

    std::vector<Handle<Renderer>> renderers;
    std::vector<Handle<Light>> lights;
    std::vector<Handle<Renderer>> hiddenTall;      ///< Hidden while this is not the chef's open zone.
    std::vector<Handle<Collider>> mutedColliders;  ///< Switched off while the zone is locked.
    std::vector<Handle<NavigationInstance>> navInstances;

private:
    void OnDestroy() override;
};

}  // namespace pelmora
