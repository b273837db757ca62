#pragma once

#include "engine/scene/component.h"

/// Stops game time while anyone asks for it. Nothing else writes the time scale.
///
/// A screen holds when it shows, and releases both when it hides and when it is destroyed: one that dies
/// holding keeps time stopped until the next `Hold`, `Release` or `Apply`.
namespace pelmora::GamePause {

/// Holding twice is holding once.
void Hold(Handle<Component> owner);
void Release(Handle<Component> owner);

/// Sets the time scale from the holders that are still alive.
void Apply();
bool Paused();

}  // namespace pelmora::GamePause
