#include "tests/content/support/sight_sweep.h"

#include <algorithm>
#include <array>
#include <map>

#include <fmt/core.h>
#include <glm/matrix.hpp>

#include "engine/navigation/navigation.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/play/chef/player_vitals.h"
#include "game/play/monsters/enemy_brain.h"
#include "game/play/monsters/spawner.h"
#include "game/world/frontiers/boss_gate.h"
#include "game/world/world_manager.h"
#include "game/world/zone_root.h"
#include "game/world/zone_space.h"

namespace pelmora {

namespace {

// Metres.
constexpr float Half = 30;        // of the playable square
constexpr float OnGround = 0.3f;  // how near walkable ground a grid point must be
constexpr float Lift = 0.05f;
constexpr float NearPlane = 0.3f;
constexpr std::array BodyHeights{0.4f, 1.0f, 1.6f};
constexpr std::array BodyAcross{-0.3f, 0.0f, 0.3f};
constexpr int RaysOnTheBody = static_cast<int>(BodyHeights.size() * BodyAcross.size());

// Frames as a phone plays them: a zone that loads is fitted to its cell over many frames, and its far decor
// shows until then.
constexpr float FrameSeconds = 1.0f / 30;
constexpr double SettleSeconds = 0.6;  // for the camera to arrive and the fading to pass over it
constexpr double MostLoadingSeconds = 30;

/// What could stand between the camera and the chef: the islands' decor and ground. Monsters and gates are
/// left out, and so are the creatures of the atmosphere (bats, butterflies), which fly past in a moment.
constexpr std::string_view Atmosphere = "Ambiance";

struct Decor {
    Handle<MeshRenderer> renderer;
    std::string path;
};

std::string PathFrom(const SceneObject& root, const SceneObject& object) {
    std::string path = object.Name();
    for (const SceneObject* parent = object.Parent(); parent && parent != &root; parent = parent->Parent())
        path = parent->Name() + '/' + path;
    return path;
}

bool IsAtmosphere(const SceneObject& root, const SceneObject& object) {
    const SceneObject* top = &object;
    while (top->Parent() && top->Parent() != &root) top = top->Parent();
    return top->Name() == Atmosphere;
}

std::vector<Handle<ZoneRoot>> LoadedRoots() {
    std::vector<Handle<ZoneRoot>> roots;
    for (const ZoneId zone : AllZones) {
        if (const Handle<ZoneRoot> root = WorldManager::Instance()->GetRoot(zone)) roots.push_back(root);
    }
    return roots;
}

std::vector<Decor> CollectDecor(const std::vector<Handle<ZoneRoot>>& roots) {
    std::vector<Decor> decor;
    for (const Handle<ZoneRoot> root : roots) {
        for (const Handle<MeshRenderer> renderer :
             root->Object().GetAllInChildren<MeshRenderer>(Inactive::Include)) {
            const SceneObject& object = renderer->Object();
            if (object.GetInParents<EnemyBrain>(Inactive::Include) ||
                object.GetInParents<BossGate>(Inactive::Include) || IsAtmosphere(root->Object(), object))
                continue;
            decor.push_back(
                {renderer, fmt::format("{}: {}", NameOf(root->zone), PathFrom(root->Object(), object))});
        }
    }
    return decor;
}

bool IsDrawn(const MeshRenderer& renderer) {
    return renderer.IsEnabled() && renderer.Object().IsActive() && !renderer.forcedOff &&
           renderer.shadowCasting != ShadowCasting::ShadowsOnly && renderer.GetMesh();
}

/// Both faces count.
std::optional<float> TriangleHit(Vec3 origin, Vec3 direction, Vec3 a, Vec3 b, Vec3 c) {
    constexpr float Parallel = 1e-9f;
    const Vec3 ab = b - a, ac = c - a;
    const Vec3 p = Cross(direction, ac);
    const float determinant = Dot(ab, p);
    if (std::abs(determinant) < Parallel) return std::nullopt;
    const Vec3 fromA = origin - a;
    const float u = Dot(fromA, p) / determinant;
    if (u < 0 || u > 1) return std::nullopt;
    const Vec3 q = Cross(fromA, ab);
    const float v = Dot(direction, q) / determinant;
    if (v < 0 || u + v > 1) return std::nullopt;
    return Dot(ac, q) / determinant;
}

/// Whether the opaque triangles of the renderer meet the segment between the points, short of `to`.
bool Stops(const MeshRenderer& renderer, Vec3 from, Vec3 to) {
    const std::optional<float> entry = renderer.WorldBounds().RayDistance(from, to - from);
    if (!entry || *entry > 1) return false;
    const Mat4 toLocal = glm::inverse(renderer.Object().WorldMatrix());
    const Vec3 origin = TransformPoint(toLocal, from);
    const Vec3 direction = TransformPoint(toLocal, to) - origin;
    const float nearest = NearPlane / Distance(from, to);
    const MeshData& data = renderer.GetMesh()->Data();
    for (std::size_t slot = 0; slot < data.submeshes.size(); ++slot) {
        const Ref<Material> material = renderer.GetMaterial(slot);
        if (material && material->blend != Blend::Opaque) continue;
        const std::vector<std::uint32_t>& indices = data.submeshes[slot];
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            const std::optional<float> t =
                TriangleHit(origin, direction, data.positions[indices[i]], data.positions[indices[i + 1]],
                            data.positions[indices[i + 2]]);
            if (t && *t > nearest && *t < 1) return true;
        }
    }
    return false;
}

/// Why the fading leaves it: its size, and whether the chef's chest is in its box widened as the fading
/// widens it, for then it is never faded.
std::string Why(const MeshRenderer& renderer, Vec3 feet) {
    constexpr float Chest = 1.2f, Margin = 0.6f;
    const Bounds bounds = renderer.WorldBounds();
    const Vec3 size = bounds.Size();
    return fmt::format("{:.1f} x {:.1f} x {:.1f} m{}", size.x, size.y, size.z,
                       bounds.Expanded(Vec3(Margin)).Contains(feet + Axis::Up * Chest) ? ", about him" : "");
}

class Sight {
public:
    /// The decor that stops the most rays to his body, when most of them are stopped.
    std::optional<std::string> Hider(Vec3 camera, Vec3 right, Vec3 feet) {
        if (const auto roots = LoadedRoots(); roots != _roots) {
            _roots = roots;
            _decor = CollectDecor(roots);
        }
        Bounds reach = Bounds::Of(std::array{camera, feet});
        reach.Encapsulate(feet + Axis::Up * BodyHeights.back());
        reach = reach.Expanded(Vec3(2 * BodyAcross.back()));
        std::vector<const Decor*> near;
        for (const Decor& decor : _decor) {
            if (decor.renderer && IsDrawn(*decor.renderer) && decor.renderer->WorldBounds().Intersects(reach))
                near.push_back(&decor);
        }

        int stopped = 0;
        std::map<const Decor*, int> stoppers;
        for (const float height : BodyHeights) {
            for (const float across : BodyAcross) {
                const Vec3 point = feet + Axis::Up * height + right * across;
                const auto stopper = std::ranges::find_if(
                    near, [&](const Decor* decor) { return Stops(*decor->renderer, camera, point); });
                if (stopper == near.end()) continue;
                ++stopped;
                ++stoppers[*stopper];
            }
        }
        if (2 * stopped <= RaysOnTheBody) return std::nullopt;
        const Decor& most =
            *std::ranges::max_element(stoppers, {}, [](const auto& entry) { return entry.second; })->first;
        return fmt::format("{} ({})", most.path, Why(*most.renderer, feet));
    }

private:
    std::vector<Handle<ZoneRoot>> _roots;
    std::vector<Decor> _decor;
};

/// So that none pushes the chef off his point. Zones that load later bring their own.
void SendTheMonstersAway() {
    for (const Handle<Spawner> spawner : Spawner::All()) {
        if (spawner && spawner->Object().IsActiveSelf()) spawner->Object().SetActive(false);
    }
}

/// Whether every zone that is loading or loaded has been fitted to its cell.
bool AllZonesSettled() {
    const WorldManager& world = *WorldManager::Instance();
    return std::ranges::all_of(AllZones, [&](ZoneId zone) {
        const WorldManager::State state = world.Record(zone).state;
        return state == WorldManager::State::Unloaded || state == WorldManager::State::Unloading ||
               world.IsReady(zone);
    });
}

std::vector<Vec3> WalkableGrid(ZoneId zone, float spacing) {
    const Vec3 origin = ZoneSpace::GridOrigin(zone);
    const float first = -Half + std::fmod(2 * Half, spacing) / 2;
    std::vector<Vec3> points;
    for (float x = first; x <= Half; x += spacing) {
        for (float z = first; z <= Half; z += spacing) {
            const Vec3 at = origin + Vec3{x, 0, z};
            const std::optional<Vec3> ground = Navigation::NearestPoint(at, OnGround);
            if (ground && GroundDistance(*ground, at) <= OnGround) points.push_back(*ground);
        }
    }
    return points;
}

SightSweep StandAt(TestEngine& game, ZoneId zone, const std::vector<Vec3>& points) {
    const float frameSeconds = std::exchange(game.Time().frameSeconds, FrameSeconds);
    const Vec3 origin = ZoneSpace::GridOrigin(zone);
    SightSweep sweep;
    Sight sight;
    for (const Vec3 point : points) {
        WorldManager::Teleport(point + Axis::Up * Lift);
        (void)game.PlayUntil(AllZonesSettled, MostLoadingSeconds);
        SendTheMonstersAway();
        game.Play(SettleSeconds);
        ++sweep.points;
        const SceneObject& camera = Camera::Main()->Object();
        const Vec3 feet = PlayerVitals::Instance()->Position();
        if (std::optional<std::string> decor = sight.Hider(camera.Position(), camera.Right(), feet))
            sweep.hidden.push_back({point - origin, std::move(*decor)});
    }
    game.Time().frameSeconds = frameSeconds;
    return sweep;
}

}  // namespace

SightSweep SightSweep::Run(TestEngine& game, ZoneId zone, float spacing) {
    return StandAt(game, zone, WalkableGrid(zone, spacing));
}

SightSweep SightSweep::RunAt(TestEngine& game, ZoneId zone, const std::vector<Vec2>& points) {
    constexpr float GroundReach = 2;  // to the navigation mesh's ground round a prop's foot
    const Vec3 origin = ZoneSpace::GridOrigin(zone);
    std::vector<Vec3> grounded;
    for (const Vec2 point : points) {
        const Vec3 at = origin + Vec3{point.x, 0, point.y};
        const std::optional<Vec3> ground = Navigation::NearestPoint(at, GroundReach);
        grounded.push_back(ground ? Vec3{at.x, ground->y, at.z} : at);
    }
    return StandAt(game, zone, grounded);
}

std::string SightSweep::Describe() const {
    std::string lines;
    for (const Spot& spot : hidden)
        lines += fmt::format("  ({:.0f}, {:.0f}) {}\n", spot.chef.x, spot.chef.z, spot.decor);
    return lines;
}

}  // namespace pelmora
