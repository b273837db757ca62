/*
 * Draws the chef, the bosses and the living monsters on the world map's square by turning world
 * positions into fractions of it. Build must come first, since it sets the square, the dot layer
 * and the chef's marker that the other methods use. Refresh then places them anew from the living
 * objects, and asks MapIslands which zones are veiled so that monsters and bosses there stay
 * hidden. Spawner markers last from one refresh to the next, while the dots are refilled from a
 * pool.
 */
#include "game/ui/maps/map_actors.h"

#include "engine/runtime/time.h"
#include "engine/scene/scene.h"
#include "game/play/chef/player_vitals.h"
#include "game/play/monsters/enemy_brain.h"
#include "game/play/monsters/spawner.h"
#include "game/ui/maps/map_islands.h"
#include "game/ui/maps/map_square.h"
#include "game/ui/toolkit/ui_factory.h"
#include "game/world/launch/world_mode.h"
#include "game/world/zone_space.h"

namespace pelmora {

using namespace UiFactory;
using MapSquare::AnchorOf;

namespace {

constexpr float PulseAmount = 0.12f;
constexpr float PulseRadiansPerSecond = 5;

/// Where it stands in the world: a zone that runs alone lies round the origin instead of at its place.
GroundPoint Global(const Component& component) {
    Vec3 position = component.Position();
    if (!WorldMode::Active()) {
        if (const std::optional<ZoneId> zone = ZoneSpace::ZoneOf(component))
            position += ZoneSpace::GridOrigin(*zone);
    }
    return {position.x, position.z};
}

std::optional<ZoneId> UnveiledZoneAt(const MapIslands& islands, GroundPoint point) {
    const std::optional<ZoneId> zone = WorldLayout::ZoneAt(point.x, point.z);
    return zone && !islands.IsVeiled(*zone) ? zone : std::nullopt;
}

// The spawner's definition must be set; AddSpawners checks it first.
MarkerStyle SpecialStyle(const Spawner& spawner) {
    const EnemyRank rank = spawner.definition->rank;
    if (rank == EnemyRank::Boss) return {Theme().crown, UiTheme::Mustard, 56};
    if (rank != EnemyRank::Elite) return {Disc(), Colors::White, 24};
    if (spawner.persistKey == RespawnKey::Elite) return {Theme().skull, UiTheme::Cream, 44};
    return {Theme().star, UiTheme::Plum, 44};
}

/// The marker of an elite or a boss follows the monster while it lives.
const Component& MarkedBy(const Spawner& spawner) {
    if (spawner.definition->rank == EnemyRank::Normal) return spawner;
    const auto& monsters = EnemyBrain::AliveEnemies();
    // Searches from the back, so of several living monsters with this definition the last in the
    // list is followed. With none alive, the marker goes back to the spawner.
    const auto last = std::find_if(
        monsters.rbegin(), monsters.rend(),
        [&](const Handle<EnemyBrain>& monster) { return monster->definition == spawner.definition; });
    if (last == monsters.rend()) return spawner;
    return **last;
}

}  // namespace

void MapActors::Build(UiRect& square) {
    _square = square;
    _dots = MonsterDots(UiFactory::Rect(square, "Monsters"));
    _chef = MapMarkers::CreateChef(square, 64, 7, UiTheme::Tomato);
    Picture(*_chef, "Halo", Ring(), Colors::White.WithAlpha(0.5f), UiArea::Inset(-14));
    AddSpawners(Scenes::FindAll<Spawner>());
}

void MapActors::AddSpawners(const std::vector<Handle<Spawner>>& spawners) {
    // Zones come and go while the map is closed, when nothing else would clear up after them.
    DropOrphanMarkers();
    for (const Handle<Spawner>& spawner : spawners) {
        const auto marksIt = [&](const Marker& marker) { return marker.spawner == spawner; };
        // Markers are pushed as the loop goes, so a spawner listed twice still gets one marker.
        // One without a definition is passed over, because its rank is read unchecked later.
        if (!spawner || !spawner->definition || std::any_of(_markers.begin(), _markers.end(), marksIt))
            continue;
        UiImage& image =
            MapMarkers::Create(*_square, "Spawner_" + spawner->Object().Name(), SpecialStyle(*spawner), 0.9f);
        image.Object().SetActive(false);
        _markers.push_back({spawner, image.Rect()});
    }
    // New markers are added after the chef's and would cover him.
    MapMarkers::KeepOnTop(*_chef);
}

void MapActors::DropOrphanMarkers() {
    // The images go first: once the entries are erased, the handles to them are lost.
    for (const Marker& marker : _markers) {
        if (!marker.spawner) marker.rect->Object().Destroy();
    }
    std::erase_if(_markers, [](const Marker& marker) { return !marker.spawner; });
}

void MapActors::Refresh(const MapIslands& islands, float zoom) {
    const Handle<PlayerVitals> chef = PlayerVitals::Instance();
    // With no chef, or with him on a veiled island or outside the zones, no boss marker shows.
    RefreshMarkers(chef ? UnveiledZoneAt(islands, Global(*chef)) : std::nullopt);
    RefreshDots(islands, zoom);
    if (!chef) return;
    MapMarkers::Place(*_chef, AnchorOf(Global(*chef)));
    _chef->Object().SetLocalScale(1 + PulseAmount * std::sin(PulseRadiansPerSecond * Time::Unscaled()));
}

void MapActors::RefreshMarkers(std::optional<ZoneId> shownZone) {
    // Spawners may have gone since the last refresh, and the loop dereferences them.
    DropOrphanMarkers();
    for (const auto& [spawner, rect] : _markers) {
        const GroundPoint point = Global(MarkedBy(*spawner));
        MapMarkers::Place(*rect, AnchorOf(point));
        rect->Object().SetActive(spawner->definition->rank == EnemyRank::Boss && shownZone &&
                                 WorldLayout::ZoneAt(point.x, point.z) == shownZone);
    }
}

void MapActors::RefreshDots(const MapIslands& islands, float zoom) {
    // Cancels part of the map's zoom: 0.8 at zoom 1 and about 0.43 at 3.5, so a dot on the zoomed
    // square grows to about 1.5 times its base size rather than 2.8. The floor of 0.5 takes over
    // above zoom 4.
    const float scale = 0.8f * std::max(0.5f, 1 / std::sqrt(zoom));
    _dots.Begin();
    for (const Handle<EnemyBrain>& monster : EnemyBrain::AliveEnemies()) {
        const GroundPoint point = Global(*monster);
        if (monster->definition && UnveiledZoneAt(islands, point)) {
            _dots.Add(monster->definition->rank, AnchorOf(point), scale);
        }
    }
    _dots.End();
}

}  // namespace pelmora
