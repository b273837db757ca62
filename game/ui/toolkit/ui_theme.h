#pragma once

#include <string_view>

#include "core/items/item_kinds.h"
#include "core/stats/stat_block.h"
#include "engine/maths/color.h"
#include "engine/scene/handle.h"

namespace pelmora {

class Font;
class Sprite;

/// The look of the interface: a fixed palette, and the few pictures that are authored. Any may be empty.
struct UiTheme {
    static constexpr Color Cream{1, 0.96f, 0.88f};
    static constexpr Color Ink{0.22f, 0.13f, 0.08f};
    static constexpr Color Tomato{0.91f, 0.30f, 0.22f};
    static constexpr Color Mustard{1, 0.79f, 0.24f};
    static constexpr Color Basil{0.36f, 0.72f, 0.30f};
    static constexpr Color Plum{0.58f, 0.36f, 0.74f};
    static constexpr Color Shade{0.10f, 0.06f, 0.03f, 0.55f};
    static constexpr Color Wood{0.62f, 0.40f, 0.24f};
    static constexpr Color WoodLight{0.74f, 0.51f, 0.32f};
    static constexpr Color WoodDark{0.36f, 0.22f, 0.13f};
    static constexpr Color Panel{0.58f, 0.38f, 0.23f};
    static constexpr Color PanelDark{0.26f, 0.16f, 0.10f};
    static constexpr Color Chip{0.12f, 0.10f, 0.16f, 0.85f};
    static constexpr Color CloseRed{0.93f, 0.22f, 0.32f};
    static constexpr Color Leather{0.27f, 0.16f, 0.10f};
    static constexpr Color Dimmed{0.42f, 0.35f, 0.30f};

    Ref<Font> font;

    /// Keys, told apart by identity: a button given one is drawn with the skin of that colour.
    Ref<Sprite> buttonYellow, buttonGreen, buttonRed, buttonBlue, buttonGrey;

    Ref<Sprite> cardWhite, cardYellow, cardGreen, cardRed;

    /// Keys too. `roundGrey` is also drawn as it is, as the knob of the thumb stick.
    Ref<Sprite> roundYellow, roundRed, roundGrey;

    /// Square and white, to be tinted.
    Ref<Sprite> heart, sword, shield, flask, timer, speed, spice, skull, crown, star, check, close, locked;

    const Ref<Sprite>& StatIcon(StatType stat) const;
    const Ref<Sprite>& SlotIcon(EquipmentSlot slot) const;

    /// The generated, outlined icon of a stat, which needs no theme.
    static const Ref<Sprite>& StatUiIcon(StatType stat);
    static Color StatColor(StatType stat);
    static Color RarityColor(Rarity rarity);
    static std::string_view RarityName(Rarity rarity);
};

}  // namespace pelmora
