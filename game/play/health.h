#pragma once

#include "engine/scene/component.h"

namespace pelmora {

/// The hit points of the chef or of a monster.
class Health final : public Component {
public:
    float Max() const { return _max; }
    float Current() const { return _current; }
    /// The share that is left, from 0 to 1.
    float Ratio() const { return _max > 0 ? Clamp01(_current / _max) : 0; }
    bool IsDead() const { return _isDead; }

    /// Both do nothing to the dead.
    void TakeDamage(float amount);
    void Heal(float amount);

    /// Without `fill`, what is missing stays missing, short of killing.
    void SetMax(float max, bool fill);

    /// Alive again, and whole.
    void ResetFull();

    /// The amount asked for, even if less was left. Raised before the owner counts as dead.
    Signal<float> Damaged;
    Signal<> Died;
    Signal<> Changed;

private:
    float _max = 1;
    float _current = 1;
    bool _isDead = false;
};

}  // namespace pelmora
