/*
 * Shows a photograph of the ground round the chef in a disc, with dots for monsters and timers for
 * absent bosses. Photograph, dots and timers share one content rectangle, and Normalized turns
 * world positions into fractions of it round the centre of the last photograph. LateUpdate starts
 * a new photograph when one is due, then places the marks and slides the content so that the chef
 * stays in the middle. Zone changes set a deadline that asks for a retake once loading has
 * settled.
 */
#include "game/ui/maps/minimap.h"

#include "core/interface/number_format.h"
#include "engine/canvas/ui_mask.h"
#include "engine/render/texture.h"
#include "engine/runtime/time.h"
#include "game/play/chef/player_vitals.h"
#include "game/play/frame_probe.h"
#include "game/play/monsters/enemy_brain.h"
#include "game/play/monsters/spawner.h"
#include "game/ui/maps/ground_photo.h"
#include "game/ui/toolkit/press_scale.h"
#include "game/ui/toolkit/ui_factory.h"
#include "game/ui/toolkit/ui_icons.h"
#include "game/world/launch/world_mode.h"
#include "game/world/world_manager.h"

namespace pelmora {

using namespace UiFactory;
using GroundPhoto::WorldSize;

namespace {

// In pixels.
constexpr int LoneZoneTextureSize = 1024;
constexpr int WorldTextureSize = 512;

// In metres. A retake waits while the chef is near a border, where zones are being loaded, unless he is about
// to walk off the photograph.
constexpr float PhotoGrid = 4;
constexpr float RetakeDistance = 12;
constexpr float UrgentRetakeDistance = 17;
constexpr float QuietBorderDistance = 9;
constexpr float BossTimerRange = 70;

constexpr float ZoneSettleSeconds = 0.8f;

/// Timers stay within this share of the disc's radius.
constexpr float BossTimerReach = 0.6f;

// Rounds the chef's position to the 4 metre grid: x 13 becomes 3.25 cells, then 3, then 12. A zone
// that runs alone is photographed round the origin.
Vec2 NextPhotoCenter() {
    const Handle<PlayerVitals> chef = PlayerVitals::Instance();
    if (!WorldMode::Active() || !chef) return Vec2(0);
    const Vec2 cell = XZ(chef->Position()) / PhotoGrid;
    return Vec2(std::nearbyint(cell.x), std::nearbyint(cell.y)) * PhotoGrid;
}

// Gives nothing while the spawner is occupied, so a timer stands for a boss that is still to come.
std::optional<double> SecondsUntilBoss(const Spawner& spawner) {
    const bool awaited =
        spawner.definition && spawner.definition->rank == EnemyRank::Boss && spawner.IsEmpty();
    return awaited ? spawner.SecondsUntilNextSpawn() : std::nullopt;
}

}  // namespace

void Minimap::Build(UiRect& root) {
    _content = UiFactory::Rect(BuildDisc(root), "Content");
    // Transparent until the first photograph is in its texture.
    _map = Picture(*_content, "Map", nullptr, Colors::White.WithAlpha(0));
    _markers = UiFactory::Rect(*_content, "Dots");
    _dots = MonsterDots(_markers);
    _player = MapMarkers::CreateChef(*_markers, 34, 4, UiTheme::Cream);
    BuildLoupe(root);

    _snapshot = Run(TakePhoto());
    WatchZones();
}

UiRect& Minimap::BuildDisc(UiRect& root) {
    UiImage& rim =
        Panel(root, "Minimap", UiTheme::Leather, UiArea::At(Anchor::TopRight, {-440, -440}, {-30, -30}));
    rim.sprite = Disc();
    UiRect& disc = rim.Rect();
    auto& button = disc.Add<UiButton>();
    UiFactory::Tap(button);
    Listen(button.Clicked(), [this] { Tap(); });
    disc.Add<PressScale>();

    Picture(disc, "Wood", Disc(), UiTheme::Wood, UiArea::Inset(7));
    UiRect& mask = UiFactory::Rect(disc, "Mask", UiArea::Inset(18));
    mask.Add<UiMask>().shape = Disc();
    return mask;
}

void Minimap::BuildLoupe(UiRect& root) {
    const UiButton& loupe = Button(root, "Loupe",
                                   {.sprite = Theme().roundYellow,
                                    .onClick = [this] { ToggleZoom(); },
                                    .area = UiArea::At(Anchor::TopRight, {-470, -450}, {-370, -350})});
    Icon(loupe.Rect(), UiIcons::Get(UiIcon::Loupe), Colors::White, {.position = {0, 3}, .size = 62});
}

void Minimap::WatchZones() {
    const Handle<WorldManager> world = WorldManager::Instance();
    if (!world) return;
    // A further change pushes the deadline back, so a burst gives one retake: after changes at
    // 10.0 and 10.5 seconds it is due past 11.3.
    const auto onZonesChanged = [this](ZoneId) { _dirtyAt = Time::Now() + ZoneSettleSeconds; };
    Listen(world->ZoneLoaded, onZonesChanged);
    Listen(world->ZoneUnloaded, onZonesChanged);
}

void Minimap::Tap() const {
    if (Tapped) Tapped();
}

Vec2 Minimap::Normalized(Vec3 world) const {
    // The photograph's centre is 0.5; a point 15 metres east of it is at 15 / 60 + 0.5 = 0.75.
    return (XZ(world) - _center) / WorldSize + 0.5f;
}

void Minimap::LateUpdate() {
    if (!_content) return;
    const Handle<PlayerVitals> chef = PlayerVitals::Instance();
    const Vec3 focus = chef ? chef->Position() : Vec3(0);
    if (chef && NeedsRetake(focus)) {
        // Cleared before the photograph starts, so a zone change during it sets a new deadline.
        _dirtyAt.reset();
        _snapshot = Run(TakePhoto());
    }

    ShowMonsters(focus);
    if (chef) CenterOn(focus);
    ShowBossTimers(focus);
    // Runs last, because new dots and timers are added above the chef's marker.
    MapMarkers::KeepOnTop(*_player);
}

// A zone that runs alone keeps its first photograph. In the world, a walk of 18 metres from the
// centre starts a retake at once; 13 metres, or 5 with the deadline passed, waits until the
// nearest border is at least 9 metres away.
bool Minimap::NeedsRetake(Vec3 chef) const {
    if (!WorldMode::Active() || _snapshot) return false;
    const float walked = Distance(XZ(chef), _center);
    if (walked > UrgentRetakeDistance) return true;
    const bool stale = walked > RetakeDistance || (_dirtyAt && Time::Now() > *_dirtyAt);
    return stale && WorldManager::DistanceToNearestBorder(chef) >= QuietBorderDistance;
}

Routine Minimap::TakePhoto() {
    const Vec2 center = NextPhotoCenter();
    co_await NextFrame();

    FrameProbe::Tag("photo de la minimap");
    const bool inWorld = WorldMode::Active();
    const int side = inWorld ? WorldTextureSize : LoneZoneTextureSize;
    // The target is made once, so its size follows the mode at the first photograph, and later
    // ones overwrite it.
    if (!_map->texture) _map->texture = Texture::CreateTarget("Minimap", {side, side});
    GroundPhoto::Take(*_map->texture, center, !inWorld);
    // Changes after the photograph is taken, since the marks are placed by it and must match the
    // picture shown.
    _center = center;
    _map->color = Colors::White;
}

void Minimap::ShowMonsters(Vec3 focus) {
    _dots.Begin();
    for (const Handle<EnemyBrain>& monster : EnemyBrain::AliveEnemies()) {
        const Vec3 position = monster->Position();
        if (monster->definition && SquaredLength(XZ(position - focus)) <= Square(VisibleRadius)) {
            _dots.Add(monster->definition->rank, Normalized(position));
        }
    }
    _dots.End();
}

void Minimap::CenterOn(Vec3 chef) {
    const Vec2 anchor = Normalized(chef);
    MapMarkers::Place(*_player, anchor);
    // Puts the chef's point in the middle: with zoom 2 and anchor 0.75 the content spans -1 to 1,
    // and -1 + 0.75 * 2 = 0.5.
    const Vec2 southWest = Anchor::Center - anchor * _zoom;
    _content->SetAnchors(southWest, southWest + _zoom);
}

void Minimap::ShowBossTimers(Vec3 focus) {
    // In metres from the chef: 9 at zoom 2. A boss 36 metres away is then drawn 9 metres out in
    // the same direction, and one beyond BossTimerRange gets no timer.
    const float reach = WorldSize / _zoom / 2 * BossTimerReach;
    _activeTimers = 0;
    for (const Handle<Spawner>& spawner : Spawner::All()) {
        const std::optional<double> seconds = SecondsUntilBoss(*spawner);
        if (!seconds) continue;
        Vec3 offset = WithY(spawner->Position() - focus, 0);
        const float distance = Length(offset);
        if (distance > BossTimerRange) continue;
        if (distance > reach) offset *= reach / distance;

        const BossTimer& timer = NextBossTimer();
        timer.rect->Object().SetActive(true);
        MapMarkers::Place(*timer.rect, Normalized(focus + offset));
        timer.label->text = NumberFormat::Countdown(*seconds);
    }
    for (std::size_t i = _activeTimers; i < _bossTimers.size(); ++i)
        _bossTimers[i].rect->Object().SetActive(false);
}

// Use the reference before the next call, which may grow the list and move its items.
Minimap::BossTimer& Minimap::NextBossTimer() {
    if (_activeTimers == _bossTimers.size()) {
        UiRect& rect = Box(*_markers, "BossTimer", {.size = {120, 96}});
        Icon(rect, Theme().crown, Color::Grey(0.75f, 0.9f),
             {.anchor = Anchor::Top, .position = {0, -24}, .size = 48});
        UiText& label =
            Label(rect, "", {.size = 30, .alignment = TextAlign::Bottom, .color = UiTheme::Mustard});
        label.style.wraps = false;
        _bossTimers.push_back({rect, label});
    }
    return _bossTimers[_activeTimers++];
}

}  // namespace pelmora
