#pragma once

#include "engine/canvas/canvas.h"

namespace pelmora {

/// Moves the canvas's children that hang from its top edge below any notch or status bar. It knows only those
/// that are there when it starts.
class SafeAreaInset final : public Component {
public:
    /// How far down they are now, in canvas units.
    float Applied() const { return _applied; }

private:
    struct TopPart {
        Handle<UiRect> rect;
        Vec2 builtPosition;
    };

    void Start() override;
    void LateUpdate() override;

    Handle<Canvas> _canvas;
    std::vector<TopPart> _base;
    float _applied = 0;
};

}  // namespace pelmora
