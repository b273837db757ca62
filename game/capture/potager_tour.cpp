/*
 * Runs the garden tour from the title screen to the bag: it waits for the first zones, clears the
 * title, opens the frontiers, then goes through the views and the groups that switches ask for.
 * Each group prepares the game session, finds its screen, shows it, photographs it and hides it,
 * so that the next one starts uncovered. The groups share one session, and what they add to it
 * remains for the later ones. Screens are held by handle and tested again after a photo, since
 * they may vanish while the routine waits.
 */
#include "game/capture/potager_tour.h"

#include <span>

#include <fmt/core.h>

#include "core/items/piece_catalog.h"
#include "core/release/release_info.h"
#include "core/store/store_catalog.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene.h"
#include "game/play/chef/player_vitals.h"
#include "game/play/health.h"
#include "game/play/session/game_session.h"
#include "game/play/session/store_service.h"
#include "game/ui/maps/world_map.h"
#include "game/ui/overlays/title_screen.h"
#include "game/ui/screens/bag/inventory_screen.h"
#include "game/ui/screens/settings_screen.h"
#include "game/ui/screens/store/pass_screen.h"
#include "game/ui/screens/store/shop_screen.h"
#include "game/updates/update_prompt.h"
#include "game/world/launch/world_mode.h"

