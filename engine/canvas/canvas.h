#pragma once

#include <span>

#include "engine/canvas/ui_rect.h"

namespace pelmora {

/// The root of an interface, laid over the whole screen whatever its object's pose. What is under it draws
/// depth-first, in sibling order. Disabled, it draws nothing and takes no taps, while its components run on.
class Canvas final : public UiElement {
public:
    /// The screen, in pixels, on which a canvas unit is one pixel.
    Vec2 referenceSize{1080, 1920};

    /// What keeps its reference length on other screens: at 0 the width, at 1 the height.
    float match = 0.5f;

    static auto Authored() { return std::tuple{&Canvas::referenceSize, &Canvas::match}; }

    /// Those that are running, the lowest first. Switching one on or off ends the span's life, so to do that
    /// walk `Scenes::FindAll<Canvas>()`.
    static std::span<Canvas* const> Running();

    /// Pixels to a canvas unit.
    float ScaleFactor() const;

    /// Its local origin is the middle of the screen.
    Placement Place() const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace pelmora
