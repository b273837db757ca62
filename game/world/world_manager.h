#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "core/zones/zone_id.h"
#include "engine/scene/scene_object.h"

namespace pelmora {

class FrontierControl;
class Material;
class ZoneActivity;
class ZonePipeline;
class ZoneRoot;
struct ZoneAmbience;

/// Assembles the single world. It loads the Potager as the host, whose session, interface, chef and camera
/// serve the whole run, builds the frontiers and the sea, and then has the zones come and go around the chef.
class WorldManager final : public Component {
public:
    static constexpr int ExecutionOrder = -500;

    enum class State { Unloaded, Loading, Loaded, Unloading };

    /// Where a zone stands. The pipeline alone moves it from one state to the next.
    struct Zone {
        ZoneId id{};
        State state = State::Unloaded;
        Handle<Scene> scene;
        Handle<ZoneRoot> root;
        bool host = false;
        std::optional<double> farSince;  ///< Real time at which it was first seen far from the chef.
    };

    WorldManager();
    ~WorldManager() override;

    std::vector<Ref<const ZoneAmbience>> ambiences;
    Handle<SceneObject> gateTemplate;  ///< Carries a `BossGate`. Without it there are no gates and no veils.
    Ref<Material> bridgeMaterial;
    Ref<Material> deckMaterial;  ///< For the decks in the corridors; `bridgeMaterial` when there is none.
    Ref<Material> groundBlendMaterial;  ///< Without it there are no ground blends.

    Signal<ZoneId> ZoneEntered;
    Signal<ZoneId> ZoneLoaded;  ///< Once the zone is ready.
    Signal<ZoneId> ZoneUnloaded;

    /// None while a zone runs alone.
    static Handle<WorldManager> Instance();

    /// The start is over, and streaming has begun.
    bool Ready() const { return _ready; }

    /// Where the chef stands, or last stood if he is over the sea.
    ZoneId CurrentZone() const { return _currentZone; }

    bool IsLoaded(ZoneId zone) const;
    bool IsReady(ZoneId zone) const;
    Handle<ZoneRoot> GetRoot(ZoneId zone) const { return Record(zone).root; }
    std::vector<ZoneId> LoadedZones() const;

    /// The roots of the zones that are ready, in the order of their ids.
    std::vector<Handle<ZoneRoot>> ReadyRoots() const;
    /// The same into `roots`, whose room is kept, for a check made again and again.
    void ReadyRoots(std::vector<Handle<ZoneRoot>>& roots) const;

    /// None for a zone that is not loaded, or has no start point.
    Handle<SceneObject> SpawnOf(ZoneId zone) const;

    /// The zone's record, or null.
    Ref<const ZoneAmbience> AmbienceOf(ZoneId zone) const;

    /// Has the zone load if need be, and waits until it is ready. It gives up silently after 90 s.
    /// Any component may await it.
    Routine EnsureLoaded(ZoneId zone);

    /// The origin when there is no chef.
    static Vec3 ChefPosition();
    static void Teleport(Vec3 position);

    /// How far a point is from the edge of the island that it is on; 0 over the sea.
    static float DistanceToNearestBorder(Vec3 point);

    // For the parts that do its work. They live as long as it does, and their routines run on it.

    const Zone& Record(ZoneId zone) const { return _zones[IndexOf(zone)]; }
    Zone& Record(ZoneId zone) { return _zones[IndexOf(zone)]; }
    ZonePipeline& Pipeline() { return *_pipeline; }
    ZoneActivity& Activity() { return *_activity; }
    FrontierControl& Frontiers() { return *_frontiers; }

    /// The chef has walked, or been put, onto another island.
    void Enter(ZoneId zone);

    /// Has the chef come back, when he is stuck, to the start point of the current zone.
    void UpdateSpawnPoint();

private:
    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;

    bool IsSecondary(const Scene& scene) const;

    Routine Boot();
    void Assemble();
    Routine GoToStartZone();
    Routine MakeResident();

    std::array<Zone, ZoneCount> _zones;
    ZoneId _currentZone = ZoneId::Potager;
    bool _ready = false;
    std::unique_ptr<ZonePipeline> _pipeline;
    std::unique_ptr<ZoneActivity> _activity;
    std::unique_ptr<FrontierControl> _frontiers;
};

}  // namespace pelmora
