#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "game/play/springs.h"

namespace pelmora {

class NavigationAgent;

/// Animates a monster's model with no clips. It overwrites the model's local pose, on game time.
class FruitRig final : public Component {
public:
    // The phases of an attack, in seconds for the lightest monster.
    static constexpr float WindUp = 0.18f;
    static constexpr float Strike = 0.16f;
    static constexpr float Recover = 0.22f;

    /// Further than this from the chef, it keeps still.
    static constexpr float AnimateRange = 44;

    static auto Authored() { return std::tuple{&FruitRig::legs, &FruitRig::arms, &FruitRig::eyes}; }

    /// Limbs alternate sides, and swing about their own x.
    std::vector<Handle<SceneObject>> legs;
    std::vector<Handle<SceneObject>> arms;
    std::vector<Handle<SceneObject>> eyes;

    float WindUpSeconds() const { return _heaviness * WindUp; }
    bool Dormant() const { return _dormant; }

    void Alert();
    void Attack() { _attackTime = 0; }
    void Hurt(Vec3 from);

    /// Hides it until it emerges.
    void Bury();
    void Emerge();

    /// Spins it away, for good.
    RoutineHandle Die();

private:
    struct Gait {
        float bob = 0;
        float lean = 0;  ///< Degrees, as are the next three.
        float roll = 0;
        float legSwing = 0;
        float armSwing = 0;
        float squash = 0;
    };

    struct Blow {
        float pitch = 0;  ///< Degrees, as is the next.
        float armRaise = 0;
        float lunge = 0;
    };

    void OnCreate() override;
    void LateUpdate() override;

    void AdvanceSprings(float delta);
    Gait Walk(float speed, float delta);
    Gait Idle(float delta);
    Blow AdvanceAttack(float delta);
    void PlaceBody(const Gait& gait, const Blow& blow);
    void Blink();
    Routine Rise();
    Routine SpinAway();

    Handle<NavigationAgent> _agent;
    std::vector<Quat> _legRest;
    std::vector<Quat> _armRest;
    std::vector<Vec3> _eyeRest;
    Vec3 _scaleRest{1};
    float _height = 1;
    float _heaviness = 1;

    Spring<float> _squash{.stiffness = 160, .damping = 10};
    Spring<Vec3> _knock{.stiffness = 90, .damping = 11};
    Hop _jump{.gravity = 18};
    float _phase = 0;  ///< Radians.
    std::optional<float> _attackTime;
    float _lookYaw = 0;
    float _lookTarget = 0;

    // On game time.
    float _nextLook = 0;
    float _nextBlink = 0;
    float _blinkUntil = 0;
    float _squintUntil = 0;

    RoutineHandle _emerging;
    bool _busy = false;
    bool _dormant = false;
};

}  // namespace pelmora
