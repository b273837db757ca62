#pragma once

#include <optional>
#include <span>

#include "engine/input/input_events.h"

/// The player's devices, as they stood at the start of this frame. One that is absent is simply at rest.
namespace pelmora::Input {

/// This frame's, in order. Each pointer goes down, moves any number of times, then goes up or is cancelled.
std::span<const PointerEvent> PointerEvents();

/// Where that pointer is, while it is pressed. The first two fingers are 0 and 1.
std::optional<Vec2> PressedAt(int pointerId);

/// This frame's turns of the wheel, added up.
WheelEvent Wheel();

/// Where the player steers, of length 0 to 1 with +y up: the strongest of the gamepads' left sticks, the
/// on-screen stick, W A S D and the arrows.
Vec2 MoveAxis();

/// Holds until it is set again. It has no dead zone.
void SetOnScreenStick(Vec2 tilt);

/// The one way in, for the window and for tests: the event takes effect at the start of the next frame.
void Send(const InputEvent& event);

}  // namespace pelmora::Input
