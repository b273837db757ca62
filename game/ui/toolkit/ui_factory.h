#pragma once

#include "engine/canvas/controls/ui_button.h"
#include "engine/canvas/ui_group.h"
#include "engine/canvas/ui_image.h"
#include "engine/canvas/ui_text.h"
#include "game/ui/toolkit/ui_layout.h"
#include "game/ui/toolkit/ui_theme.h"

/// The builders of every screen. Each makes a last child of `parent`, which so draws over the earlier ones.
///
///     UiRect& plank = WoodPanel(root, "Card", UiArea::Inset(40));
///     Label(Rect(plank, "Title", UiArea::Band(0.9f, 1)), "Boutique", {.size = 64, .color = UiTheme::Cream});
///     Button(plank, "Buy", {.sprite = Theme().buttonGreen, .text = "Acheter", .onClick = [this] { Buy(); },
///                           .area = UiBox{.anchor = Anchor::Bottom, .position = {0, 90}, .size = {400,
///                           120}}});
namespace pelmora::UiFactory {

inline constexpr Color ButtonYellow{1, 0.74f, 0.16f};
inline constexpr Color ButtonGreen{0.25f, 0.78f, 0.38f};
inline constexpr Color ButtonBlue{0.27f, 0.58f, 0.95f};
inline constexpr Color ButtonGrey{0.58f, 0.58f, 0.66f};

/// Until one is installed, a theme whose every field is empty. Builders read it as they build.
const UiTheme& Theme();
void SetTheme(UiTheme theme);

// Layout

UiRect& Rect(UiRect& parent, std::string name, const UiArea& area = {});
UiRect& Box(UiRect& parent, std::string name, const UiBox& box);

struct LabelStyle {
    int size = 40;
    TextAlign alignment = TextAlign::Center;
    Color color = Colors::White;
    bool outline = true;
};

/// A text named "Label" that fills the parent, wraps, and lets taps through.
UiText& Label(UiRect& parent, std::string_view text, const LabelStyle& style);

/// A `Label` in a rectangle of its own, which bears the name.
UiText& Caption(UiRect& parent, std::string name, const UiArea& area, std::string_view text,
                const LabelStyle& style);

/// An image named "Icon" that keeps its aspect and lets taps through. Without a sprite it is a plain square.
UiImage& Icon(UiRect& parent, Ref<Sprite> sprite, Color color, const UiSquare& square);

/// A plain rectangle, which swallows taps.
UiImage& Panel(UiRect& parent, std::string name, Color color, const UiArea& area = {});

/// A sprite stretched over the area, or without one a plain rectangle. It lets taps through.
UiImage& Picture(UiRect& parent, std::string name, Ref<Sprite> sprite, Color color, const UiArea& area = {});

/// A flat panel with round corners, which lets taps through.
UiImage& RoundedPanel(UiRect& parent, std::string name, Color color, const UiArea& area = {});

/// A `RoundedPanel` with a few white characters on it, to be switched on and off.
SceneObject& Badge(UiRect& parent, std::string name, Color color, const UiArea& area, std::string_view text,
                   int fontSize);

/// Lets the rectangle and all below it fade as one, and taps go through them.
UiGroup& FadeGroup(UiRect& rect);

/// A wooden card. Gives its inside, "Plank", whose parent is the card.
UiRect& WoodPanel(UiRect& parent, std::string name, const UiArea& area);

/// A dark pill, which lets taps through.
UiImage& Chip(UiRect& parent, std::string name, const UiArea& area);

/// A title between two thin lines.
UiRect& Separator(UiRect& parent, std::string_view title, const UiArea& area);

/// The greater `pixelsPerUnit`, the tighter the corners. Gives the image back.
UiImage& Sliced(UiImage& image, Ref<Sprite> sprite, float pixelsPerUnit);

// Buttons

struct ButtonDefinition {
    Ref<Sprite> sprite = {};  ///< Usually one of the theme's keys.
    std::string text = {};    ///< Empty for no label.
    int fontSize = 46;
    std::function<void()> onClick = {};  ///< Kept as long as the button.
    UiArea area = {};
};

/// It shrinks while pressed, and plays the tap sound before its action.
UiButton& Button(UiRect& parent, std::string name, ButtonDefinition definition);

/// The red cross, "Close", in the parent's top right corner.
UiButton& CloseButton(UiRect& parent, std::function<void()> onClick);

/// Both are named "SettingsButton" and raise `SettingsRequested`: a round button, and a bare gear.
UiButton& GearButton(UiRect& parent, const UiSquare& square);
UiButton& GearIconButton(UiRect& parent, const UiSquare& square);
const Signal<>& SettingsRequested();

struct ButtonSkin {
    Ref<Sprite> sprite;
    bool round = false;
};

/// The generated sprite that one of the theme's keys stands for. Any other sprite is kept.
ButtonSkin Skin(const Ref<Sprite>& sprite);
Ref<Sprite> Skinned(const Ref<Sprite>& sprite);

/// Makes a click play the tap sound. Call it before adding the button's action.
void Tap(UiButton& button);

/// The image of a button, and the label of one that was given a text.
UiImage& ImageOf(const UiButton& button);
UiText& LabelOf(const UiButton& button);

// Text

/// Sets the text on one line, as large as the label's width allows between the two sizes.
void SetOneLine(UiText& label, std::string_view text, int maxSize, int minSize);

/// "150", "1,99K", "2,5Md".
std::string Number(double value);
std::string StatName(StatType stat);

// White shapes, painted at their first use and kept for the run

const Ref<Sprite>& Rounded();  ///< To be drawn sliced.
const Ref<Sprite>& Ring();
const Ref<Sprite>& Disc();
const Ref<Sprite>& Soft();  ///< A disc that fades towards its edge.
const Ref<Sprite>& Gear();

}  // namespace pelmora::UiFactory
