/*
 * Builds, copies, reorders, switches and takes down the nodes of the object tree. A node is owned
 * by its parent's child list, or by its scene's roots when it has no parent, and Siblings picks
 * between the two. Whether a node is active and live is cached: SetActive, Destroy and the clone
 * calls go through RefreshActivity, which settles the subtree's flags and then lets the affected
 * components react. Destroy only marks, deactivates and queues a node; the stage detaches it
 * later.
 */
#include "engine/scene/scene_object.h"

#include <stdexcept>

#include "engine/scene/scene.h"
#include "engine/scene/stage.h"

namespace pelmora {

SceneObject::SceneObject(std::string name, Scene& scene, SceneObject* parent)
    : _name(std::move(name)), _scene(&scene), _parent(parent) {}

SceneObject::~SceneObject() = default;

// The object is built before it is listed, because Siblings reads its parent and scene to find the
// owning list. It starts neither active nor live, and stays so until its flags are set or
// refreshed.
SceneObject& SceneObject::Spawn(std::string name, Scene& scene, SceneObject* parent) {
    std::unique_ptr<SceneObject> object(new SceneObject(std::move(name), scene, parent));
    List& siblings = object->Siblings();
    return *siblings.emplace_back(std::move(object));
}

SceneObject& SceneObject::Create(std::string name) {
    return Stage::Get().SceneForNewObjects().Create(std::move(name));
}

SceneObject& SceneObject::CreateTemplate(std::string name) {
    return Stage::Get().Templates().Create(std::move(name));
}

SceneObject& SceneObject::CreateChild(std::string name, Vec3 localPosition) {
    SceneObject& child = Spawn(std::move(name), *_scene, this);
    child._localPosition = localPosition;
    // A new child has its own flag on and no components, so its parent's flags are just what
    // RefreshFlags would work out, with nobody to tell.
    child._active = _active;
    child._live = _live;
    return child;
}

SceneObject& SceneObject::Clone() const {
    SceneObject& copy = CopyDormant(nullptr);
    copy.RefreshActivity();
    return copy;
}

SceneObject& SceneObject::Clone(SceneObject& parent) const {
    SceneObject& copy = CopyDormant(&parent);
    copy.RefreshActivity();
    return copy;
}

SceneObject& SceneObject::Clone(Vec3 worldPosition, Quat worldRotation, SceneObject* parent) const {
    SceneObject& copy = CopyDormant(parent);
    // Posed while still dormant, so that components come to life with the object already in place.
    copy.SetPose(worldPosition, worldRotation);
    copy.RefreshActivity();
    return copy;
}

// Checks everything before it makes anything, so a component that cannot be cloned leaves no
// half-made copy behind. Authored data is copied in a second pass, when the map already pairs
// every original with its twin, even one further down the tree. The caller must refresh the
// activity.
SceneObject& SceneObject::CopyDormant(SceneObject* parent) const {
    // IsInside counts the object itself. Without this check the copy would become part of what is
    // being copied, without end.
    if (parent && parent->IsInside(*this))
        throw std::logic_error("\"" + _name + "\" cannot hold its own clone.");
    Walk(Inactive::Include, [](const SceneObject& object) {
        for (const auto& component : object._components) {
            if (!component->_type->create)
                throw std::logic_error(component->TypeName() + " cannot be cloned.");
        }
        return false;
    });
    CloneMap map;
    std::vector<std::pair<const Component*, Component*>> copies;
    SceneObject& copy =
        CopyTree(parent ? *parent->_scene : Stage::Get().SceneForNewObjects(), parent, map, copies);
    for (const auto& [from, to] : copies) {
        if (from->_type->copyAuthored) from->_type->copyAuthored(*from, *to, map);
    }
    return copy;
}

SceneObject& SceneObject::CopyTree(Scene& scene, SceneObject* parent, CloneMap& map,
                                   std::vector<std::pair<const Component*, Component*>>& copies) const {
    SceneObject& copy = Spawn(_name, scene, parent);
    copy._localPosition = _localPosition;
    copy._localRotation = _localRotation;
    copy._localScale = _localScale;
    copy._layer = _layer;
    copy._activeSelf = _activeSelf;
    map.Add(*this, copy);
    for (const auto& component : _components) {
        if (component->_destroyed) continue;
        // Attached without Reconcile, unlike Add, so the twin hears nothing until the whole copy
        // is finished and refreshed.
        Component& twin = copy.Attach(component->_type->create(), *component->_type);
        twin._enabled = component->_enabled;
        map.Add(*component, twin);
        copies.emplace_back(component.get(), &twin);
    }
    for (const auto& child : _children) {
        if (!child->_destroyed) child->CopyTree(scene, &copy, map, copies);
    }
    return copy;
}

Component& SceneObject::Attach(std::unique_ptr<Component> component, const ComponentType& type) {
    component->_object = this;
    component->_type = &type;
    Stage::Get().Register(*component);
    return *_components.emplace_back(std::move(component));
}

void SceneObject::Destroy() {
    // Only the first call queues the object, and the flag is up before RefreshActivity, which
    // reads it to switch the subtree off.
    if (std::exchange(_destroyed, true)) return;
    Stage::Get().RemoveAtEndOfFrame(*this);
    RefreshActivity();
}

void SceneObject::DestroyNow() {
    Destroy();
    Stage::Get().Remove(*this);
}

bool SceneObject::IsDestroyed() const {
    return _destroyed || (_parent && _parent->IsDestroyed());
}

void SceneObject::SetLayer(int layer) {
    // Checked before the cast, which would turn 256 into layer 0.
    if (layer < 0 || layer > 31) throw std::out_of_range("A layer is between 0 and 31.");
    _layer = static_cast<std::uint8_t>(layer);
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(_activeSelf, active) != active) RefreshActivity();
}

