#pragma once

#include <optional>

#include "engine/canvas/pointer/pointer_handlers.h"
#include "engine/canvas/ui_rect.h"

namespace pelmora {

/// The thumb stick, which feeds `Input::MoveAxis`. It goes on a zone that takes taps behind every other
/// control, and its base jumps under the first finger that lands there.
///
/// Its positions are in canvas units from the middle of the bottom edge, where the base is anchored.
class FloatingJoystick final : public Component, public PressHandler, public DragHandler {
public:
    /// The seconds that the base takes to glide back to rest.
    static constexpr float EaseBack = 0.15f;

    /// `knob` is a child of `stickBase`. A finger `radius` away from the base tilts the stick fully.
    void Init(UiRect& stickBase, UiRect& knob, UiRect& canvas, Vec2 rest, float radius);

    Handle<UiRect> Base() const { return _base; }
    Vec2 RestPosition() const { return _rest; }
    bool Held() const { return _pointer.has_value(); }

    void OnPointerDown(const UiPointer& pointer) override;
    void OnDrag(const UiPointer& pointer) override;
    void OnPointerUp(const UiPointer& pointer) override;

private:
    void Update() override;
    void OnDisable() override;

    Vec2 ToCanvas(Vec2 screen) const;
    Vec2 KeepBaseInView(Vec2 position) const;
    void Steer(Vec2 finger);
    void LetGo();

    Handle<UiRect> _base;
    Handle<UiRect> _knob;
    Handle<UiRect> _canvas;
    float _radius = 0;
    Vec2 _rest{0, 0};
    Vec2 _basePosition{0, 0};  ///< For this touch or the last, and so where the glide starts.
    float _easeTime = EaseBack;
    std::optional<int> _pointer;
};

}  // namespace pelmora
