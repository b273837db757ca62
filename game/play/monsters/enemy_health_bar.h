#pragma once

#include "engine/scene/component.h"

namespace pelmora {

class EnemyBrain;
class SpriteRenderer;

/// The bar that floats over a monster for a while after each blow.
class EnemyHealthBar final : public Component {
public:
    static constexpr float Width = 1.1f;  ///< The least, in metres.
    static constexpr float HideAfter = 2.5f;

    static EnemyHealthBar& Attach(EnemyBrain& enemy);

    /// Its colour tells whether the blow met a weakness or a resistance.
    void Show(float ratio, float typeMultiplier);

private:
    void LateUpdate() override;

    Handle<SpriteRenderer> _fill;
    float _full = 0;
    float _hideAt = 0;
};

}  // namespace pelmora
