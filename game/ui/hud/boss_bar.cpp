/*
 * Searches for the nearest boss at every update and shows its name and life while one is in range.
 * The component sits on the canvas root rather than on the bar, so it goes on updating while the
 * bar is hidden.
 */
#include "game/ui/hud/boss_bar.h"

#include "game/play/chef/player_vitals.h"
#include "game/play/health.h"
#include "game/play/monsters/enemy_brain.h"
#include "game/ui/toolkit/ui_factory.h"

namespace pelmora {

using namespace UiFactory;

void BossBar::Build(UiRect& root) {
    _bar = UiFactory::Rect(root, "BossBar", UiArea::AlongTop({190, -250}, {-450, -50}));
    Icon(*_bar, Theme().crown, UiTheme::Mustard, {Anchor::Top, {0, -32}, 64});
    _name = Caption(*_bar, "Name", UiArea::Band(0.35f, 0.72f), "", {.color = {1, 0.85f, 0.5f}});
    UiImage& back = RoundedPanel(*_bar, "Back", {0.15f, 0.05f, 0.02f, 0.85f}, UiArea::Band(0, 0.33f));
    _fill = RoundedPanel(back.Rect(), "Fill", {0.95f, 0.5f, 0.1f}, UiArea::Inset(6)).Rect();
    _bar->Object().SetActive(false);
}

void BossBar::Update() {
    const Handle<PlayerVitals> chef = PlayerVitals::Instance();
    // Without a chef, the search is made around the world's origin.
    const Handle<EnemyBrain> boss =
        EnemyBrain::FindNearestOfRank(EnemyRank::Boss, chef ? chef->Position() : Vec3(0), Range);
    _bar->Object().SetActive(static_cast<bool>(boss));
    if (!boss) return;

    const std::string& name = boss->definition->displayName;
    if (_name->text != name) SetOneLine(*_name, name, 48, 22);
    // At a quarter of its life, the fill's right anchor stands at 0.25 of the back panel's width.
    _fill->anchorMax.x = boss->Health().Ratio();
}

}  // namespace pelmora
