#pragma once

#include <optional>

#include "engine/scene/handle.h"

namespace pelmora {

class Font;

/// Row by row, which the layout relies on.
enum class TextAlign { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

struct TextStyle {
    Ref<Font> font;  ///< By default `Font::Default()`.
    int size = 14;   ///< The height of an em, in canvas units.
    TextAlign alignment = TextAlign::TopLeft;
    float lineSpacing = 1;  ///< Times the font's own.
    bool bold = false;

    /// Whether a line too long for the rectangle is broken, or else overflows.
    bool wraps = true;

    /// Whether the lines that the rectangle is too low for are dropped, or else overflow. The first one
    /// stays.
    bool truncates = false;

    /// Whether `<b>`, `<size=N>` and `<color=#RRGGBB>` are obeyed. Leave it off for text from outside.
    bool rich = false;

    /// Shrinks the text from `size` until it fits the rectangle, down to this size at the least. Sizes given
    /// by tags shrink in proportion.
    std::optional<int> shrinksTo;

    bool operator==(const TextStyle&) const = default;
};

}  // namespace pelmora
