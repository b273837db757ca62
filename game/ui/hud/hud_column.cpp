/*
 * Places the column's buttons and counters from a row number, so that a button and its counter
 * share a middle line. A counter starts out blank until `ShowCount` writes to it.
 */
#include "game/ui/hud/hud_column.h"

#include "game/ui/screens/frame/menu_screen.h"
#include "game/ui/toolkit/ui_factory.h"

namespace pelmora::HudColumn {
namespace {

using namespace UiFactory;

/// From the top of the screen.
float MiddleOf(Row row) {
    // Bag comes out at -540, Shop at -700 and Pass at -860.
    return -540 - 160 * static_cast<float>(row);
}

}  // namespace

UiRect& AddButton(UiRect& root, Row row, std::string name, Ref<Sprite> key, const Emblem& emblem,
                  Handle<MenuScreen> screen) {
    UiButton& button = Button(root, std::move(name),
                              {.sprite = std::move(key),
                               .onClick = [screen] { screen->Show(); },
                               .area = UiSquare{Anchor::TopRight, {-105, MiddleOf(row)}, 140}});
    Icon(button.Rect(), emblem.sprite, emblem.color, {.position = {0, 4}, .size = emblem.size});
    return button.Rect();
}

UiText& AddCounter(UiRect& root, Row row, const std::string& name, Ref<Sprite> icon, Color color) {
    // The chip is 90 tall and ends at -185, 10 short of the button, whose left edge is at -105 -
    // 70 = -175.
    const UiArea area = UiArea::At(Anchor::TopRight, {-370, MiddleOf(row) - 45}, {-185, MiddleOf(row) + 45});
    UiRect& chip = Chip(root, name + "Chip", area).Rect();
    Icon(chip, std::move(icon), color, {Anchor::Left, {38, 0}, 54});
    // The 70 on the left clear the icon, which ends at 38 + 27 = 65.
    return Caption(chip, name, {.offsetMin = {70, 0}, .offsetMax = {-14, 0}}, "",
                   {.alignment = TextAlign::Right});
}

void ShowCount(UiText& label, std::int64_t count) {
    SetOneLine(label, Number(static_cast<double>(count)), 42, 22);
}

}  // namespace pelmora::HudColumn
