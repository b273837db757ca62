/*
 * Builds and restyles the small widgets that menus share, on top of `UiFactory`. `Present` works
 * out a button's look from an offer and leaves its text and sprite to `Restyle`.
 */
#include "game/ui/screens/frame/menu_widgets.h"

namespace pelmora::MenuWidgets {

using namespace UiFactory;

void Title(UiRect& parent, std::string_view title, int size, const UiArea& area) {
    Label(UiFactory::Rect(parent, "Title", area), title, {.size = size, .color = UiTheme::Cream});
}

UiImage& ThemeIcon(UiRect& parent, const Ref<Sprite>& sprite, Color color, const UiSquare& square) {
    UiImage& icon = Icon(parent, sprite, color, square);
    icon.SetEnabled(sprite != nullptr);
    return icon;
}

void Restyle(UiButton& button, std::string text, const Ref<Sprite>& sprite) {
    ImageOf(button).sprite = Skinned(sprite);
    LabelOf(button).text = std::move(text);
}

void Present(UiButton& button, Offer offer) {
    const bool dimmed = !offer.available && offer.otherwise == UnavailableLook::Dimmed;
    Restyle(button, std::move(offer.text), offer.available ? offer.sprite : Theme().buttonGrey);
    // Both tints are set on every call, so a button that was dimmed turns white again once its
    // offer is available.
    ImageOf(button).color = dimmed ? UiTheme::Dimmed : Colors::White;
    LabelOf(button).color = dimmed ? UiTheme::Cream : Colors::White;
    button.interactive = offer.available;
}

}  // namespace pelmora::MenuWidgets
