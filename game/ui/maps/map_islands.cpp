/*
 * Builds three layers over the map's square, paths, then veils, then labels, and keeps their look
 * in step with the session's progress. The order lets a veil cover the paths while names and icons
 * stay above it. Build fills one veil record per zone, in two steps, before Refresh or SetZoom may
 * use it. Refresh moves the veils' alpha, and that same alpha answers IsVeiled, so whatever
 * depends on it follows the fade.
 */
#include "game/ui/maps/map_islands.h"

#include <fmt/core.h>

#include "engine/runtime/time.h"
#include "game/play/session/game_session.h"
#include "game/ui/maps/map_markers.h"
#include "game/ui/maps/map_square.h"
#include "game/ui/maps/terrain_picture.h"
#include "game/ui/toolkit/ui_factory.h"
#include "game/ui/toolkit/ui_icons.h"
#include "game/world/zone_space.h"

namespace pelmora {

using namespace UiFactory;
using MapSquare::AnchorOf;

namespace {

constexpr int PathSteps = 8;
constexpr float GateClearance = 5;  // metres
constexpr Color PathColor{1, 0.95f, 0.78f, 0.95f};

constexpr int FogPixels = 192;
constexpr float VeilSide = 537.3333f;
constexpr float VeilFadePerSecond = 1.6f;

Vec2 CenterOf(ZoneId zone) {
    return AnchorOf(WorldLayout::Origin(zone));
}

SceneObject& AddStateIcon(UiRect& layer, ZoneId zone, UiIcon icon, float size) {
    UiImage& image = Icon(layer, UiIcons::Get(icon), UiTheme::Mustard,
                          {.anchor = CenterOf(zone), .position = {0, -34}, .size = size});
    image.AddOutline(UiTheme::Ink.WithAlpha(0.9f));
    return image.Object();
}

}  // namespace

void MapIslands::Build(UiRect& square) {
    UiRect& paths = UiFactory::Rect(square, "Chemins");
    for (const WorldLink& link : WorldMapData::Links()) BuildPath(paths, link);

    const Ref<Texture> fog = TerrainPicture::MakeFog(FogPixels);
    UiRect& veils = UiFactory::Rect(square, "Voiles");
    UiRect& labels = UiFactory::Rect(square, "Etiquettes");
    for (const ZoneId zone : WorldLayout::All) {
        BuildVeil(veils, zone, fog);
        BuildLabel(labels, zone);
    }
}

void MapIslands::BuildPath(UiRect& layer, const WorldLink& link) {
    const GroundPoint from = WorldLayout::Origin(link.A);
    const GroundPoint to = WorldLayout::Origin(link.B);
    // Midpoint of the two zones' anchors, in world metres. With origins at x 0 and 80 and anchors
    // at +30 and -30, the gate is at (0 + 30 + 80 - 30) / 2 = 40.
    const GroundPoint gate = (from + link.AnchorOn(link.A) + to + link.AnchorOn(link.B)) / 2;
    // Runs from 1 to 7, so no dot falls on either origin.
    for (int step = 1; step < PathSteps; ++step) {
        const GroundPoint point = from + (to - from) * static_cast<float>(step) / PathSteps;
        // Leaves room for the pin: in the example above, step 4 lands on x 40 and is dropped.
        if (std::abs(point.x - gate.x) < GateClearance && std::abs(point.z - gate.z) < GateClearance)
            continue;
        MapMarkers::Place(MapMarkers::Create(layer, "Point", {Disc(), PathColor, 16}, 0.55f).Rect(),
                          AnchorOf(point));
    }

    UiImage& pin = MapMarkers::Create(layer, fmt::format("Porte {}-{}", NameOf(link.A), NameOf(link.B)),
                                      {Disc(), UiTheme::Tomato, 40}, 0.9f);
    MapMarkers::Place(pin.Rect(), AnchorOf(gate));
    _pins.push_back({link.A, link.B, pin});
}

void MapIslands::BuildVeil(UiRect& layer, ZoneId zone, const Ref<Texture>& fog) {
    UiImage& image = Picture(layer, fmt::format("Voile {}", NameOf(zone)), nullptr, Colors::White,
                             UiSquare{.anchor = CenterOf(zone), .size = VeilSide});
    image.texture = fog;
    // The veils share one texture, and quarter turns by index vary its look. Index 5 gives 90
    // degrees.
    image.Rect().SetAngle(IndexOf(zone) % 4 * 90.0f);
    _veils[IndexOf(zone)].image = image;
}

void MapIslands::BuildLabel(UiRect& layer, ZoneId zone) {
    UiRect& pill = Chip(layer, fmt::format("Etiquette {}", NameOf(zone)),
                        UiBox{.anchor = CenterOf(zone), .position = {0, 74}, .size = {262, 76}})
                       .Rect();
    UiText& name = Label(pill, ZoneSpace::ShortName(zone), {.size = 50, .color = UiTheme::Cream});
    name.Rect().SetOffsets({8, 6}, {0, 0});

    Veil& veil = _veils[IndexOf(zone)];
    veil.pill = pill.Object();
    // The icons hang on the layer, not on the pill, so they are shown and scaled on their own.
    veil.lock = AddStateIcon(layer, zone, UiIcon::Lock, 78);
    veil.crown = AddStateIcon(layer, zone, UiIcon::Crown, 70);
}

void MapIslands::Refresh(bool snap) {
    const Handle<GameSession> session = GameSession::Instance();
    for (const ZoneId zone : WorldLayout::All) {
        // With no session nothing is locked: the veils go, no crown shows and the gates keep the
        // closed colour.
        const bool locked = session && !session->Zones().IsUnlocked(zone);
        const float target = locked ? 1 : 0;
        Veil& veil = _veils[IndexOf(zone)];
        // A full fade takes 1 / 1.6 = 0.625 seconds, and IsVeiled turns false halfway through.
        // Veils start at alpha 1, so without `snap` even a zone that was open from the start fades
        // in.
        veil.alpha =
            snap ? target : MoveTowards(veil.alpha, target, VeilFadePerSecond * Time::UnscaledDelta());
        veil.image->color.a = veil.alpha;
        veil.image->SetEnabled(veil.alpha > 0.01f);
        veil.lock->SetActive(locked);
        veil.crown->SetActive(!locked && session && session->Zones().IsBossDefeated(zone));
    }
    for (const Pin& pin : _pins) {
        const bool open = session && session->Zones().IsFrontierOpen(pin.a, pin.b);
        pin.image->color = open ? UiTheme::Basil : UiTheme::Tomato;
    }
}

void MapIslands::SetZoom(float zoom) {
    // The square's own scale multiplies this: at zoom 2.25 the parts shrink to 0.67 and appear 1.5
    // times as large. The zoom must be above zero.
    const float scale = 1 / std::sqrt(zoom);
    for (const Veil& veil : _veils) {
        for (const Handle<SceneObject>& part : {veil.pill, veil.lock, veil.crown}) part->SetLocalScale(scale);
    }
}

}  // namespace pelmora
