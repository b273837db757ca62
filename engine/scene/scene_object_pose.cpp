/*
 * Works out where an object stands. The local position, rotation and scale are what is stored; the
 * world pose is a cache, filled on the first read by asking the parent for its own. Setters of the
 * local pose mark the cache stale down the tree, and world setters convert into the parent's space
 * and go through them.
 */
#include "engine/scene/scene_object.h"

namespace pelmora {

namespace {

Vec3 DivideOrZero(Vec3 value, Vec3 divisor) {
    for (int axis = 0; axis < 3; ++axis) value[axis] = divisor[axis] == 0 ? 0 : value[axis] / divisor[axis];
    return value;
}

Vec3 SignsOf(Vec3 scale) {
    return {scale.x < 0 ? -1 : 1, scale.y < 0 ? -1 : 1, scale.z < 0 ? -1 : 1};
}

/// The turn as it looks once the axes with a negative sign are mirrored.
Quat Mirrored(Quat turn, Vec3 signs) {
    // Mirroring one axis reverses turns about the other two: signs of -1, 1, 1 keep x and negate y
    // and z. Doing it twice gives the turn back, as SetRotation relies on.
    return {turn.w, turn.x * signs.y * signs.z, turn.y * signs.x * signs.z, turn.z * signs.x * signs.y};
}

}  // namespace

void SceneObject::ComputeWorldPose() const {
    _world = {PoseMatrix(_localPosition, _localRotation, _localScale), _localRotation, SignsOf(_localScale)};
    if (_parent) {
        const WorldPose& above = _parent->World();
        _world = {above.matrix * _world.matrix, above.rotation * Mirrored(_localRotation, above.signs),
                  above.signs * _world.signs};
    }
    _worldIsStale = false;
}

void SceneObject::InvalidateWorldPose() {
    // A stale object's descendants are stale too, so there is nothing more to mark. Components
    // hear of further moves only after the world pose has been read again.
    if (std::exchange(_worldIsStale, true)) return;
    for (const auto& component : _components) {
        if (component->_running && component->_type->watchesMoves) component->OnMoved();
    }
    for (const auto& child : _children) child->InvalidateWorldPose();
}

void SceneObject::SetLocalPosition(Vec3 position) {
    if (std::exchange(_localPosition, position) != position) InvalidateWorldPose();
}

void SceneObject::SetLocalRotation(Quat rotation) {
    // Normalised, so that turns added frame after frame do not drift into a scale.
    if (rotation == _localRotation) return;
    _localRotation = glm::normalize(rotation);
    InvalidateWorldPose();
}

void SceneObject::SetLocalScale(Vec3 scale) {
    if (std::exchange(_localScale, scale) != scale) InvalidateWorldPose();
}

Vec3 SceneObject::WorldScale() const {
    if (!_parent) return _localScale;
    const Mat4& matrix = WorldMatrix();
    return {Dot(Vec3(matrix[0]), Right()), Dot(Vec3(matrix[1]), Up()), Dot(Vec3(matrix[2]), Forward())};
}

void SceneObject::SetPosition(Vec3 position) {
    SetLocalPosition(_parent ? _parent->PointToLocal(position) : position);
}

void SceneObject::SetRotation(Quat rotation) {
    if (_parent) rotation = Mirrored(Inverse(_parent->Rotation()) * rotation, _parent->World().signs);
    SetLocalRotation(rotation);
}

void SceneObject::SetPose(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void SceneObject::LookAt(Vec3 target, Vec3 up) {
    if (Distance(Position(), target) > NegligibleLength) SetRotation(LookRotation(target - Position(), up));
}

// Undoes the ancestors first, then position, turn and scale. With position 10, scale 2 and no turn
// or parent, 14 becomes (14 - 10) / 2 = 2.
Vec3 SceneObject::PointToLocal(Vec3 world) const {
    const Vec3 inParent = _parent ? _parent->PointToLocal(world) : world;
    return DivideOrZero(Inverse(_localRotation) * (inParent - _localPosition), _localScale);
}

void SceneObject::Reattach(Scene& scene, SceneObject* parent, KeepPose keep) {
    if (!IsAlive(Id())) return;
    if (parent && !IsAlive(parent->Id())) detail::ThrowDeadHandle();
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();

    std::unique_ptr<SceneObject> self = Detach();
    // Set between Detach and push_back, since Siblings follows it to the old list and then to the
    // new.
    _parent = parent;
    if (_scene != &scene) ForEachInTree([&](SceneObject& object) { object._scene = &scene; });
    Siblings().push_back(std::move(self));
    InvalidateWorldPose();

    if (keep == KeepPose::World) {
        SetPose(position, rotation);
        // At scale 1, WorldScale gives what the new parents contribute. An object of world scale 6
        // under a parent of scale 2 ends with 3.
        SetLocalScale(1);
        SetLocalScale(DivideOrZero(scale, WorldScale()));
    }
    RefreshActivity();
}

}  // namespace pelmora
