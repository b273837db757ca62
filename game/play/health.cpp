/*
 * Applies damage, healing, a new maximum or a reset, and raises the signals once the new value is
 * stored.
 */
#include "game/play/health.h"

namespace pelmora {

void Health::TakeDamage(float amount) {
    if (amount <= 0 || _isDead) return;
    _current = std::max(0.0f, _current - amount);
    Damaged.Raise(amount);
    Changed.Raise();
    // Listeners to the signals above may deal damage themselves. The exchange lets only one of the
    // nested calls announce the death.
    if (_current <= 0 && !std::exchange(_isDead, true)) Died.Raise();
}

void Health::Heal(float amount) {
    if (amount <= 0 || _isDead || _current >= _max) return;
    _current = std::min(_max, _current + amount);
    Changed.Raise();
}

void Health::SetMax(float max, bool fill) {
    // The current value moves by the same step as the maximum: 30 of 50 becomes 60 of 80. When 10
    // of 50 shrinks to a maximum of 30, the living keep 1.
    const float growth = max - std::exchange(_max, std::max(1.0f, max));
    _current = fill ? _max : Clamp(_current + growth, _isDead ? 0 : 1, _max);
    Changed.Raise();
}

void Health::ResetFull() {
    _isDead = false;
    _current = _max;
    Changed.Raise();
}

}  // namespace pelmora
