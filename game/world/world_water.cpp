/*
 * Builds the water plane and the bridges once, then checks at intervals whether the chef is still
 * on solid ground. `Build` must come before `BuildBridge`, which hangs its objects under the
 * parent made there. Each check either records his position as the last safe one or adds to the
 * time he has been outside, and a rescue teleports him back to that record. The bridge count and
 * the plane are kept per run, so the static getters need no component.
 */
#include "game/world/world_water.h"

#include "engine/physics/collider.h"
#include "engine/runtime/log.h"
#include "engine/runtime/per_run.h"
#include "engine/runtime/time.h"
#include "game/play/chef/player_vitals.h"
#include "game/world/fixtures/primitive_piece.h"
#include "game/world/frontiers/link_span.h"
#include "game/world/world_manager.h"

namespace pelmora {

namespace {

constexpr float ReachBeyondIslands = 200;
constexpr Color WaterColor{0.12f, 0.5f, 0.64f, 1};
constexpr float WaterSmoothness = 0.85f;

// With a thickness of 0.4, the top lies at -0.17 + 0.2 = 0.03, just above the bridge's own origin.
constexpr float DeckHeight = -0.17f;  ///< Of its middle.
constexpr float DeckOverlap = 1;      ///< Onto each island.
constexpr float DeckShoulder = 0.5f;  ///< Beyond the link's width, on each side.
constexpr Vec2 RailingSection{0.25f, 0.7f};
constexpr Vec2 RailingWallSection{0.5f, 3};

constexpr float LowestSafeHeight = -0.4f;
constexpr float CorridorMargin = 1;
constexpr float RescueLift = 0.1f;

struct Sea {
    int bridgeCount = 0;
    Handle<Renderer> plane;
};

Rect AllIslands() {
    Rect all;
    for (const ZoneId zone : WorldLayout::All) {
        const GroundBounds bounds = WorldLayout::WorldBounds(zone);
        const Rect island{{bounds.minX, bounds.minZ}, {bounds.maxX, bounds.maxZ}};
        // The first island starts the union, so the contents of a default `Rect` never count.
        const bool isFirst = zone == WorldLayout::All.front();
        all = isFirst ? island : Rect{glm::min(all.min, island.min), glm::max(all.max, island.max)};
    }
    return all;
}

/// Something low to see, and an invisible wall that nobody gets over.
void AddRailing(SceneObject& bridge, float x, float length, const Ref<Material>& material) {
    // Railing and wall are each centred at half their own height, so both rise from the bridge's
    // origin, to 0.7 and to 3.
    PrimitivePiece{.name = "Garde-corps",
                   .position = {x, RailingSection.y / 2, 0},
                   .scale = {RailingSection, length},
                   .material = material}
        .AddTo(bridge);
    bridge.Add<BoxCollider>(Vec3(RailingWallSection, length), Vec3(x, RailingWallSection.y / 2, 0));
}

// Place alone is not enough: at a height of -0.6, a chef within an island's outline has sunk below
// its ground, and that point must not be recorded as safe.
bool IsOnSolidGround(Vec3 point) {
    return point.y > LowestSafeHeight && (WorldLayout::IslandAt(point.x, point.z) ||
                                          WorldLayout::OnLinkCorridor(point.x, point.z, CorridorMargin));
}

}  // namespace

int WorldWater::BridgeCount() {
    return PerRun<Sea>().bridgeCount;
}

Handle<Renderer> WorldWater::PlaneRenderer() {
    return PerRun<Sea>().plane;
}

void WorldWater::Build(const Ref<Material>& deckMaterial) {
    BuildWater();
    _bridges = Object().CreateChild("Ponts");
    // Starts again from 0 at each build. `BuildBridge` returns a bool, so a link whose islands
    // meet adds nothing.
    int& count = PerRun<Sea>().bridgeCount = 0;
    for (const WorldLink& link : WorldLayout::Links()) count += BuildBridge(link, deckMaterial);
}

void WorldWater::BuildWater() {
    const Rect islands = AllIslands();
    // The quarter turn lays the quad flat. The reach is added at both ends: islands spanning 300
    // by 240 give a plane of 700 by 640.
    const PrimitivePiece plane{.name = "Eau",
                               .shape = Primitives::Quad(),
                               .position = AtHeight(islands.Center(), WaterLevel),
                               .rotation = Euler(90, 0, 0),
                               .scale = {islands.Size() + 2 * ReachBeyondIslands, 1},
                               .material = Material::Lit("EauEntreLesIles", WaterColor, WaterSmoothness),
                               .receivesShadows = false};
    PerRun<Sea>().plane = plane.AddTo(Object());
}

bool WorldWater::BuildBridge(const WorldLink& link, const Ref<Material>& deckMaterial) {
    const LinkSpan span(link);
    if (span.length < LinkSpan::MeetingGap) return false;

    SceneObject& bridge = _bridges->CreateChild(fmt::format("Pont {}-{}", NameOf(link.A), NameOf(link.B)));
    bridge.SetPose(span.center, span.rotation);
    // Sizes are in the bridge's own space, with z along the span. A link 4 wide with a span of 10
    // gets a deck 5 wide and 12 long, and its railings stand at x = -2.5 and 2.5.
    const PrimitivePiece deck{
        .name = "Tablier",
        .position = {0, DeckHeight, 0},
        .scale = {link.Width + 2 * DeckShoulder, DeckThickness, span.length + 2 * DeckOverlap},
        .material = deckMaterial};
    deck.AddTo(bridge);
    bridge.Add<BoxCollider>(deck.scale, deck.position);
    for (const float side : {-1.0f, 1.0f})
        AddRailing(bridge, side * deck.scale.x / 2, deck.scale.z, deckMaterial);
    return true;
}

void WorldWater::Update() {
    if (Time::Now() < _next) return;
    _next = Time::Now() + Tick;
    const Handle<PlayerVitals> chef = PlayerVitals::Instance();
    // A dead chef is left where he is, and the time outside stands still meanwhile.
    if (chef && !chef->Health().IsDead() && WorldManager::Instance()) Watch(chef->Position());
}

void WorldWater::Watch(Vec3 chef) {
    if (IsOnSolidGround(chef)) {
        _safe = chef;
        _outsideFor = 0;
        return;
    }
    _outsideFor += Tick;
    // At 0.25 s a check, the sixth in a row reaches 1.5 and ends the tolerance. At or below the
    // water level there is none, so the first check rescues him. Until a safe point has been
    // recorded there is nowhere to put him, and nothing happens.
    const bool mayBeCrossingAGap = _outsideFor < OutsideLimit && chef.y > WaterLevel;
    if (mayBeCrossingAGap || !_safe) return;

    // Gives him the full time again after the rescue.
    _outsideFor = 0;
    Log::Info("[Monde] le chef est tombé à l'eau : replacé au dernier point sûr");
    WorldManager::Teleport(*_safe + Axis::Up * RescueLift);
}

}  // namespace pelmora
