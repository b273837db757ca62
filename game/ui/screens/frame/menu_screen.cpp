#include "game/ui/screens/frame/menu_screen.h"

#include "game/ui/screens/frame/menu_widgets.h"
#include "game/ui/toolkit/game_pause.h"
#include "game/ui/toolkit/ui_anim.h"

namespace pelmora {

namespace {
constexpr Color DimColor{0.05f, 0.03f, 0.02f, 0.72f};
}

UiRect& MenuScreen::BuildFrame(UiRect& root, const MenuLayout& layout) {
    UiRect& layer = UiFactory::Panel(root, std::string(layout.name), DimColor).Rect();
    layer.Add<UiButton>().AddListener([this] { Hide(); });
    _panel = layer.Object();
    _panel->SetActive(false);

    // The button is the card's rather than the plank's, so that a tap on the rim does not close the screen.
    UiRect& plank = UiFactory::WoodPanel(layer, "Card", UiBox{.size = layout.cardSize});
    _card = plank.Parent();
    _card->Add<UiButton>().AddListener([this] { OnCardTapped(); });

    MenuWidgets::Title(plank, layout.title, layout.titleSize,
                       UiArea::AlongTop({layout.titleMargins.x, -150}, {-layout.titleMargins.y, -30}));
    UiFactory::CloseButton(plank, [this] { Hide(); });
    return plank;
}

void MenuScreen::Show() {
    // A pop-out that is still running would hide the screen that has just been opened again.
    StopAllRoutines();
    _panel->SetActive(true);
    OnShow();
    GamePause::Hold(this);
    Run(UiAnim::PopIn(_card, PopInSeconds));
}

void MenuScreen::Hide() {
    GamePause::Release(this);
    OnHide();
    Run(UiAnim::PopOut(_card, PopOutSeconds, [panel = _panel] {
        if (panel) panel->SetActive(false);
    }));
}

void MenuScreen::OnDestroy() {
    GamePause::Release(this);
}

}  // namespace pelmora
