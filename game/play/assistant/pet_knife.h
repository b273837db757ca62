#pragma once

#include "engine/scene/scene_object.h"

namespace pelmora {

class EnemyBrain;
class Material;

/// A knife thrown by the assistant. It homes in on its target, and vanishes if that is lost.
class PetKnife final : public Component {
public:
    static constexpr float Speed = 26;   ///< Metres a second.
    static constexpr float MaxLife = 3;  ///< Seconds.

    static void Throw(Vec3 from, EnemyBrain& target, float damage, const Ref<Material>& blade,
                      const Ref<Material>& handle);

private:
    void Update() override;
    void Strike(Vec3 aim);

    Handle<EnemyBrain> _target;
    float _damage = 0;
    float _life = 0;
};

}  // namespace pelmora
