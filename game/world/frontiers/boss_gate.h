#pragma once

#include <string>
#include <vector>

#include "core/zones/zone_id.h"
#include "engine/scene/scene_object.h"

namespace pelmora {

class Collider;
class NavigationLink;

/// The gate on a link between two islands: its leaves block the way, under a padlock, until the frontier
/// opens. Its forward points from island `a` to island `b`. Any of its parts may be missing.
class BossGate final : public Component {
public:
    static auto Authored() {
        return std::tuple{
            &BossGate::leftPivot,  &BossGate::rightPivot, &BossGate::padlock, &BossGate::leafColliders,
            &BossGate::lockedOnly, &BossGate::link,       &BossGate::a,       &BossGate::b,
            &BossGate::openAngle,  &BossGate::openSeconds};
    }

    Handle<SceneObject> leftPivot;
    Handle<SceneObject> rightPivot;
    Handle<SceneObject> padlock;                  ///< Its pose when the gate is created is its home.
    std::vector<Handle<Collider>> leafColliders;  ///< On only while the gate is closed.
    Handle<SceneObject> lockedOnly;               ///< Shown only while the gate is closed.
    Handle<NavigationLink> link;
    ZoneId a = ZoneId::Potager;
    ZoneId b = ZoneId::Potager;
    float openAngle = 105;  ///< Degrees that each leaf swings.
    float openSeconds = 1.6f;

    /// True from the first moment of an opening.
    bool IsOpen() const { return _isOpen; }
    bool IsLocked() const { return !_isOpen; }
    bool IsAnimating() const { return static_cast<bool>(_opening); }
    float Openness() const { return _openness; }  ///< 0 to 1.

    /// Poses the gate. Above 1, the leaves swing past `openAngle`.
    void Set(float openness);
    void Snap(bool open);

    /// Only opening can be animated: the padlock drops, then the leaves swing.
    void SetOpen(bool open, bool animate);

    /// Leaves nothing to see but the padlock, and nothing to bump into but the leaves.
    void UseVeilStyle();

    /// Puts the ends of the navigation link on the walkable ground on either side.
    void Relink();
    std::string LinkReport() const;

    /// From 0 to 1, with a slight overshoot.
    static float EaseOutBack(float u);

private:
    void OnCreate() override;

    Routine Open();
    Routine DropPadlock();
    Routine SwingLeaves();

    bool _isOpen = false;
    float _openness = 0;
    Vec3 _padlockHomePosition;
    Quat _padlockHomeRotation;
    RoutineHandle _opening;
};

}  // namespace pelmora
