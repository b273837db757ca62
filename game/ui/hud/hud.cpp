/*
 * Builds the play overlay on the canvas root and keeps it in step with the session. `Build` and
 * `AddStoreButton` make the parts and subscribe to the session, whose signals then refresh a
 * counter, start a reveal or queue a banner. `Update` handles only what moves with time, the bag's
 * wiggle and the booster's countdown. Counters and badges are also read from the session when
 * built, since a signal tells only of later changes.
 */
#include "game/ui/hud/hud.h"

#include <algorithm>

#include <fmt/core.h>

#include "base/numeric.h"
#include "core/zones/world_layout.h"
#include "engine/runtime/time.h"
#include "game/play/session/game_session.h"
#include "game/ui/floating_joystick.h"
#include "game/ui/hud/banner_queue.h"
#include "game/ui/hud/boss_bar.h"
#include "game/ui/hud/hud_column.h"
#include "game/ui/hud/item_reveal.h"
#include "game/ui/hud/life_bar.h"
#include "game/ui/toolkit/ui_anim.h"
#include "game/ui/toolkit/ui_factory.h"
#include "game/ui/toolkit/ui_icons.h"
#include "game/world/launch/map_info.h"
#include "game/world/launch/map_launcher.h"
#include "game/world/launch/world_mode.h"
#include "game/world/world_manager.h"
#include "game/world/zone_space.h"

