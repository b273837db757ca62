#pragma once

#include <string_view>

#include "engine/canvas/ui_rect.h"

namespace pelmora {

/// What tells one menu's frame from another's. In canvas units.
struct MenuLayout {
    std::string_view name;  ///< Of the dim layer.
    Vec2 cardSize;
    std::string_view title;
    int titleSize = 76;
    Vec2 titleMargins{};  ///< Kept free on its left and on its right, for buttons.
};

/// A wooden card with a title and a close button, over a dim layer on which a tap closes it. The card pops in
/// and out, and the game is paused from `Show` to `Hide`. It goes on the canvas object, so that it keeps
/// running while its layer is hidden.
class MenuScreen : public Component {
public:
    static constexpr float PopInSeconds = 0.3f;
    static constexpr float PopOutSeconds = 0.16f;

    /// On a screen that is open or closing, starts the opening again. Stops all of the screen's routines.
    virtual void Show();

    /// Lets the game run again at once, while the card is still popping out.
    virtual void Hide();

    /// From `Show` until the card has popped out.
    bool IsOpen() const { return _panel && _panel->IsActiveSelf(); }

protected:
    /// Builds the frame, hidden, and returns the plank that takes the screen's content.
    UiRect& BuildFrame(UiRect& root, const MenuLayout& layout);

    /// Resets and refreshes the content. The screen is open by now.
    virtual void OnShow() {}
    virtual void OnHide() {}

    /// A tap inside the card that no control took.
    virtual void OnCardTapped() {}

    void OnDestroy() override;

private:
    Handle<SceneObject> _panel;
    Handle<UiRect> _card;
};

}  // namespace pelmora
