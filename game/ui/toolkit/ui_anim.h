#pragma once

#include "engine/canvas/ui_rect.h"

/// Tweens of a rectangle's scale, for the caller to `Run`. They go on through a pause, leave the scale at 1,
/// and end early if the target goes. Durations are in seconds.
namespace pelmora::UiAnim {

/// Grows from nothing, with an overshoot.
Routine PopIn(Handle<UiRect> target, float duration);

/// Swells a little and shrinks to nothing. `done`, which should hide the target, is called even if that is
/// gone.
Routine PopOut(Handle<UiRect> target, float duration, std::function<void()> done);

/// Swells by `amount` and comes back.
Routine Punch(Handle<UiRect> target, float amount, float duration);

/// The curve of `PopIn`: from 0 to 1 with `progress`, by way of about 1.1.
float BackOut(float progress);

/// Scales the width and the height alike.
void SetScale(SceneObject& object, float scale);

}  // namespace pelmora::UiAnim
