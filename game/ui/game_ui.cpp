/*
 * Puts the interface together once, when the component starts. It makes a canvas root, adds the
 * main parts to it as components, then builds them one after another, so that the order of the
 * calls settles both what covers what and which parts can already find each other.
 */
#include "game/ui/game_ui.h"

#include "engine/canvas/canvas.h"
#include "game/play/outfit/chef_skin.h"
#include "game/play/session/pass_tracker.h"
#include "game/ui/canvas_fit.h"
#include "game/ui/hud/hud.h"
#include "game/ui/hud/hud_veil.h"
#include "game/ui/hud/spawner_timers.h"
#include "game/ui/hud/weapon_bar.h"
#include "game/ui/maps/minimap.h"
#include "game/ui/maps/world_map.h"
#include "game/ui/overlays/death_screen.h"
#include "game/ui/overlays/floating_text.h"
#include "game/ui/overlays/hit_flash.h"
#include "game/ui/overlays/title_screen.h"
#include "game/ui/safe_area_inset.h"
#include "game/ui/screens/bag/inventory_screen.h"
#include "game/ui/screens/settings_screen.h"
#include "game/ui/screens/stats_screen.h"
#include "game/ui/screens/store/pass_screen.h"
#include "game/ui/screens/store/shop_screen.h"
#include "game/ui/toolkit/ui_factory.h"
#include "game/updates/update_checker.h"

namespace pelmora {

namespace {

/// The zone's banner waits for the title screen, when there is one.
void GreetPlayer(UiRect& root, Hud& hud) {
    if (!TitleScreen::ShouldShow()) return hud.ShowZoneBanner();

    auto& title = root.Add<TitleScreen>();
    title.Build(root);
    hud.Listen(title.Dismissed, [&hud] { hud.ShowZoneBanner(); });
}

}  // namespace

void GameUi::Start() {
    // Before anything is built, since the parts take their sprites from the factory's theme as
    // they build.
    UiFactory::SetTheme(theme);
    UiRect& root = CreateCanvas();

    // Added ahead of the building, because some builds need a part that is built later: the bag
    // takes the stats screen, and the veil looks up the death screen.
    auto& hud = root.Add<Hud>();
    auto& minimap = root.Add<Minimap>();
    auto& worldMap = root.Add<WorldMap>();
    auto& stats = root.Add<StatsScreen>();
    auto& bag = root.Add<InventoryScreen>();
    auto& shop = root.Add<ShopScreen>();
    auto& pass = root.Add<PassScreen>();
    auto& death = root.Add<DeathScreen>();

    // In drawing order: each part covers those before it.
    root.Add<HitFlash>().Build(root);
    root.Add<SpawnerTimers>().Build(root);
    root.Add<FloatingText>().Build(root);
    minimap.Build(root);
    hud.Build(root, bag);
    hud.AddStoreButton(root, shop);
    pass.AddHudButton(root);
    hud.BringAnnouncementsToFront();
    WeaponBar::Build(root, bag);
    // The veil takes in the children that the root has by now. The HUD's parts must come before
    // it, and the screens after it, or they would be faded along with the HUD.
    root.Add<HudVeil>().Build(root);
    bag.Build(root, stats);
    stats.Build(root);
    shop.Build(root);
    pass.Build(root);
    worldMap.Build(root, minimap);
    root.Add<PassTracker>();
    root.Add<ChefSkin>();
    death.Build(root);
    // Needs the banner queue that `hud.Build` made.
    GreetPlayer(root, hud);
    root.Add<SettingsScreen>().Build(root);
    root.Add<UpdateChecker>().Build(root);

    // Last, so that it finds every part that hangs from the top edge.
    root.Add<SafeAreaInset>();
}

UiRect& GameUi::CreateCanvas() {
    UiRect& root = Object().CreateChild("Canvas").Add<Canvas>().Rect();
    // On the same object as the `Canvas`, which is where `CanvasFit` looks for it.
    root.Add<CanvasFit>();
    return root;
}

}  // namespace pelmora