// Every flag is settled before the first callback, which may then change the tree as it likes.
void SceneObject::RefreshActivity() {
    Stage::Change change;
    RefreshFlags(change.Affected());
    change.Announce();
}

void SceneObject::RefreshFlags(std::vector<Component*>& affected) {
    const bool active = _activeSelf && !_destroyed && (!_parent || _parent->_active);
    const bool live = active && _scene->IsLoaded();
    // Children depend on this object only through these flags and the scene, so when neither flag
    // moves, nothing below can. Switching an object on under an inactive parent stops here.
    if (active == _active && live == _live) return;
    _active = active;
    // Only a change of life is told: in an unloaded scene an object can become active without
    // adding to this list.
    if (std::exchange(_live, live) != live) {
        for (const auto& component : _components) affected.push_back(component.get());
    }
    for (const auto& child : _children) child->RefreshFlags(affected);
}

std::vector<Handle<SceneObject>> SceneObject::Children() const {
    std::vector<Handle<SceneObject>> children;
    for (const auto& child : _children) {
        if (!child->_destroyed) children.emplace_back(*child);
    }
    return children;
}

bool SceneObject::IsInside(const SceneObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsInside(ancestor));
}

SceneObject::List& SceneObject::Siblings() const {
    return _parent ? _parent->_children : _scene->_roots;
}

// Gives end() for an object no longer in its list, which Detach must not dereference; its callers
// check IsAlive first.
SceneObject::List::iterator SceneObject::PlaceAmongSiblings() const {
    return std::ranges::find(Siblings(), this, &std::unique_ptr<SceneObject>::get);
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
    const auto place = PlaceAmongSiblings();
    std::unique_ptr<SceneObject> self = std::move(*place);
    Siblings().erase(place);
    return self;
}

void SceneObject::SetParent(SceneObject* parent, KeepPose keep) {
    if (parent && parent->IsInside(*this))
        throw std::logic_error("\"" + _name + "\" cannot be its own ancestor.");
    // With the parent it already has, nothing happens, so it keeps its place instead of becoming
    // the last child.
    if (parent != _parent) Reattach(parent ? *parent->_scene : *_scene, parent, keep);
}

void SceneObject::MoveToScene(Scene& scene) {
    Reattach(scene, nullptr, KeepPose::World);
}

void SceneObject::KeepAcrossLoads() {
    MoveToScene(Stage::Get().Persistent());
}

void SceneObject::MoveToFirstSibling() {
    if (!IsAlive(Id())) return;
    const auto place = PlaceAmongSiblings();
    // With A, B, C and this being C, the order becomes C, A, B; the others keep theirs.
    std::rotate(Siblings().begin(), place, place + 1);
}

void SceneObject::MoveToLastSibling() {
    if (!IsAlive(Id())) return;
    const auto place = PlaceAmongSiblings();
    std::rotate(place, place + 1, Siblings().end());
}

Handle<SceneObject> SceneObject::FindChild(std::string_view name) const {
    for (const auto& child : _children) {
        if (!child->_destroyed && child->_name == name) return *child;
    }
    return {};
}

Handle<SceneObject> SceneObject::FindInChildren(std::string_view name, Inactive inactive) const {
    Handle<SceneObject> found;
    Walk(inactive, [&](SceneObject& object) {
        if (object._name == name) found = object;
        return static_cast<bool>(found);
    });
    return found;
}

std::vector<Handle<SceneObject>> SceneObject::Subtree(Inactive inactive) const {
    std::vector<Handle<SceneObject>> objects;
    Walk(inactive, [&](SceneObject& object) { return objects.emplace_back(object), false; });
    return objects;
}

}  // namespace pelmora
