/*
 * Turns one finger's touch into a stick value for `Input`. A press claims the finger and moves the
 * base, drags from that same finger steer the knob, and its release, or the component being
 * disabled, centres the knob and zeroes the value. `Update` then glides the base home on unscaled
 * time.
 */
#include "game/ui/floating_joystick.h"

#include "core/interface/stick_math.h"
#include "engine/input/input.h"
#include "engine/runtime/time.h"

namespace pelmora {

namespace {

Vec2 ToVec2(StickMath::Offset offset) {
    return Vec2(offset.x, offset.y);
}

}  // namespace

void FloatingJoystick::Init(UiRect& stickBase, UiRect& knob, UiRect& canvas, Vec2 rest, float radius) {
    _base = stickBase;
    _knob = knob;
    _canvas = canvas;
    _rest = _basePosition = rest;
    _radius = radius;
}

void FloatingJoystick::OnPointerDown(const UiPointer& pointer) {
    // A second finger is ignored until the first is lifted, since `_pointer` holds just one.
    if (Held()) return;
    _pointer = pointer.id;
    const Vec2 finger = ToCanvas(pointer.position);
    // The base may stop short of the finger at an edge, so the stick can start out tilted.
    _base->anchoredPosition = _basePosition = KeepBaseInView(finger);
    Steer(finger);
}

void FloatingJoystick::OnDrag(const UiPointer& pointer) {
    if (_pointer == pointer.id) Steer(ToCanvas(pointer.position));
}

void FloatingJoystick::OnPointerUp(const UiPointer& pointer) {
    if (_pointer == pointer.id) LetGo();
}

void FloatingJoystick::Update() {
    if (Held() || _easeTime >= EaseBack) return;
    _easeTime += Time::UnscaledDelta();
    // Slows towards the end: half way through the time, 1 - 0.5 * 0.5 = 0.75 of the way is done.
    _base->anchoredPosition = Lerp(_basePosition, _rest, 1 - Square(1 - Clamp01(_easeTime / EaseBack)));
}

void FloatingJoystick::OnDisable() {
    if (Held()) LetGo();
}

Vec2 FloatingJoystick::ToCanvas(Vec2 screen) const {
    return _canvas->ToLocal(screen).value_or(Vec2(0)) + Vec2(0, _canvas->Size().y / 2);
}

Vec2 FloatingJoystick::KeepBaseInView(Vec2 position) const {
    const Vec2 canvas = _canvas->Size();
    const Vec2 halfBase = _base->Size() / 2.0f;
    // For a canvas 1000 wide and a base 340 wide, the centre stays within 500 - 170 = 330 of the
    // middle.
    const float reach = canvas.x / 2 - halfBase.x;
    return {Clamp(position.x, -reach, reach), Clamp(position.y, halfBase.y, canvas.y - halfBase.y)};
}

void FloatingJoystick::Steer(Vec2 finger) {
    const Vec2 offset = finger - _basePosition;
    _knob->anchoredPosition = ToVec2(StickMath::Knob(offset.x, offset.y, _radius));
    Input::SetOnScreenStick(ToVec2(StickMath::Value(offset.x, offset.y, _radius)));
}

void FloatingJoystick::LetGo() {
    _pointer.reset();
    _easeTime = 0;
    if (_knob) _knob->anchoredPosition = {0, 0};
    Input::SetOnScreenStick({0, 0});
}

}  // namespace pelmora
