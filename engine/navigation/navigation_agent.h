#pragma once

#include <optional>

#include "engine/scene/scene_object.h"

namespace pelmora {

/// Walks and turns its object towards a destination, round obstacles and other agents. While it runs, it
/// keeps to whichever mesh lies under it.
class NavigationAgent final : public Component {
public:
    static constexpr int ExecutionOrder = EngineExecutionOrder;
    static auto Authored() {
        using Self = NavigationAgent;
        return std::tuple{&Self::radius,       &Self::height,    &Self::speed,
                          &Self::acceleration, &Self::turnSpeed, &Self::stoppingDistance};
    }

    NavigationAgent();
    ~NavigationAgent() override;

    // In world units, whatever the object's scale.
    float radius = 0.5f;
    float height = 2;
    float speed = 3.5f;
    float acceleration = 12;
    float turnSpeed = 540;  ///< Degrees a second.
    float stoppingDistance = 0;

    /// Cheap enough for every frame. The agent gets as near as it can.
    void SetDestination(Vec3 destination);
    bool IsPathPending() const { return _isPending; }

    /// Along the path, as of the agent's last step.
    float RemainingDistance() const { return _remaining; }
    Vec3 Velocity() const { return _velocity; }

    bool IsOnMesh();

    /// Puts it there at rest, with no destination. False when there is no mesh there.
    bool Warp(Vec3 position);

    /// Shifts it as far as the mesh allows.
    void Move(Vec3 offset);

private:
    friend struct Crowd;
    struct Route;

    void OnEnable() override;
    void OnDisable() override;
    void Halt();
    void Step(float delta);
    void UpdatePath(float delta);
    Vec3 WantedVelocity(float delta);

    std::unique_ptr<Route> _route;
    std::optional<Vec3> _destination;
    Vec3 _velocity;
    Vec3 _standsAt;  ///< Where it last left its object.
    float _remaining = 0;
    bool _isPending = false;
};

}  // namespace pelmora