namespace pelmora {
namespace {

using namespace UiFactory;
using HudColumn::Row;

constexpr Color DiamondBlue{0.55f, 0.92f, 1};
constexpr Color UpgradeGreen{0.3f, 0.75f, 0.25f};

// Needs a live session. `Update` and the delayed announcement, which can run after it has gone,
// check `Instance` first.
GameSession& Session() {
    return *GameSession::Instance();
}

void BuildJoystick(UiRect& root) {
    constexpr Vec2 Rest{0, 360};
    constexpr float Radius = 140;

    // Behind everything, it gets the touches that no control takes.
    UiRect& zone = Panel(root, "StickZone", Colors::Clear).Rect();
    zone.Object().MoveToFirstSibling();

    UiRect& base =
        Picture(root, "StickBase", Ring(), Colors::White.WithAlpha(0.3f), UiSquare{Anchor::Bottom, Rest, 340})
            .Rect();
    Picture(base, "Glow", Soft(), Colors::Black.WithAlpha(0.18f));
    UiImage& knob = Picture(base, "StickKnob", Theme().roundGrey, Colors::White, UiSquare{.size = 160});
    knob.fit = ImageFit::KeepAspect;
    zone.Add<FloatingJoystick>().Init(base, knob.Rect(), root, Rest, Radius);
}

std::string BoosterLine(std::int64_t minutes) {
    // 0 gives no line, 59 ends in "59 min", and 65 ends in "1 h 05".
    if (minutes < 1) return "";
    if (minutes < 60) return fmt::format("Épices ×2 · {} min", minutes);
    return fmt::format("Épices ×2 · {} h {:02}", minutes / 60, minutes % 60);
}

}  // namespace

void Hud::Build(UiRect& root, Handle<MenuScreen> bag) {
    root.Add<LifeBar>().Build(root);
    root.Add<BossBar>().Build(root);
    GearIconButton(root, {Anchor::TopLeft, {95, -95}, 130});
    BuildBagButton(root, bag);
    BuildSpices(root);
    BuildJoystick(root);
    _banners = root.Add<BannerQueue>();
    _banners->Build(root);
    // The reveal takes the bag's rectangle, and so comes after the bag button.
    BuildItemReveal(root);
    WatchProgress();
}

void Hud::AddStoreButton(UiRect& root, Handle<MenuScreen> shop) {
    const Ref<Sprite>& diamond = UiIcons::Get(UiIcon::Diamond);
    HudColumn::AddButton(root, Row::Shop, "ShopButton", Theme().roundYellow, {diamond, DiamondBlue, 80},
                         shop);
    _diamonds = HudColumn::AddCounter(root, Row::Shop, "Diamonds", diamond, DiamondBlue);
    RefreshDiamonds();
    Listen(Session().Wallet().Changed, &Hud::RefreshDiamonds);
}

void Hud::BuildBagButton(UiRect& root, Handle<MenuScreen> bag) {
    _bag = HudColumn::AddButton(root, Row::Bag, "BagButton", Theme().roundYellow, {UiIcons::Get(UiIcon::Bag)},
                                bag);
    _bagBadge =
        Badge(*_bag, "Badge", UiTheme::Tomato, UiArea::At(Anchor::TopRight, {-66, -56}, {4, 14}), "!", 52);
    _upgradeBadge = Badge(*_bag, "UpgradeBadge", UpgradeGreen,
                          UiArea::At(Anchor::BottomLeft, {-4, -14}, {62, 52}), "+", 52);

    // Only the landing of an item raises the alert, so that it does not give the reveal away.
    SetBagAlert(Session().Equipment().AnyNew());
    Listen(Session().Equipment().SeenChanged, [this] {
        if (!Session().Equipment().AnyNew()) SetBagAlert(false);
    });
}

void Hud::BuildSpices(UiRect& root) {
    const Ref<Sprite>& icon = Theme().spice ? Theme().spice : Theme().star;
    _spices = HudColumn::AddCounter(root, Row::Bag, "Spices", icon, UiTheme::Mustard);
    _booster = Caption(root, "Booster", UiArea::At(Anchor::TopRight, {-370, -648}, {-185, -590}), "",
                       {32, TextAlign::Right, UiTheme::Mustard});
    _booster->style.wraps = false;
    Listen(Session().Upgrades().Changed, &Hud::RefreshSpices);
    RefreshSpices();
}

void Hud::BuildItemReveal(UiRect& root) {
    // Asks afresh, since the item may have been seen before it lands.
    const auto arrived = [this] { SetBagAlert(Session().Equipment().AnyNew()); };
    _reveal = root.Add<ItemReveal>();
    _reveal->Build(root, *_bag, arrived, [this] { return BagAlertShown(); });
    // With 2 copies before and 3 granted, the reveal gets a total of 5, held at the integer's
    // limit rather than wrapping.
    Listen(Session().Equipment().CopiesGranted, [this](const std::string& id, int copies, int before) {
        _reveal->Show(id, SaturatingAdd(before, copies), copies, before);
    });
}

void Hud::BringAnnouncementsToFront() {
    // In this order, the reveal ends up over the banners.
    _banners->Layer().MoveToLastSibling();
    _reveal->Layer().MoveToLastSibling();
}

void Hud::WatchProgress() {
    // Taken down before listening, so that what was already open is not announced as new.
    for (ZoneId zone : Session().Zones().UnlockedZones()) _known.insert(zone);
    _secondWeapon = Session().Equipment().SecondWeaponUnlocked();
    Listen(Session().Zones().Changed, &Hud::OnZonesChanged);
    Listen(Session().AssistantReturned, &Hud::OnAssistantReturned);
    if (const Handle<WorldManager> world = WorldManager::Instance()) {
        Listen(world->ZoneEntered, [this](ZoneId zone) { ShowZoneBanner(zone); });
    }
}

void Hud::SetBagAlert(bool on) {
    // The badge is the only record of the alert: `BagAlertShown` reads its state back.
    _bagBadge->SetActive(on);
}

const std::string& Hud::SpicesShown() const {
    return _spices->text;
}

void Hud::Update() {
    if (!_bag) return;
    WiggleBag();
    if (GameSession::Instance()) UpdateBooster();
}

void Hud::WiggleBag() {
    if (BagAlertShown()) {
        // Swells between 1 and 1.12 while it tilts by up to 8 either way, four swells to a full
        // swing. Unscaled time keeps it going whatever the game's time scale.
        UiAnim::SetScale(_bag->Object(), 1 + 0.12f * std::abs(std::sin(6 * Time::Unscaled())));
        _bag->SetAngle(8 * std::sin(3 * Time::Unscaled()));
    } else if (_bag->Object().LocalRotation() != Quat()) {
        // Runs once, as the bag is upright afterwards. A bag that the alert leaves upright needs
        // no reset: where sin(3t) is 0, sin(6t) is 0 too, so the scale is already 1.
        UiAnim::SetScale(_bag->Object(), 1);
        _bag->SetAngle(0);
    }
}

void Hud::UpdateBooster() {
    const std::int64_t seconds =
        Session().Entitlements().BoosterSecondsLeft(Entitlements::SpiceBooster, Time::UtcNow());
    // Rounds up, so that the last minute reads 1 and not 0: 60 seconds give 59 / 60 + 1 = 1, and
    // 61 give 2.
    const std::int64_t minutes = seconds < 1 ? 0 : (seconds - 1) / SecondsPerMinute + 1;
    if (std::exchange(_boosterMinutesShown, minutes) != minutes) _booster->text = BoosterLine(minutes);
}

void Hud::RefreshSpices() {
    const Upgrades& upgrades = Session().Upgrades();
    // `_spicesShown` starts at -1, so the first call gets through even with 0 spices.
    if (std::exchange(_spicesShown, upgrades.Spices()) == upgrades.Spices()) return;
    HudColumn::ShowCount(*_spices, _spicesShown);
    _upgradeBadge->SetActive(std::ranges::any_of(
        UpgradeTree::Nodes(), [&](const UpgradeNode& node) { return upgrades.CanBuy(node); }));
}

void Hud::RefreshDiamonds() {
    HudColumn::ShowCount(*_diamonds, Session().Wallet().Diamonds());
}

void Hud::ShowZoneBanner() {
    // Without an active world, the map's own title stands in for the zone's.
    if (const Handle<WorldManager> world = WorldManager::Instance(); world && WorldMode::Active()) {
        ShowZoneBanner(world->CurrentZone());
    } else {
        ShowBanner(MapInfo::Title(), MapInfo::Subtitle(), UiTheme::Cream);
    }
}

void Hud::ShowZoneBanner(ZoneId zone) {
    const MapEntry& entry = ZoneSpace::Entry(zone);
    ShowBanner(entry.Title, entry.Subtitle, UiTheme::Cream);
}

void Hud::ShowBanner(std::string title, std::string subtitle, Color color) {
    _banners->Show({std::move(title), std::move(subtitle), color});
}

const std::string& Hud::LastBannerTitle() const {
    return _banners->LastTitle();
}

void Hud::OnZonesChanged() {
    // The signal does not say which zone opened, so the whole list is gone through; zones that
    // open together are announced in unlock order.
    for (ZoneId zone : WorldLayout::UnlockOrder) {
        // `insert` runs only for an unlocked zone. The other way round, a locked one would be
        // marked as known and not announced later.
        if (Session().Zones().IsUnlocked(zone) && _known.insert(zone).second) {
            ShowBanner("Zone ouverte !", ZoneSpace::Title(zone), UiTheme::Mustard);
        }
    }
    Run(AnnounceSecondWeapon());
}

Routine Hud::AnnounceSecondWeapon() {
    co_await NextFrame();  // the session opens the off hand on the same signal, perhaps after us
    // Tested after the wait, when the session may be gone. Two changes in one frame start two of
    // these, and the flag lets only the first make the banner.
    if (_secondWeapon || !GameSession::Instance() || !Session().Equipment().SecondWeaponUnlocked()) co_return;
    _secondWeapon = true;
    ShowBanner("2e arme débloquée !", "Équipe-la depuis le sac", UiTheme::Mustard);
}

void Hud::OnAssistantReturned(ZoneId zone, int kills, std::int64_t spices) {
    if (kills < AnnouncedKills) return;
    ShowBanner(fmt::format("L'assistant rapporte {} épices", Number(static_cast<double>(spices))),
               fmt::format("{} monstres nettoyés · {}", kills, ZoneSpace::ShortName(zone)), UiTheme::Mustard);
}

}  // namespace pelmora
