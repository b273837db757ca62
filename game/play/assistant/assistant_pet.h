#pragma once

#include "game/play/assistant/pet_body.h"

namespace pelmora {

class EnemyBrain;
class GameSession;

/// The little chef who floats beside the chef and throws knives, once he is bought. While he is posted on
/// an island, he shows only there.
class AssistantPet final : public Component {
public:
    static constexpr float BaseSpeed = 6.5f;      ///< Metres a second.
    static constexpr float ThrowInterval = 0.9f;  ///< Seconds.
    static constexpr float RetargetEvery = 0.4f;  ///< Seconds.

    /// A top-level object; empty until he is bought.
    Handle<SceneObject> Body() const { return _body.object; }
    Handle<EnemyBrain> Target() const { return _target; }
    bool Visible() const { return Body() && Body()->IsActive(); }

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void Sync();
    void Appear(const SceneObject& chef);
    void KeepTarget(const GameSession& session, Vec3 chefPosition);
    void Follow(const SceneObject& chef, float speedMultiplier);
    void Face(const SceneObject& chef);
    void ThrowWhenReady(const GameSession& session);

    PetBody _body;
    Handle<EnemyBrain> _target;

    // On game time.
    float _nextAttack = 0;
    float _nextRetarget = 0;
};

}  // namespace pelmora
