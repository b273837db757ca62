#pragma once

#include <gtest/gtest.h>

#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "game/world/zone_root.h"
#include "game/world/zone_space.h"
#include "tests/engine/support/test_engine.h"

namespace pelmora {

/// A box that is both seen and solid.
struct TestProp {
    SceneObject& object;
    MeshRenderer& renderer;
    BoxCollider& collider;
};

/// An empty zone at its place in the world, with no world around it. Positions are zone-local.
class BareZone : public TestEngine {
public:
    explicit BareZone(ZoneId zone = ZoneId::Sable) : root(SceneObject::Create("Zone").Add<ZoneRoot>(zone)) {
        root->Object().SetPosition(origin = ZoneSpace::GridOrigin(zone));
    }

    /// Standing on the ground.
    TestProp Prop(std::string name, Vec2 at, Vec3 size, SceneObject* parent = nullptr) {
        SceneObject& object =
            (parent ? *parent : root->Object()).CreateChild(std::move(name), AtHeight(at, size.y / 2));
        object.SetLocalScale(size);
        return {object, object.Add<MeshRenderer>(Primitives::Cube()), object.Add<BoxCollider>()};
    }

    /// A square with a renderer and a mesh collider.
    SceneObject& Ground(float side, Vec3 center = {}) {
        SceneObject& ground = root->Object().CreateChild("Sol", center);
        ground.SetLocalRotation(Euler(90, 0, 0));
        ground.SetLocalScale({side, side, 1});
        ground.Add<MeshRenderer>(Primitives::Quad());
        ground.Add<MeshCollider>(Primitives::Quad());
        return ground;
    }

    /// Runs a routine on a component that outlives the zone.
    RoutineHandle Begin(Routine routine) {
        return SceneObject::Create("Runner").Add<Component>().Run(std::move(routine));
    }

    void Complete(Routine routine) {
        const RoutineHandle running = Begin(std::move(routine));
        EXPECT_TRUE(PlayUntil([&] { return !running; }));
    }

    /// As the world does to a zone that is locked, and when it opens.
    void Mute() {
        root->mutedColliders = root->Object().GetAllInChildren<Collider>();
        for (const Handle<Collider> collider : root->mutedColliders) collider->SetEnabled(false);
    }
    void Unmute() {
        for (const Handle<Collider> collider : std::exchange(root->mutedColliders, {}))
            collider->SetEnabled(true);
    }

    /// Whether something stands between two points, at knee height.
    bool IsBlocked(Vec2 from, Vec2 to) const {
        return Physics::Raycast(origin + AtHeight(from, 0.5f), AtHeight(Normalized(to - from), 0),
                                Distance(from, to))
            .has_value();
    }

    bool IsWalkable(Vec2 at) const {
        return Navigation::NearestPoint(origin + AtHeight(at, 0), 0.2f).has_value();
    }

    Handle<ZoneRoot> root;
    Vec3 origin;
};

}  // namespace pelmora
