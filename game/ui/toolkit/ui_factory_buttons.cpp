/*
 * Builds the toolkit's buttons and picks the picture drawn on them. Button lays down a white
 * panel, dresses it with a generated skin or the given sprite, then adds the tap sound, the
 * caller's action, the press effect and a label. CloseButton and GearButton go through Button,
 * while GearIconButton puts a bare icon on a clear panel. Both gear buttons raise one signal kept
 * for the run, which other code reaches through SettingsRequested, so they need not know who
 * answers it.
 */
#include "engine/runtime/per_run.h"
#include "game/play/audio/sfx.h"
#include "game/ui/toolkit/press_scale.h"
#include "game/ui/toolkit/ui_factory.h"
#include "game/ui/toolkit/ui_icons.h"
#include "game/ui/toolkit/ui_sprites.h"

namespace pelmora::UiFactory {

namespace {

// The key is a pointer to a theme member, not a sprite, so the table can be constexpr and is
// resolved against the theme at lookup.
struct SkinKey {
    Ref<Sprite> UiTheme::*key;
    Color color;
    bool round = false;
};

constexpr SkinKey SkinKeys[] = {
    {.key = &UiTheme::roundYellow, .color = ButtonYellow, .round = true},
    {.key = &UiTheme::roundRed, .color = UiTheme::CloseRed, .round = true},
    {.key = &UiTheme::roundGrey, .color = ButtonGrey, .round = true},
    {.key = &UiTheme::buttonYellow, .color = ButtonYellow},
    {.key = &UiTheme::buttonGreen, .color = ButtonGreen},
    {.key = &UiTheme::buttonRed, .color = UiTheme::CloseRed},
    {.key = &UiTheme::buttonBlue, .color = ButtonBlue},
    {.key = &UiTheme::buttonGrey, .color = ButtonGrey},
};

// The pixels of a sprite's border that make one canvas unit.
constexpr float RoundSkinDensity = 0.7f;
// A generated skin has a 40-pixel slice border, which takes about 57 canvas units on a round
// button (40 / 0.7) and 36 on a square one (40 / 1.1).
constexpr float SquareSkinDensity = 1.1f;
constexpr float OwnSpriteDensity = 0.5f;

struct Requests {
    Signal<> settings;
};

void RequestSettings() {
    PerRun<Requests>().settings.Raise();
}

void Dress(UiImage& image, const Ref<Sprite>& sprite) {
    const ButtonSkin skin = Skin(sprite);
    const float skinDensity = skin.round ? RoundSkinDensity : SquareSkinDensity;
    // Getting the same sprite back means that no skin matched, so the picture is sliced at its own
    // density.
    Sliced(image, skin.sprite, skin.sprite == sprite ? OwnSpriteDensity : skinDensity);
}

UiButton& MakeTappable(UiRect& rect, std::function<void()> onClick) {
    auto& button = rect.Add<UiButton>();
    Tap(button);
    if (onClick) button.AddListener(std::move(onClick));
    return button;
}

}  // namespace

UiButton& Button(UiRect& parent, std::string name, ButtonDefinition definition) {
    UiImage& image = Panel(parent, std::move(name), Colors::White, definition.area);
    Dress(image, definition.sprite);

    UiRect& rect = image.Rect();
    UiButton& button = MakeTappable(rect, std::move(definition.onClick));
    rect.Add<PressScale>();
    if (!definition.text.empty())
        Label(rect, definition.text, {.size = definition.fontSize}).Rect().SetOffsets({16, 10}, {-16, 0});
    return button;
}

UiButton& CloseButton(UiRect& parent, std::function<void()> onClick) {
    UiButton& button = Button(parent, "Close",
                              {.sprite = Theme().buttonRed,
                               .onClick = std::move(onClick),
                               .area = UiArea::At(Anchor::TopRight, {-135, -135}, {-25, -25})});
    Icon(button.Rect(), UiIcons::Get(UiIcon::Close), Colors::White, {.size = 62});
    return button;
}

UiButton& GearButton(UiRect& parent, const UiSquare& square) {
    UiButton& button = Button(parent, "SettingsButton",
                              {.sprite = Theme().roundYellow, .onClick = RequestSettings, .area = square});
    // On a square of 100 the gear is 62 wide and sits 6 above the centre.
    Icon(button.Rect(), Gear(), UiTheme::Ink,
         {.position = {0, 0.06f * square.size}, .size = 0.62f * square.size});
    return button;
}

UiButton& GearIconButton(UiRect& parent, const UiSquare& square) {
    UiRect& rect = Panel(parent, "SettingsButton", Colors::Clear, square).Rect();
    Icon(rect, Gear(), Colors::White, {.size = 0.7f * square.size}).AddOutline(UiTheme::Ink.WithAlpha(0.9f));
    return MakeTappable(rect, RequestSettings);
}

const Signal<>& SettingsRequested() {
    return PerRun<Requests>().settings;
}

ButtonSkin Skin(const Ref<Sprite>& sprite) {
    for (const auto& [key, color, round] : SkinKeys) {
        // Theme pictures may be empty, and without the first test an empty sprite would match an
        // empty key and get its skin.
        if (sprite && sprite == Theme().*key) return {UiSprites::Button(color), round};
    }
    return {sprite};
}

Ref<Sprite> Skinned(const Ref<Sprite>& sprite) {
    return Skin(sprite).sprite;
}

void Tap(UiButton& button) {
    button.AddListener([] { Sfx::Play(SfxId::UiTap); });
}

UiImage& ImageOf(const UiButton& button) {
    return *button.Object().Get<UiImage>();
}

UiText& LabelOf(const UiButton& button) {
    // Button adds a label only when its text is not empty, so call this on a button that has one.
    return *button.Object().FindChild("Label")->Get<UiText>();
}

}  // namespace pelmora::UiFactory
