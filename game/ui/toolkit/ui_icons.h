#pragma once

#include "engine/maths/color.h"
#include "engine/scene/handle.h"
#include "game/ui/toolkit/icon_shapes.h"

namespace pelmora {

class Sprite;

enum class UiIcon {
    Blade,
    Pierce,
    Blunt,
    Heart,
    Shield,
    Bolt,
    Star,
    Chest,
    Diamond,
    Skull,
    Crown,
    Check,
    Lock,
    Close,
    Gear,
    Bag,
    Loupe,
    Flask,
    Coin,
    Cart,
    Pass,
    Map,
    Shoe,
};

/// Small white pictures with a dark outline, for the screens to tint.
namespace UiIcons {

// In pixels.
inline constexpr int Size = 128;
inline constexpr float Outline = 4;

inline constexpr Color Ink{0.16f, 0.09f, 0.06f};

/// Painted at its first use and kept for the run.
const Ref<Sprite>& Get(UiIcon icon);

/// In a square of `Size`. A value that is no icon gives a disc.
Shape ShapeOf(UiIcon icon);

}  // namespace UiIcons

}  // namespace pelmora