namespace pelmora {

namespace {

constexpr float TitleWait = 0.5f, TitleFade = 0.5f;
constexpr float ScreenWait = 0.8f, ScreenClosing = 0.6f;
constexpr float DeathWait = 1.2f, RespawnLimit = 10;
constexpr float LethalHit = 1e9f;
constexpr std::int64_t PetSpices = 100000;
constexpr Vec3 Camp{0, 0.1f, -20};
constexpr float MapSettle = 1, MapWait = 2;
constexpr std::int64_t ShopDiamonds = 1500, PassDiamonds = 800;
constexpr int PassPoints = 1250;
constexpr float ShelfWait = 1.2f, PassWait = 1.5f, BagWait = 1.5f;
constexpr std::string_view NightSkin = "skin_nuit";

// The order of the photos. The cosmetics come last, so that shelf is the one selected when the
// night skin is bought.
constexpr std::pair<StoreShelf, std::string_view> Shelves[] = {
    {StoreShelf::Diamonds, "Diamonds"},
    {StoreShelf::Stats, "Stats"},
    {StoreShelf::TimeSavers, "TimeSavers"},
    {StoreShelf::Cosmetics, "Cosmetics"},
};

bool Asked(std::string_view groupSwitch) {
    return WorldMode::HasArg(groupSwitch);
}

// Looked up at each call and not kept across waits. A tour without a session cannot go on, and
// throws.
GameSession& Session() {
    const Handle<GameSession> session = GameSession::Instance();
    if (!session) throw std::runtime_error("aucune session");
    return *session;
}

const ReleaseInfo& SampleRelease() {
    // Static, so the reference returned stays valid while the dialog shows it.
    static const ReleaseInfo release{.VersionCode = 999,
                                     .VersionName = "9.99",
                                     .Notes = "Nouvelle interface, zones continues, équipement évolutif."};
    return release;
}

/// The first zone variant of a slot.
std::string FirstVariant(EquipmentSlot slot) {
    const auto variants = PieceCatalog::Variants();
    const auto found = std::ranges::find(variants, slot, &PieceVariant::Slot);
    if (found == variants.end()) throw std::runtime_error("aucune variante pour un emplacement");
    return found->Id;
}

}  // namespace

Routine PotagerCapture::Tour() {
    co_await WaitForWorld(tour->firstZones);
    if (const Handle<TitleScreen> title = Scenes::FindFirst<TitleScreen>()) {
        if (Asked("-with-screens")) co_await Shot("ecran-titre", TitleWait);
        // Dismissed whether it was photographed or not, then given half a second to fade before
        // anything else is shown.
        if (title) title->Dismiss();
        co_await RealSeconds(TitleFade);
    }
    // The one switch that works by its absence: the frontiers open unless it is given.
    if (!Asked("-keep-locked")) OpenEveryFrontier();
    // Before the staging and the views, because this group kills the chef and waits for his
    // return.
    if (Asked("-with-screens")) co_await Screens();
    Stage();
    co_await Views();
    if (Asked("-with-map")) co_await Map();
    if (Asked("-with-shop")) co_await Shop();
    if (Asked("-with-pass")) co_await Pass();
    if (Asked("-with-gear")) co_await Gear();
}

/// The settings, the update dialog and the chef's death, each closed again so that none covers the next.
Routine PotagerCapture::Screens() {
    SettingsScreen::Open();
    co_await Shot("reglages", ScreenWait);
    if (const Handle<SettingsScreen> settings = Scenes::FindFirst<SettingsScreen>()) settings->Hide();
    co_await RealSeconds(ScreenClosing);

    if (const Handle<UpdatePrompt> prompt = Scenes::FindFirst<UpdatePrompt>()) {
        prompt->Show(SampleRelease(), [] {});
        co_await Shot("mise-a-jour", ScreenWait);
        if (prompt) prompt->Hide();
        co_await RealSeconds(ScreenClosing);
    }

    const Handle<PlayerVitals> chef = PlayerVitals::Instance();
    if (!chef) throw std::runtime_error("pas de chef à faire dévorer");
    // The hit has to land for the photo of the death, so the protection is lifted first.
    PlayerVitals::Invulnerable() = false;
    chef->ReceiveHit(LethalHit);
    co_await Shot("mort", DeathWait);
    // The views must not show the chef being carried back to the camp.
    const float died = Time::Unscaled();
    // The chef is looked up afresh at every frame, in case his return replaces the object. The
    // wait also ends if there is no chef at all.
    while (PlayerVitals::Instance() && PlayerVitals::Instance()->Health().IsDead()) {
        if (Time::Unscaled() - died > RespawnLimit) throw std::runtime_error("le chef n'est pas revenu");
        co_await NextFrame();
    }
}

/// What the views should show the chef with: his assistant, his night skin.
void PotagerCapture::Stage() {
    if (Asked("-with-pet")) {
        // The spices are credited before the two upgrades are bought.
        Session().Upgrades().Add(PetSpices);
        Session().Upgrades().Buy("degats");
        Session().Upgrades().Buy("assistant");
    }
    if (Asked("-with-skin")) {
        // The skin is granted first and worn second.
        Session().Entitlements().AddSkin(NightSkin);
        Session().Entitlements().Equip(NightSkin);
    }
}

Routine PotagerCapture::Map() {
    PlaceChef(Camp);
    co_await RealSeconds(MapSettle);
    const Handle<WorldMap> map = Scenes::FindFirst<WorldMap>();
    if (!map) co_return;
    map->Show();
    co_await Shot("carte", MapWait);
    if (map) map->Hide();
}

Routine PotagerCapture::Shop() {
    // Credited before the screen is looked for, so the diamonds stay in the wallet even when there
    // is no shop.
    Session().Wallet().Add(ShopDiamonds);
    const Handle<ShopScreen> shop = Scenes::FindFirst<ShopScreen>();
    if (!shop) co_return;
    shop->Show();
    for (const auto& [shelf, name] : std::span(Shelves)) {
        if (shop) shop->SelectShelf(shelf);
        const std::string picture = fmt::format("boutique-{}", name);
        co_await Shot(picture, ShelfWait);
    }
    // The purchase comes after the last shelf's photo, so that the next photo can show its
    // confirmation.
    if (shop) shop->Buy(NightSkin);
    co_await Shot("boutique-confirmation", ScreenWait);
    if (shop) shop->Hide();
}

Routine PotagerCapture::Pass() {
    // The points and the diamonds must be there before the pass is bought. With the shop group
    // also asked for, the wallet has been credited 1500 + 800 = 2300 in all, less what was spent.
    Session().Pass().AddPoints(PassPoints);
    Session().Wallet().Add(PassDiamonds);
    Session().Store().BuyWithDiamonds("pass_gourmet");
    const Handle<PassScreen> pass = Scenes::FindFirst<PassScreen>();
    if (!pass) co_return;
    // Claimed before the screen is shown, so the photo has a reward already taken.
    pass->Claim(1, false);
    pass->Show();
    co_await Shot("pass", PassWait);
    if (pass) pass->Hide();
}

// The pieces are granted before one is worn or selected, and before the bag is looked for. The
// first photo has the worn variant selected; the second selects another piece without changing
// what the chef wears.
Routine PotagerCapture::Gear() {
    const std::string weapon = FirstVariant(EquipmentSlot::Weapon);
    Equipment& equipment = Session().Equipment();
    equipment.Grant("couteau_chef", 95);
    equipment.Grant("hachoir", 20);
    equipment.Grant(weapon, 60);
    equipment.Grant(FirstVariant(EquipmentSlot::Head), 30);
    equipment.Grant(FirstVariant(EquipmentSlot::Body), 12);
    equipment.Equip(weapon);
    const Handle<InventoryScreen> bag = Scenes::FindFirst<InventoryScreen>();
    if (!bag) co_return;
    bag->Show();
    bag->Select(weapon);
    co_await Shot("sac-variante", BagWait);
    if (bag) bag->Select("couteau_chef");
    co_await Shot("sac-evolue", ScreenWait);
    if (bag) bag->Hide();
}

}  // namespace pelmora
