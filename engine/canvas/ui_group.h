#pragma once

#include "engine/canvas/ui_rect.h"

namespace pelmora {

/// Fades its object and all below it as one.
class UiGroup final : public UiElement {
public:
    /// Multiplies that of the groups above.
    float alpha = 1;

    /// When false, pointers go through to whatever is behind.
    bool takesTaps = true;

    static auto Authored() { return std::tuple{&UiGroup::alpha, &UiGroup::takesTaps}; }
};

}  // namespace pelmora
