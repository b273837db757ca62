#pragma once

#include "engine/canvas/pointer/pointer_handlers.h"
#include "engine/canvas/ui_rect.h"

namespace pelmora {

/// A value from 0 at the left to 1 at the right, set by a tap or a drag on any graphic below its object.
class UiSlider final : public UiElement, public PressHandler, public DragHandler {
public:
    static auto Authored() { return std::tuple{&UiSlider::_fill, &UiSlider::_handle, &UiSlider::_value}; }

    /// The slider drives their anchors: the fill spans its parent up to the value, and the handle travels
    /// across its own parent, as high as that. Their offsets stay.
    void SetParts(UiRect& fill, UiRect& handle);

    float Value() const { return _value; }
    void SetValue(float value);
    void SetValueSilently(float value);

    const Signal<float>& Changed() const { return _changed; }

private:
    void OnPointerDown(const UiPointer& pointer) override;
    void OnDrag(const UiPointer& pointer) override;

    /// The value under a pixel, not held to 0..1.
    float ValueAt(Vec2 screen) const;

    Handle<UiRect> _fill;
    Handle<UiRect> _handle;
    float _value = 0;
    float _grip = 0;  ///< From the pointer to the value, so that a handle held off centre does not jump.
    Signal<float> _changed;
};

}  // namespace pelmora
