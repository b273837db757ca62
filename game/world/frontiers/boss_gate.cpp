/*
 * Poses a two-leaved gate from one number, its openness, and animates it when the gate opens.
 * `Set` turns the leaves and switches the colliders, the padlock and the locked-only object to
 * match. `Snap` jumps to either end, while `SetOpen` chooses between that jump and the `Open`
 * routine, which drops the padlock and then swings the leaves through `Set`. `_isOpen` tells where
 * the gate is heading, `_openness` how far it has got.
 */
#include "game/world/frontiers/boss_gate.h"

#include <fmt/core.h>

#include "engine/navigation/navigation.h"
#include "engine/navigation/navigation_link.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/runtime/time.h"

namespace pelmora {

namespace {

constexpr float ClosedBelow = 0.02f;  ///< Openness.

constexpr float DropSeconds = 0.45f;
constexpr float DropAcceleration = 18;
constexpr float DropSpin = 240;  ///< Degrees a second.

constexpr Vec3 LinkStart{0, 0, -3};
constexpr Vec3 LinkEnd{0, 0, 3};
constexpr float LinkSearchRadius = 6;
constexpr float OnMeshWithin = 0.6f;

std::string Describe(Vec3 point) {
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", point.x, point.y, point.z);
}

}  // namespace

void BossGate::OnCreate() {
    if (!padlock) return;
    // `Set` puts the padlock back in this pose whenever the gate is closed, so it must be read
    // before anything moves it.
    _padlockHomePosition = padlock->LocalPosition();
    _padlockHomeRotation = padlock->LocalRotation();
}

void BossGate::Set(float openness) {
    _openness = Clamp01(openness);
    if (leftPivot) leftPivot->SetLocalRotation(Yaw(openAngle * openness));
    if (rightPivot) rightPivot->SetLocalRotation(Yaw(-openAngle * openness));

    const bool closed = openness < ClosedBelow;
    for (const Handle<Collider>& leaf : leafColliders) {
        if (leaf) leaf->SetEnabled(closed);
    }
    if (padlock) padlock->SetActive(closed);
    if (padlock && closed) {
        padlock->SetLocalPosition(_padlockHomePosition);
        padlock->SetLocalRotation(_padlockHomeRotation);
    }
    if (lockedOnly) lockedOnly->SetActive(closed);
}

void BossGate::Snap(bool open) {
    // An opening left running would move the gate again on a later frame.
    StopRoutine(std::exchange(_opening, nullptr));
    Set(open ? 1 : 0);
    _isOpen = open;
}

void BossGate::SetOpen(bool open, bool animate) {
    if (open == _isOpen && !IsAnimating()) return;
    if (!animate || !IsRunning() || !open) return Snap(open);
    StopRoutine(_opening);
    // True before the animation starts, so `IsLocked` is already false while the padlock falls and
    // the leaves still block the way.
    _isOpen = true;
    _opening = Run(Open());
}

Routine BossGate::Open() {
    co_await DropPadlock();
    co_await SwingLeaves();
    // With `openSeconds` at 0 the swing loop never runs, and this line alone opens the gate.
    Set(1);
}

Routine BossGate::DropPadlock() {
    float speed = 0;
    // Over 0.45 s the padlock falls by about 1.8 and turns by about 108 degrees.
    for (float elapsed = 0; elapsed < DropSeconds;) {
        const float delta = Time::Delta();
        elapsed += delta;
        speed += DropAcceleration * delta;
        if (padlock) {
            padlock->SetLocalPosition(padlock->LocalPosition() + Axis::Down * (speed * delta));
            padlock->SetLocalRotation(padlock->LocalRotation() * AngleAxis(DropSpin * delta, Axis::Forward));
        }
        co_await NextFrame();
    }
    if (padlock) padlock->SetActive(false);
}

Routine BossGate::SwingLeaves() {
    for (float elapsed = 0; elapsed < openSeconds;) {
        elapsed += Time::Delta();
        Set(EaseOutBack(std::min(1.0f, elapsed / openSeconds)));
        co_await NextFrame();
    }
}

float BossGate::EaseOutBack(float u) {
    const float v = u - 1;
    // Starts at 0 (1 - 2.2 + 1.2) and ends at 1. The peak, about 1.05 near u = 0.64, takes a leaf
    // set to 105 degrees to about 110.5 before it settles.
    return 1 + 2.2f * v * v * v + 1.2f * v * v;
}

void BossGate::UseVeilStyle() {
    // Inactive parts are included, since those that `Set` has hidden come back when the gate
    // closes.
    for (const Handle<Renderer>& renderer : Object().GetAllInChildren<Renderer>(Inactive::Include)) {
        if (!padlock || !renderer->Object().IsInside(*padlock)) renderer->SetEnabled(false);
    }
    for (const Handle<Collider>& collider : Object().GetAllInChildren<Collider>(Inactive::Include)) {
        if (std::ranges::find(leafColliders, collider) == leafColliders.end()) collider->SetEnabled(false);
    }
}

void BossGate::Relink() {
    if (!link) return;
    // The search starts from fixed points on either side of the gate, not from the link's present
    // ends, so repeated calls do not drift.
    const auto start = Navigation::NearestPoint(Object().PointToWorld(LinkStart), LinkSearchRadius);
    const auto end = Navigation::NearestPoint(Object().PointToWorld(LinkEnd), LinkSearchRadius);
    if (end) link->end = Object().PointToLocal(*end);
    if (!start) return;
    link->start = Object().PointToLocal(*start);
    link->Refresh();
}

std::string BossGate::LinkReport() const {
    if (!link) return "pas de lien";
    const Vec3 start = Object().PointToWorld(link->start);
    const Vec3 end = Object().PointToWorld(link->end);
    return fmt::format("{} -> {} sur le NavMesh : {} / {}", Describe(start), Describe(end),
                       Navigation::NearestPoint(start, OnMeshWithin).has_value(),
                       Navigation::NearestPoint(end, OnMeshWithin).has_value());
}

}  // namespace pelmora
