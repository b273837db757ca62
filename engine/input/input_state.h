#pragma once

#include <bitset>
#include <vector>

#include "engine/input/input_events.h"
#include "engine/runtime/service.h"

namespace pelmora {

/// What the `Input` functions read.
class InputState : public Service<InputState> {
public:
    /// Applies the events sent since the last frame.
    void BeginFrame();

    Vec2 MoveAxis() const;

    std::vector<InputEvent> queue;
    std::vector<PointerEvent> pointerEvents;
    std::vector<PointerEvent> pressedPointers;  ///< The latest event of each.
    WheelEvent wheel;
    Vec2 onScreenStick;

private:
    static constexpr std::size_t KeyCount = static_cast<std::size_t>(Key::Right) + 1;

    void Apply(const PointerEvent& event);
    void Apply(const WheelEvent& event);
    void Apply(const KeyEvent& event);
    void Apply(const StickEvent& event);
    void Apply(const FocusLostEvent& event);

    Vec2 KeyAxis(Key up, Key left, Key down, Key right) const;

    std::bitset<KeyCount> _keys;
    std::vector<StickEvent> _tiltedSticks;
};

}  // namespace pelmora
