/*
 * Shows a card with a countdown when the chef's death is announced, and hides it when he respawns.
 * Update looks for PlayerVitals until there is one, then listens to it; OnDeath starts the pop-in
 * and the count. Build must come first, since the handlers use its panel.
 */
#include "game/ui/overlays/death_screen.h"

#include <fmt/core.h>

#include "base/numeric.h"
#include "engine/runtime/time.h"
#include "game/play/chef/player_vitals.h"
#include "game/ui/toolkit/ui_anim.h"
#include "game/ui/toolkit/ui_factory.h"

namespace pelmora {

namespace {

constexpr float PopSeconds = 0.4f;
// Has no full stop, because CountDown carries the sentence on: "Retour au camp du Potager dans
// 3…".
constexpr std::string_view Reassurance = "Rien n'est perdu.\nRetour au camp du Potager";

}  // namespace

void DeathScreen::Build(UiRect& root) {
    using namespace UiFactory;
    UiRect& panel = Panel(root, "DeathScreen", {0.25f, 0.02f, 0.02f, 0.65f}).Rect();
    UiRect& card = Box(panel, "Card", {.anchor = {0.5f, 0.55f}, .size = {820, 700}});
    Icon(card, Theme().skull, UiTheme::Cream, {.anchor = Anchor::Top, .position = {0, -140}, .size = 260});
    Caption(card, "Title", UiArea::Band(0.35f, 0.62f), "Dévoré !", {.size = 140, .color = UiTheme::Tomato});
    _countdown =
        Caption(card, "Countdown", UiArea::Band(0, 0.33f), "", {.size = 54, .color = UiTheme::Cream});

    _card = card;
    _panel = panel.Object();
    _panel->SetActive(false);
}

void DeathScreen::Update() {
    if (_vitals) return;
    _vitals = PlayerVitals::Instance();
    if (!_vitals) return;
    Listen(_vitals->DeathCountdownStarted, &DeathScreen::OnDeath);
    Listen(_vitals->Respawned, [this] { _panel->SetActive(false); });
}

void DeathScreen::OnDeath(float seconds) {
    _panel->SetActive(true);
    Run(UiAnim::PopIn(_card, PopSeconds));
    Run(CountDown(seconds));
}

Routine DeathScreen::CountDown(float seconds) {
    for (float left = seconds; left > 0; left -= Time::UnscaledDelta()) {
        // Rounding up keeps 0 off the screen: 2.4 s left shows 3, and 0.3 s shows 1.
        _countdown->text = fmt::format("{} dans {}…", Reassurance, CeilToInt(left));
        co_await NextFrame();
        // A respawn before the count runs out hides the panel, and the routine ends with it.
        if (!IsShowing()) co_return;
    }
    _countdown->text = fmt::format("{}…", Reassurance);
}

}  // namespace pelmora
