/*
 * Turns presses and drags into a value from 0 to 1 and shows it by moving the anchors of the fill
 * and the handle. Every change goes through `SetValueSilently`; `SetValue` adds the signal, and
 * only when the clamped value differs.
 */
#include "engine/canvas/controls/ui_slider.h"

namespace pelmora {

void UiSlider::SetParts(UiRect& fill, UiRect& handle) {
    _fill = fill;
    _handle = handle;
    SetValueSilently(_value);
}

void UiSlider::SetValue(float value) {
    if (Clamp01(value) == _value) return;
    SetValueSilently(value);
    _changed.Raise(_value);
}

void UiSlider::SetValueSilently(float value) {
    _value = Clamp01(value);
    if (_fill) _fill->SetAnchors({0, 0}, {_value, 1});
    if (_handle) _handle->SetAnchors({_value, 0}, {_value, 1});
}

void UiSlider::OnPointerDown(const UiPointer& pointer) {
    const bool holdsHandle = _handle && _handle->Place().Contains(pointer.position);
    // Pressing the handle at 0.52 while the value is 0.5 gives a grip of -0.02, so the value stays
    // put until the pointer moves.
    _grip = holdsHandle ? _value - ValueAt(pointer.position) : 0;
    if (!holdsHandle) SetValue(ValueAt(pointer.position));
}

void UiSlider::OnDrag(const UiPointer& pointer) {
    SetValue(ValueAt(pointer.position) + _grip);
}

float UiSlider::ValueAt(Vec2 screen) const {
    const UiRect* travel = _handle ? _handle->Parent() : nullptr;
    const Placement track = (travel ? *travel : Rect()).Place();
    const std::optional<Vec2> local = track.ToLocal(screen);
    const float width = track.bounds.Size().x;
    return local && width > 0 ? (local->x - track.bounds.min.x) / width : _value;
}

}  // namespace pelmora
