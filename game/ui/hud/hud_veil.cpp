/*
 * Fades the HUD's parts in and out as other things need the screen. `Build` gives the root's
 * children of that moment a group and a role; `LateUpdate` then moves the alphas towards what the
 * roles ask for, given the title, the death screen, the reveal's card and the banner in view.
 */
#include "game/ui/hud/hud_veil.h"

#include "engine/canvas/controls/ui_button.h"
#include "engine/canvas/ui_graphic.h"
#include "engine/runtime/time.h"
#include "game/ui/hud/banner_queue.h"
#include "game/ui/hud/item_reveal.h"
#include "game/ui/overlays/death_screen.h"
#include "game/ui/overlays/title_screen.h"

namespace pelmora {

void HudVeil::Build(UiRect& root) {
    _banners = Object().Get<BannerQueue>();
    _reveal = Object().Get<ItemReveal>();
    _death = Object().Get<DeathScreen>();
    for (const Handle<SceneObject>& child : root.Object().Children()) {
        if (child->Find<UiGroup>()) continue;
        UiGroup& group = child->Add<UiGroup>();
        // Starts hidden when a title screen is due, rather than fading out in front of it.
        group.alpha = TitleScreen::ShouldShow() ? 0 : 1;
        _parts.push_back({group, RoleOf(group.Rect())});
    }
}

HudVeil::Role HudVeil::RoleOf(const UiRect& rect) const {
    // Matched by object first, since this layer answers to whatever covers the banners, not to
    // death alone.
    if (&rect.Object() == &_banners->Layer()) return Role::Banners;
    if (rect.anchorMin.y >= 1) return Role::AtTheTop;
    const bool isLayer = rect.anchorMin == Vec2(0) && rect.anchorMax == Vec2(1);
    return isLayer && !rect.Object().Find<UiGraphic>() ? Role::Passing : Role::Steady;
}

void HudVeil::LateUpdate() {
    // Before the loop, because `WantedAlpha` and `Crosses` read the covered state.
    _banners->SetCovered(DeathIsShown() || _reveal->ShowsCard());
    const float step = Time::UnscaledDelta() / FadeSeconds;
    for (const Part& part : _parts) {
        if (part.group) part.group->alpha = MoveTowards(part.group->alpha, WantedAlpha(part), step);
    }
}

float HudVeil::WantedAlpha(const Part& part) const {
    if (TitleScreen::AnyWaiting()) return 0;
    switch (part.role) {
        case Role::Steady: break;
        case Role::Passing: return DeathIsShown() ? 0 : 1;
        case Role::Banners: return _banners->IsCovered() ? 0 : 1;
        case Role::AtTheTop:
            // Uncrossed, a part at the top stays in full view like a steady one.
            if (!_banners->Crosses(part.group->Rect())) break;
            return part.group->Object().Find<UiButton>() ? CrossedButtonAlpha : 0;
    }
    return 1;
}

bool HudVeil::DeathIsShown() const {
    return _death && _death->IsShowing();
}

}  // namespace pelmora
