/*
 * Runs scale animations as coroutines that step once a frame. `PopIn`, `PopOut` and `Punch` differ
 * only in the curve that they hand to `Tween`, which does the timing, watches for the target's end
 * and calls `done`.
 */
#include "game/ui/toolkit/ui_anim.h"

#include "engine/maths/scalar.h"
#include "engine/runtime/time.h"

namespace pelmora::UiAnim {

namespace {

/// `scaleAt` is given the progress, from 0 to 1.
Routine Tween(Handle<UiRect> target, float duration, std::function<float(float)> scaleAt,
              std::function<void()> done = {}) {
    // The handle is tested again after each wait, as the target may be destroyed between frames. A
    // duration of 0 skips the loop, and with it the division.
    for (float elapsed = 0; elapsed < duration && target; elapsed += Time::UnscaledDelta()) {
        SetScale(target->Object(), scaleAt(elapsed / duration));
        co_await NextFrame();
    }
    // No frame passes between this and `done`, so a target that shrank to nothing is not drawn at
    // full size if `done` hides it.
    if (target) SetScale(target->Object(), 1);
    if (done) done();
}

// Rises to 1.075 over the first 30 % and falls to 0 over the rest: at 0.65 the fall is half done,
// and the scale is 0.5375.
float SwellAndVanish(float progress) {
    constexpr float PeakAt = 0.3f;
    constexpr float Peak = 1.075f;
    return progress < PeakAt ? Lerp(1, Peak, progress / PeakAt)
                             : Lerp(Peak, 0, InverseLerp(PeakAt, 1, progress));
}

}  // namespace

Routine PopIn(Handle<UiRect> target, float duration) {
    return Tween(target, duration, BackOut);
}

Routine PopOut(Handle<UiRect> target, float duration, std::function<void()> done) {
    return Tween(target, duration, SwellAndVanish, std::move(done));
}

Routine Punch(Handle<UiRect> target, float amount, float duration) {
    // The sine is 0 at both ends and 1 halfway, so an `amount` of 0.2 peaks at 1.2.
    return Tween(target, duration, [amount](float progress) { return 1 + amount * std::sin(Pi * progress); });
}

// At 0, `left` is -1 and the terms cancel to 0; at 1 they vanish and leave 1. Halfway the curve is
// already at about 1.09.
float BackOut(float progress) {
    constexpr float Overshoot = 1.70158f;
    const float left = progress - 1;
    return 1 + (Overshoot + 1) * left * left * left + Overshoot * left * left;
}

void SetScale(SceneObject& object, float scale) {
    object.SetLocalScale({scale, scale, 1});
}

}  // namespace pelmora::UiAnim
