#pragma once

#include <string>

#include "engine/canvas/ui_rect.h"
#include "engine/maths/color.h"

namespace pelmora {

class MenuScreen;
class Sprite;
class UiText;

/// The round buttons down the right edge of the screen, under the minimap, and the counters to their left.
namespace HudColumn {

/// From the top down.
enum class Row { Bag, Shop, Pass };

struct Emblem {
    Ref<Sprite> sprite;
    Color color = Colors::White;
    float size = 84;
};

/// A button that opens `screen`. `key` is one of the theme's round buttons.
UiRect& AddButton(UiRect& root, Row row, std::string name, Ref<Sprite> key, const Emblem& emblem,
                  Handle<MenuScreen> screen);

/// A chip named `name` + "Chip". Gives its label, for `ShowCount`.
UiText& AddCounter(UiRect& root, Row row, const std::string& name, Ref<Sprite> icon, Color color);
void ShowCount(UiText& label, std::int64_t count);

}  // namespace HudColumn

}  // namespace pelmora
