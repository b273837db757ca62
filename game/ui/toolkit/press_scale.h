#pragma once

#include "engine/canvas/pointer/pointer_handlers.h"
#include "game/ui/toolkit/ui_anim.h"

namespace pelmora {

/// Shrinks its control for as long as a finger is on it.
class PressScale final : public Component, public PressHandler {
public:
    static constexpr float Pressed = 0.93f;

private:
    void OnPointerDown(const UiPointer& /*pointer*/) override { UiAnim::SetScale(Object(), Pressed); }
    void OnPointerUp(const UiPointer& /*pointer*/) override { UiAnim::SetScale(Object(), 1); }
    void OnPointerExit(const UiPointer& /*pointer*/) override { UiAnim::SetScale(Object(), 1); }
};

}  // namespace pelmora
