/*
 * Builds a gate and a veil on each link between islands, then compares them with the session's
 * progress whenever that changes. `OnProgressChanged` updates border decor, ground blends,
 * gameplay and gates in turn. Between `BeginReveal` and `EndReveal`, `Update` sets nearby gates
 * aside instead of opening them; `EndReveal` then hands them to the `Reveal` routine, which takes
 * the camera to the nearest ones. `_shown` lists the islands at both ends of those gates, and is
 * filled before the routine starts so that they have time to load.
 */
#include "game/world/frontiers/frontier_control.h"

#include "core/zones/zone_progress.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/runtime/log.h"
#include "engine/runtime/time.h"
#include "game/play/camera_follow.h"
#include "game/play/session/game_session.h"
#include "game/world/decor/border_decor.h"
#include "game/world/decor/border_veil.h"
#include "game/world/frontiers/boss_gate.h"
#include "game/world/frontiers/link_span.h"
#include "game/world/streaming/zone_activity.h"
#include "game/world/world_manager.h"

namespace pelmora {

namespace {

/// A frontier further than this from the chef changes at once.
constexpr float AnimateWithin = 70;

constexpr Vec3 GateFocusLift{0, 1.5f, 0};

// Game seconds.
constexpr float RevealDelay = 1;
constexpr float CameraTravel = 1;
// Longer than a gate's default opening, which takes 0.45 s for the padlock and 1.6 s for the
// leaves.
constexpr float OpeningWatched = 2.6f;
/// At most this long, the camera waits for the island behind a gate before it goes to look.
constexpr float MostWaitForSight = 10;

constexpr Vec3 WarmingCameraLift{0, 15, 0};
constexpr Int2 WarmingPictureSize{64, 64};

bool IsFrontierOpen(ZoneId a, ZoneId b) {
    return GameSession::Instance()->Zones().IsFrontierOpen(a, b);
}

/// True if any side of the zone opened or closed.
bool MatchBorderDecor(const ZoneRoot& root) {
    BorderDecor* decor = root.Object().Find<BorderDecor>();
    if (!decor) return false;
    bool changed = false;
    // `|=` and not `||`, so that a side that changed does not keep the next ones from being set.
    for (const WorldLink& link : WorldLayout::LinksOf(root.zone))
        changed |= decor->SetOpen(WorldLayout::SideOf(root.zone, link), IsFrontierOpen(link.A, link.B));
    return changed;
}

FrontierControl::GateEnds EndsOf(const BossGate& gate) {
    return {gate.a, gate.b};
}

float DistanceToChef(const Handle<BossGate>& gate) {
    return Distance(gate->Position(), WorldManager::ChefPosition());
}

Camera& AddWarmingCamera(SceneObject& parent, Vec3 subject) {
    SceneObject& object = parent.CreateChild("PreChauffage");
    object.SetPose(subject + WarmingCameraLift, Euler(90, 0, 0));
    Camera& camera = object.Add<Camera>();
    // Off, so that it draws only when `WarmGates` asks it to.
    camera.SetEnabled(false);
    camera.orthographic = true;
    camera.halfHeight = 9;
    camera.clearMode = ClearMode::Color;
    camera.nearPlane = 0.1f;
    camera.farPlane = 40;
    camera.postEffects = false;
    return camera;
}

}  // namespace

void FrontierControl::BuildGates() {
    // Without a template there are no veils either, and `_frontiers` stays empty.
    if (!_world.gateTemplate) return Log::Warning("[Monde] pas de prefab de porte.");
    for (const WorldLink& link : WorldLayout::Links()) {
        const LinkSpan span(link);
        const std::string zones = fmt::format("{}-{}", NameOf(link.A), NameOf(link.B));
        const bool open = IsFrontierOpen(link.A, link.B);

        SceneObject& object = _world.gateTemplate->Clone(span.center, span.rotation, &_world.Object());
        object.SetName("Porte " + zones);
        const Handle<BossGate> gate = object.Get<BossGate>();
        gate->a = link.A;
        gate->b = link.B;
        gate->Snap(open);
        gate->UseVeilStyle();

        BorderVeil& veil = BorderVeil::Create(_world.Object(), span.center, span.rotation, "Voile " + zones);
        veil.SetOpen(open, false);
        _frontiers.push_back({.gate = gate, .veil = veil});
    }
}

Routine FrontierControl::WarmGates() {
    if (_frontiers.empty()) co_return;
    // One gate is enough, as they are all clones of one template.
    const Handle<Camera> camera = AddWarmingCamera(_world.Object(), _frontiers.front().gate->Position());
    co_await NextFrame();
    camera->RenderTo(*Texture::CreateTarget("PreChauffage", WarmingPictureSize));
    camera->Object().Destroy();
}

void FrontierControl::ApplyBorders() {
    if (!GameSession::Instance()) return;
    for (const ZoneId zone : WorldLayout::All) {
        if (!_world.IsLoaded(zone)) continue;
        ZoneRoot& root = *_world.GetRoot(zone);
        // The decor is matched first, so it is brought up to date even when `navPending` keeps a
        // new rebuild from being asked for.
        if (MatchBorderDecor(root) && !root.navPending) _world.Activity().RequestNavRebuild(root);
    }
}

void FrontierControl::OnProgressChanged() {
    ApplyBorders();
    _blends.Refresh();
    for (const Handle<ZoneRoot>& root : _world.ReadyRoots()) _world.Activity().UpdateGameplay(*root);
    // Nothing says which frontier changed, so each is compared again; a gate at rest in the right
    // state returns at once from `SetOpen`.
    for (const Frontier& frontier : _frontiers) Update(frontier);
}

void FrontierControl::Update(const Frontier& frontier) {
    BossGate& gate = *frontier.gate;
    const bool open = IsFrontierOpen(gate.a, gate.b);
    const bool isNear = DistanceToChef(gate) < AnimateWithin;
    frontier.veil->SetOpen(open, isNear);
    // Held back only if near and still shut: a far gate changes at once, and the veil has already
    // followed in either case.
    if (_toReveal && open && isNear && !gate.IsOpen()) {
        _toReveal->emplace_back(gate);
    } else {
        gate.SetOpen(open, isNear);
    }
}

void FrontierControl::EndReveal() {
    auto gates = std::exchange(_toReveal, std::nullopt);
    if (!gates || gates->empty()) return;
    // The islands come in while the chef still savours his boss.
    for (const Handle<BossGate>& gate : *gates) Show(EndsOf(*gate));
    _world.Run(Reveal(std::move(*gates)));
}

Routine FrontierControl::Reveal(std::vector<Handle<BossGate>> gates) {
    co_await GameSeconds(RevealDelay);
    // A gate may have gone during the wait, and the sort reads each one's position.
    std::erase_if(gates, [](const Handle<BossGate>& gate) { return !gate; });
    // Of five gates, the nearest three are visited in turn and the other two open together after
    // the last visit.
    std::ranges::stable_sort(gates, {}, DistanceToChef);
    // Those that the camera will not visit need not be there.
    std::vector<GateEnds> watched;
    for (std::size_t place = 0; place < gates.size(); ++place) {
        const GateEnds ends = EndsOf(*gates[place]);
        if (place < MaxRevealedGates) {
            watched.push_back(ends);
        } else {
            StopShowing(ends);
        }
    }
    for (std::size_t place = 0; place < gates.size(); ++place) {
        // Passed over, not erased, so that `place` means the same gate as in the loop above.
        if (!gates[place]) continue;
        if (place < MaxRevealedGates) {
            co_await RevealGate(gates[place]);
        } else {
            gates[place]->SetOpen(true, true);
        }
    }
    CameraFollow::ReleaseFocus();
    // Nothing that the camera looked at goes while it is still on its way back.
    co_await GameSeconds(CameraTravel);
    for (const GateEnds& ends : watched) StopShowing(ends);
}

Routine FrontierControl::RevealGate(Handle<BossGate> gate) {
    // The gate can go during any wait, so it is tested before `IsInSight` reads it. After 10 s the
    // camera goes anyway.
    for (float waited = 0; gate && !IsInSight(*gate) && waited < MostWaitForSight; waited += Time::Delta())
        co_await NextFrame();
    if (!gate) co_return;
    CameraFollow::Focus(gate->Position() + GateFocusLift, CameraTravel + OpeningWatched);
    co_await GameSeconds(CameraTravel);
    if (gate) gate->SetOpen(true, true);
    co_await GameSeconds(OpeningWatched);
}

void FrontierControl::Show(const GateEnds& ends) {
    _shown.insert(_shown.end(), ends.begin(), ends.end());
}

void FrontierControl::StopShowing(const GateEnds& ends) {
    for (const ZoneId zone : ends) {
        // Takes out one entry, not all: an island with two gates to show is listed twice, and
        // stays until the second is done.
        if (const auto found = std::ranges::find(_shown, zone); found != _shown.end()) _shown.erase(found);
    }
}

bool FrontierControl::IsInSight(const BossGate& gate) const {
    return std::ranges::all_of(EndsOf(gate), [this](ZoneId zone) {
        // `IsReady` comes first because the root is used without a test.
        return _world.IsReady(zone) && _world.GetRoot(zone)->simulated;
    });
}

void FrontierControl::RelinkGatesOf(ZoneId zone) {
    for (const Frontier& frontier : _frontiers) {
        if (frontier.gate->a == zone || frontier.gate->b == zone) frontier.gate->Relink();
    }
}

}  // namespace pelmora
