/*
 * Collects device events in a queue and turns them, at the start of a frame, into the state that
 * the `Input` functions read. Events of the frame, such as pointer phases and wheel notches, start
 * afresh each time, while held keys, tilted sticks and pressed pointers carry over. The on-screen
 * stick bypasses the queue and counts as soon as it is set. `MoveAxis` compares the sources when
 * asked and stores nothing.
 */
#include "engine/input/input_state.h"

#include <algorithm>

#include "engine/input/input.h"

namespace pelmora {

namespace {

/// A worn stick rests anywhere within this tilt.
constexpr float DeadZone = 0.15f;

/// Rises from zero at the dead zone's edge and reads true from twice that tilt, so half tilt is still half.
Vec2 WithoutDeadZone(Vec2 tilt) {
    const float length = Length(tilt);
    // A tilt of 0.1 gives a negative length, clamped to 0; 0.2 gives 0.1, and from 0.3 on the tilt
    // passes unchanged.
    return Normalized(tilt) * Clamp01(std::min(length, 2 * (length - DeadZone)));
}

}  // namespace

void InputState::BeginFrame() {
    pointerEvents.clear();
    wheel.notches = 0;
    for (const InputEvent& event : queue) std::visit([this](const auto& sent) { Apply(sent); }, event);
    queue.clear();
}

void InputState::Apply(const PointerEvent& event) {
    const auto pressed = std::ranges::find(pressedPointers, event.id, &PointerEvent::id);
    const bool wasPressed = pressed != pressedPointers.end();
    const bool isPress = event.phase == PointerPhase::Down;
    // A mouse moving with no button held, or a release after its pointer was cancelled, ends here.
    if (!wasPressed && !isPress) return;
    // A second press without a release first cancels the old one where it was last seen, so that
    // the phases stay paired. This must precede the erasure, which invalidates `pressed`.
    if (wasPressed && isPress) pointerEvents.push_back({event.id, PointerPhase::Cancel, pressed->position});
    if (wasPressed) pressedPointers.erase(pressed);
    if (isPress || event.phase == PointerPhase::Move) pressedPointers.push_back(event);
    pointerEvents.push_back(event);
}

void InputState::Apply(const WheelEvent& event) {
    wheel = {wheel.notches + event.notches, event.position};
}

void InputState::Apply(const KeyEvent& event) {
    _keys[static_cast<std::size_t>(event.key)] = event.pressed;
}

void InputState::Apply(const StickEvent& event) {
    std::erase_if(_tiltedSticks, [&](const StickEvent& stick) { return stick.gamepad == event.gamepad; });
    // A stick at rest is not kept, so an unplugged gamepad leaves nothing behind.
    if (event.tilt != Vec2()) _tiltedSticks.push_back(event);
}

void InputState::Apply(const FocusLostEvent& /*event*/) {
    _keys.reset();
    for (const PointerEvent& pointer : pressedPointers)
        pointerEvents.push_back({pointer.id, PointerPhase::Cancel, pointer.position});
    pressedPointers.clear();
}

Vec2 InputState::KeyAxis(Key up, Key left, Key down, Key right) const {
    const auto held = [this](Key key) { return _keys[static_cast<std::size_t>(key)] ? 1.0f : 0.0f; };
    // Opposite keys cancel out, and a diagonal such as (1, 1) is cut to length 1, no faster than a
    // straight line.
    return Normalized(Vec2(held(right) - held(left), held(up) - held(down)));
}

Vec2 InputState::MoveAxis() const {
    Vec2 strongest = ClampLength(onScreenStick, 1);
    const auto consider = [&](Vec2 axis) {
        // On a tie the earlier source stays, beginning with the on-screen stick.
        if (SquaredLength(axis) > SquaredLength(strongest)) strongest = axis;
    };
    for (const StickEvent& stick : _tiltedSticks) consider(WithoutDeadZone(stick.tilt));
    consider(KeyAxis(Key::W, Key::A, Key::S, Key::D));
    consider(KeyAxis(Key::Up, Key::Left, Key::Down, Key::Right));
    return strongest;
}

std::span<const PointerEvent> Input::PointerEvents() {
    return InputState::Get().pointerEvents;
}

std::optional<Vec2> Input::PressedAt(int pointerId) {
    for (const PointerEvent& pointer : InputState::Get().pressedPointers) {
        if (pointer.id == pointerId) return pointer.position;
    }
    return std::nullopt;
}

WheelEvent Input::Wheel() {
    return InputState::Get().wheel;
}

Vec2 Input::MoveAxis() {
    return InputState::Get().MoveAxis();
}

void Input::SetOnScreenStick(Vec2 tilt) {
    InputState::Get().onScreenStick = tilt;
}

void Input::Send(const InputEvent& event) {
    InputState::Get().queue.push_back(event);
}

}  // namespace pelmora
