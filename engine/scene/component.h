#pragma once

#include <bitset>
#include <string>
#include <typeinfo>
#include <vector>

#include "base/signal.h"
#include "engine/maths/rotation.h"
#include "engine/scene/clone_map.h"
#include "engine/scene/handle.h"
#include "engine/scene/routine.h"

namespace pelmora {

class Component;
class RunningRoutine;
class SceneObject;

/// True for as long as its routine runs.
using RoutineHandle = Handle<RunningRoutine>;

/// The engine's own components go by this order, so they are ready before the game's are created.
inline constexpr int EngineExecutionOrder = -1000;

/// What the engine knows of one class of component.
struct ComponentType {
    static constexpr std::size_t MaxCount = 512;

    /// A new type, with its `name` and `index`.
    static ComponentType Register(const std::type_info& info);

    std::string name;  ///< The bare class name.
    std::size_t index = 0;
    int executionOrder = 0;
    bool starts = false;
    bool updates = false;
    bool updatesLate = false;
    bool watchesMoves = false;
    std::unique_ptr<Component> (*create)() = nullptr;
    void (*copyAuthored)(const Component& original, Component& copy, const CloneMap& map) = nullptr;
};

/// A piece of behaviour or data on a `SceneObject`, which owns it. Include "scene_object.h" to write one.
///
/// A class overrides the callbacks that it needs, and pays for no others. It may also declare
///     static constexpr int ExecutionOrder = -100;  // lower goes first, in every pass
///     static auto Authored() { return std::tuple{&Spawner::definition, &Spawner::radius}; }
/// A clone is default-constructed, then given the fields that `Authored` lists; all else starts fresh.
class Component : public Tracked {
public:
    static constexpr int ExecutionOrder = 0;

    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    /// Not yet there in the constructor: use `OnCreate`.
    SceneObject& Object() const { return *_object; }
    Vec3 Position() const;
    Quat Rotation() const;
    const std::string& TypeName() const { return _type->name; }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);

    /// Between `OnEnable` and `OnDisable`: enabled, on an active object of a loaded scene.
    bool IsRunning() const { return _running; }

    /// Disables it now and removes it at the end of the frame, when its handles die.
    void Destroy();
    bool IsDestroyed() const;

    /// Runs a routine up to its first wait. It goes on while the component is disabled, and ends when that
    /// is destroyed or its object deactivated. On an inactive object it does not run at all.
    RoutineHandle Run(Routine routine);
    static void StopRoutine(RoutineHandle routine);
    void StopAllRoutines();

    /// Subscribes for the rest of the component's life. `handler` is a callable or one of its methods.
    template <class... Args, class Handler>
    void Listen(const Signal<Args...>& signal, Handler handler) {
        Keep(signal.Connect(std::move(handler)));
    }
    template <class... Args, class Self, class... Params>
    void Listen(const Signal<Args...>& signal, void (Self::*method)(Params...)) {
        Listen(signal, [self = static_cast<Self*>(this), method](Args... args) { (self->*method)(args...); });
    }

    /// This as a `T`, a base or interface of its class, or null.
    template <class T>
    T* As() {
        // A cast that fails is slow, and searches mostly fail.
        static constinit std::bitset<ComponentType::MaxCount> ruledOut;
        if (ruledOut[_type->index]) return nullptr;
        T* cast = dynamic_cast<T*>(this);
        ruledOut[_type->index] = cast == nullptr;
        return cast;
    }

protected:
    /// Once, when its object is first active in a loaded scene, even if the component is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, at the beginning of the first frame in which it is running.
    virtual void Start() {}
    virtual void Update() {}
    /// After routines and animation.
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    /// Only if `OnCreate` ran. What is destroyed along with it is still there.
    virtual void OnDestroy() {}

    /// While running: the object's world pose has gone stale. Heard again only once that pose has been read.
    /// It must do no more than take note.
    virtual void OnMoved() {}

private:
    friend class SceneObject;
    friend class Stage;
    friend class TickList;

    static constexpr std::uint32_t Unlisted = ~0u;

    template <class T>
    static const ComponentType& TypeOf();

    template <class T>
    static void CopyAuthored(const Component& original, Component& copy, const CloneMap& map) {
        const T& from = static_cast<const T&>(original);
        T& to = static_cast<T&>(copy);
        std::apply([&](auto... fields) { ((to.*fields = from.*fields), ...); }, T::Authored());
        map.Remap(to);
    }

    void Keep(Connection connection);
    void Call(void (Component::*callback)());

    /// Runs whichever callbacks bring it in line with its own flags and its object's.
    void Reconcile();
    void NotifyDestroyed();

    SceneObject* _object = nullptr;
    const ComponentType* _type = nullptr;
    std::vector<Connection> _connections;
    std::vector<RoutineHandle> _routines;
    std::uint64_t _serial = 0;
    std::uint32_t _instanceSlot = Unlisted;
    std::uint32_t _updateSlot = Unlisted;
    std::uint32_t _lateUpdateSlot = Unlisted;
    enum class Life : std::uint8_t { Dormant, Creating, Created, Finished } _life = Life::Dormant;
    bool _enabled = true;
    bool _running = false;
    bool _started = false;
    bool _destroyed = false;
};

template <class T>
const ComponentType& Component::TypeOf() {
    // A callback that T leaves alone still has Component's type; an override has T's, or is out of reach.
    using Inherited = void (Component::*)();
    static const ComponentType type = [] {
        ComponentType described = ComponentType::Register(typeid(T));
        described.executionOrder = T::ExecutionOrder;
        described.starts = !requires {
            requires std::same_as<decltype(&T::Start), Inherited>;
        };
        described.updates = !requires {
            requires std::same_as<decltype(&T::Update), Inherited>;
        };
        described.updatesLate = !requires {
            requires std::same_as<decltype(&T::LateUpdate), Inherited>;
        };
        described.watchesMoves = !requires {
            requires std::same_as<decltype(&T::OnMoved), Inherited>;
        };
        if constexpr (std::default_initializable<T>) {
            described.create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
        }
        if constexpr (requires { T::Authored(); }) described.copyAuthored = CopyAuthored<T>;
        return described;
    }();
    return type;
}

}  // namespace pelmora
