#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/maths/color.h"

namespace pelmora {

/// What the tags around a piece of text ask for.
struct Markup {
    bool bold = false;
    std::optional<int> size;
    std::optional<Color32> color;
};

struct MarkedRun {
    std::string_view text;
    Markup markup;
};

/// Cuts a text at its tags `<b>`, `<size=N>` and `<color=#RRGGBB>`, which may nest. One left open lasts to
/// the end; anything else in angle brackets is plain text.
std::vector<MarkedRun> ParseMarkup(std::string_view text);

}  // namespace pelmora
