#pragma once

#include "engine/scene/component.h"
#include "game/play/springs.h"

namespace pelmora {

class PlayerMovement;
class PlayerVitals;
class Renderer;

/// The chef's feel, laid over his animation: he squashes, lunges, hops, leans, breathes and flashes.
class ChefJuice final : public Component {
public:
    static auto Authored() { return std::tuple{&ChefJuice::pose}; }

    /// Holds the model. Its whole local pose is overwritten.
    Handle<SceneObject> pose;

private:
    struct RestingBone {
        Handle<SceneObject> object;
        Vec3 position;
        Quat rotation;
    };

    void Start() override;
    void LateUpdate() override;

    RestingBone FindBone(std::string_view name) const;
    void Subscribe();
    void Lean(float speed, float delta);
    void Glide(float speed, float delta);
    void PlacePose(float breath);
    void Flash(bool on);

    Handle<PlayerVitals> _vitals;
    Handle<PlayerMovement> _movement;
    std::vector<Handle<Renderer>> _flashed;
    RestingBone _body;
    RestingBone _torso;
    RestingBone _head;

    Spring<float> _squash{.stiffness = 180, .damping = 12};
    Hop _hop{.gravity = 20};
    float _lunge = 0;  ///< 1 at a swing, fading to 0.
    float _glide = 0;  ///< How much of the run's bobbing is taken out.
    float _lean = 0;   ///< Degrees, as are the next two.
    float _roll = 0;
    float _lastYaw = 0;
    float _flashUntil = 0;
    float _popStart = -10;
    bool _flashing = false;
};

}  // namespace pelmora
