#pragma once

#include <variant>

#include "engine/maths/vectors.h"

// What the devices report. Positions are in pixels from the bottom left of the screen.
namespace pelmora {

/// The mouse's left button acts as one more finger. Fingers take the lowest free id from 0.
inline constexpr int MousePointerId = -1;

enum class PointerPhase { Down, Move, Up, Cancel };

struct PointerEvent {
    int id = 0;
    PointerPhase phase = PointerPhase::Down;
    Vec2 position;
};

struct WheelEvent {
    float notches = 0;  ///< Positive away from the player, which scrolls up.
    Vec2 position;      ///< Of the mouse.
};

/// Named by their place on a QWERTY keyboard: `W` is the key that a French one labels Z.
enum class Key { W, A, S, D, Up, Left, Down, Right };

struct KeyEvent {
    Key key = Key::W;
    bool pressed = true;
};

/// The left stick of a gamepad, before any dead zone: -1..1, with +y up. An unplugged one reports zero.
struct StickEvent {
    int gamepad = 0;
    Vec2 tilt;
};

/// The releases will go to another window: keys are let go and pointers cancelled.
struct FocusLostEvent {};

using InputEvent = std::variant<PointerEvent, WheelEvent, KeyEvent, StickEvent, FocusLostEvent>;

}  // namespace pelmora
