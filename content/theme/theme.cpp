#include "content/theme/theme.h"

#include "content/theme/theme_icons.h"
#include "engine/canvas/text/font.h"
#include "engine/runtime/per_run.h"
#include "game/ui/toolkit/sprite_painting.h"

namespace pelmora {

namespace {

constexpr int KnobSide = 160;

/// A sprite that is never drawn, only told from the others.
Ref<Sprite> Key() {
    return Sprite::Create(Texture::White());
}

/// A pale button with a dark rim, lit from above, with a hollow for the thumb.
Color KnobPixel(Vec2 point) {
    constexpr float Radius = KnobSide / 2.0f - 1;
    constexpr float RimWidth = 6;
    constexpr float HollowRadius = 48;
    constexpr Color Lit{1, 1, 1};
    constexpr Color Shaded{0.74f, 0.74f, 0.80f};
    constexpr Color Rim{0.27f, 0.26f, 0.32f};

    const float distance = Distance(point, Vec2(KnobSide / 2.0f));
    const float height = point.y / KnobSide;
    const float hollow = 1 - SmoothRamp(HollowRadius - 3, HollowRadius + 3, distance);
    const Color face = Lerp(Shaded, Lit, Lerp(1.25f * height, 1.1f - height, hollow));
    return Lerp(Rim, face, Coverage(distance - Radius + RimWidth)).WithAlpha(Coverage(distance - Radius));
}

UiTheme MakeTheme() {
    UiTheme theme;
    theme.font = Font::Default();
    for (Ref<Sprite>* key : {&theme.buttonYellow, &theme.buttonGreen, &theme.buttonRed, &theme.buttonBlue,
                             &theme.buttonGrey, &theme.roundYellow, &theme.roundRed})
        *key = Key();
    theme.roundGrey = PaintSprite("Knob", KnobSide, KnobPixel);
    PaintThemeIcons(theme);
    return theme;
}

struct Kept {
    UiTheme theme = MakeTheme();
};

}  // namespace

const UiTheme& GameTheme() {
    return PerRun<Kept>().theme;
}

}  // namespace pelmora
