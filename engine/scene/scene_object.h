#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/maths/matrix.h"
#include "engine/scene/component.h"

namespace pelmora {

class Scene;

/// Whether a search looks at inactive objects. It always sees disabled components, and never destroyed ones.
enum class Inactive { Skip, Include };

/// Which pose stays as it is when an object changes parent.
enum class KeepPose { World, Local };

/// A named node of a scene, with a pose, components and ordered children, which it owns.
/// A reference to one is good until the end of the frame; keep a `Handle` for longer.
class SceneObject final : public Tracked {
public:
    /// A top-level object of the scene being built, or else of the main scene.
    static SceneObject& Create(std::string name);

    /// An object that exists only to be cloned: it is in no loaded scene, so its components never run.
    static SceneObject& CreateTemplate(std::string name);

    SceneObject& CreateChild(std::string name, Vec3 localPosition = {});

    /// Deep copies, whose components are created before the call returns.
    SceneObject& Clone() const;                     ///< Top-level, with the same local pose.
    SceneObject& Clone(SceneObject& parent) const;  ///< With the same local pose.
    SceneObject& Clone(Vec3 worldPosition, Quat worldRotation, SceneObject* parent = nullptr) const;

    /// Deactivates the subtree now and removes it at the end of the frame, when its handles die.
    void Destroy();

    /// Also removes it now. Its memory stays until the end of the frame, so a running callback can return.
    void DestroyNow();

    /// True once this or an ancestor has been destroyed.
    bool IsDestroyed() const;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    int Layer() const { return _layer; }
    void SetLayer(int layer);  ///< 0 to 31.

    bool IsActiveSelf() const { return _activeSelf; }
    bool IsActive() const { return _active; }  ///< By its own flag and its ancestors'.
    void SetActive(bool active);

    // The tree

    Scene& OwningScene() const { return *_scene; }
    SceneObject* Parent() const { return _parent; }
    std::size_t ChildCount() const { return _children.size(); }
    SceneObject& Child(std::size_t index) const { return *_children.at(index); }
    std::vector<Handle<SceneObject>> Children() const;

    /// True for `ancestor` itself too.
    bool IsInside(const SceneObject& ancestor) const;

    /// Makes it the last child of `parent`, or with null a top-level object of its scene.
    void SetParent(SceneObject* parent, KeepPose keep = KeepPose::World);

    /// Makes it a top-level object of another scene, where it stands.
    void MoveToScene(Scene& scene);

    /// Moves it to the scene that is never unloaded.
    void KeepAcrossLoads();

    void MoveToFirstSibling();
    void MoveToLastSibling();

    // The pose

    Vec3 LocalPosition() const { return _localPosition; }
    Quat LocalRotation() const { return _localRotation; }
    Vec3 LocalScale() const { return _localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    const Mat4& WorldMatrix() const { return World().matrix; }
    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    Quat Rotation() const { return World().rotation; }
    Vec3 WorldScale() const;  ///< Along its own axes; only a near value under a parent that skews it.
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetPose(Vec3 position, Quat rotation);
    void LookAt(Vec3 target, Vec3 up = Axis::Up);

    Vec3 Right() const { return Rotation() * Axis::Right; }
    Vec3 Up() const { return Rotation() * Axis::Up; }
    Vec3 Forward() const { return Rotation() * Axis::Forward; }

    Vec3 PointToWorld(Vec3 local) const { return TransformPoint(WorldMatrix(), local); }
    Vec3 PointToLocal(Vec3 world) const;  ///< An axis scaled to zero gives 0.
    Vec3 DirectionToLocal(Vec3 world) const { return Inverse(Rotation()) * world; }

    // Components

    /// On an active object of a loaded scene, the component is created and enabled before this returns.
    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component), Component::TypeOf<T>()).Reconcile();
        return added;
    }

    template <class T>
    T& GetOrAdd() {
        T* existing = Find<T>();
        return existing ? *existing : Add<T>();
    }

    /// The first component of this object that is a `T`, which may be a mere interface. Good for this frame.
    template <class T>
    T* Find() const {
        for (const auto& component : _components) {
            if (T* match = Match<T>(*component)) return match;
        }
        return nullptr;
    }

    // Searches. "InChildren" is depth-first and "InParents" climbs; both begin with this object, active or
    // not.

    template <class T>
    Handle<T> Get() const {
        return Find<T>();
    }

    template <class T>
    std::vector<Handle<T>> GetAll() const {
        std::vector<Handle<T>> found;
        Collect(found);
        return found;
    }

    template <class T>
    Handle<T> GetInChildren(Inactive inactive = Inactive::Skip) const {
        T* found = nullptr;
        Walk(inactive, [&](const SceneObject& object) { return (found = object.Find<T>()) != nullptr; });
        return found;
    }

    template <class T>
    std::vector<Handle<T>> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<Handle<T>> found;
        GetAllInChildren(found, inactive);
        return found;
    }

    /// The same into `found`, whose room is kept, so that work done again and again need not allocate.
    template <class T>
    void GetAllInChildren(std::vector<Handle<T>>& found, Inactive inactive = Inactive::Skip) const {
        found.clear();
        Walk(inactive, [&](const SceneObject& object) { return object.Collect(found), false; });
    }

    template <class T>
    Handle<T> GetInParents(Inactive inactive = Inactive::Skip) const {
        for (const SceneObject* object = this; object; object = object->_parent) {
            const bool counts = object == this || object->_active || inactive == Inactive::Include;
            if (T* found = counts ? object->Find<T>() : nullptr) return found;
        }
        return {};
    }

    /// A direct child, active or not.
    Handle<SceneObject> FindChild(std::string_view name) const;
    Handle<SceneObject> FindInChildren(std::string_view name, Inactive inactive = Inactive::Include) const;

    /// This object and all below it.
    std::vector<Handle<SceneObject>> Subtree(Inactive inactive = Inactive::Include) const;

    ~SceneObject();

