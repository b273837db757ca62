#pragma once

#include "engine/canvas/ui_rect.h"

namespace pelmora {

class Sprite;

/// Clips the drawing and the taps of all below its object to its rectangle, which should stay upright.
class UiMask final : public UiElement {
public:
    /// Stretched over the rectangle, and not drawn: its alpha clips the drawing further. Where shapes nest,
    /// the innermost counts.
    Ref<Sprite> shape;

    static auto Authored() { return std::tuple{&UiMask::shape}; }
};

}  // namespace pelmora
