#pragma once

#include "game/ui/toolkit/ui_factory.h"

/// The pieces that the menus have in common, beside the toolkit's.
namespace pelmora::MenuWidgets {

/// For notes in small type.
inline constexpr Color Parchment{1, 0.9f, 0.7f};

/// A cream label in a rectangle named "Title".
void Title(UiRect& parent, std::string_view title, int size, const UiArea& area);

/// An icon of one of the theme's sprites, which draws nothing when the theme lacks it.
UiImage& ThemeIcon(UiRect& parent, const Ref<Sprite>& sprite, Color color, const UiSquare& square);

/// Gives a button that has a label a new text and one of the theme's button sprites.
void Restyle(UiButton& button, std::string text, const Ref<Sprite>& sprite);

enum class UnavailableLook {
    Plain,   ///< Grey.
    Dimmed,  ///< Grey and darkened, with a cream label.
};

/// What a button offers just now.
struct Offer {
    std::string text;
    bool available = true;
    Ref<Sprite> sprite;  ///< The theme's button sprite for when it is available.
    UnavailableLook otherwise = UnavailableLook::Plain;
};

/// Restyles a button that has a label, which then answers taps only if the offer is available.
void Present(UiButton& button, Offer offer);

}  // namespace pelmora::MenuWidgets