private:
    friend class Component;
    friend class Scene;
    friend class Stage;

    using List = std::vector<std::unique_ptr<SceneObject>>;

    struct WorldPose {
        Mat4 matrix;
        Quat rotation;
        Vec3 signs;  ///< -1 on each axis that the scales down to here mirror.
    };

    SceneObject(std::string name, Scene& scene, SceneObject* parent);
    static SceneObject& Spawn(std::string name, Scene& scene, SceneObject* parent);

    template <class T>
    static T* Match(Component& component) {
        return component._destroyed ? nullptr : component.As<T>();
    }

    template <class T>
    void Collect(std::vector<Handle<T>>& found) const {
        for (const auto& component : _components) {
            if (T* match = Match<T>(*component)) found.emplace_back(match);
        }
    }

    /// Visits the subtree until `visit` returns true. It must leave the tree alone.
    template <class Visit>
    bool Walk(Inactive inactive, const Visit& visit) const {
        if (visit(const_cast<SceneObject&>(*this))) return true;
        for (const auto& child : _children) {
            if (child->_destroyed || (!child->_activeSelf && inactive == Inactive::Skip)) continue;
            if (child->Walk(inactive, visit)) return true;
        }
        return false;
    }

    /// The whole subtree, what is destroyed but not yet removed included.
    template <class Visit>
    void ForEachInTree(const Visit& visit) {
        visit(*this);
        for (const auto& child : _children) child->ForEachInTree(visit);
    }

    const WorldPose& World() const {
        if (_worldIsStale) ComputeWorldPose();
        return _world;
    }
    void ComputeWorldPose() const;
    void InvalidateWorldPose();

    Component& Attach(std::unique_ptr<Component> component, const ComponentType& type);
    SceneObject& CopyDormant(SceneObject* parent) const;
    SceneObject& CopyTree(Scene& scene, SceneObject* parent, CloneMap& map,
                          std::vector<std::pair<const Component*, Component*>>& copies) const;

    List& Siblings() const;
    List::iterator PlaceAmongSiblings() const;
    std::unique_ptr<SceneObject> Detach();
    void Reattach(Scene& scene, SceneObject* parent, KeepPose keep);

    /// Active in a loaded scene: its components have been told, or are being told.
    bool IsLive() const { return _live; }
    void RefreshActivity();
    void RefreshFlags(std::vector<Component*>& affected);

    std::string _name;
    Scene* _scene;
    SceneObject* _parent;
    List _children;
    std::vector<std::unique_ptr<Component>> _components;
    Vec3 _localPosition;
    Quat _localRotation;
    Vec3 _localScale{1};
    mutable WorldPose _world;
    mutable bool _worldIsStale = true;  ///< When it is, so are those of all its descendants.
    std::uint8_t _layer = 0;
    bool _activeSelf = true;
    bool _active = false;
    bool _live = false;
    bool _destroyed = false;
};

}  // namespace pelmora
