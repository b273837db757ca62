/*
 * Takes a component through its life and calls its callbacks in order. `SetEnabled`, `Destroy` and
 * `NotifyDestroyed` change a flag first and leave the rest to `Reconcile`, which compares the
 * flags with what was last announced. Callbacks may re-enter any of this, so state is updated
 * before each call and read again after it.
 */
#include "engine/scene/component.h"

#include <cstdlib>
#include <stdexcept>

#include <cxxabi.h>

#include "engine/runtime/log.h"
#include "engine/scene/running_routine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/stage.h"

namespace pelmora {

namespace {

std::string BareName(const std::type_info& info) {
    const std::unique_ptr<char, void (*)(void*)> full(
        abi::__cxa_demangle(info.name(), nullptr, nullptr, nullptr), std::free);
    std::string_view name = full ? full.get() : info.name();
    // For `pelmora::Pool<int>`, the cut at `<` leaves `pelmora::Pool`, and the last colon then
    // leaves `Pool`. Without a colon, `rfind` gives `npos`, and adding 1 wraps to 0, which keeps
    // the whole name.
    name = name.substr(0, name.find('<'));
    return std::string(name.substr(name.rfind(':') + 1));
}

/// Makes room by dropping what has ended, so that a long-lived list neither grows nor is swept every time.
template <class T>
void Append(std::vector<T>& list, T item, auto hasEnded) {
    if (list.size() == list.capacity()) std::erase_if(list, hasEnded);
    list.push_back(std::move(item));
}

}  // namespace

ComponentType ComponentType::Register(const std::type_info& info) {
    static std::size_t count = 0;
    // `As` uses the index in a bitset of `MaxCount` bits, so 511 is the last one given out.
    if (count == MaxCount) throw std::length_error("There are too many classes of component.");
    return {.name = BareName(info), .index = count++};
}

Component::~Component() = default;

Vec3 Component::Position() const {
    return _object->Position();
}

Quat Component::Rotation() const {
    return _object->Rotation();
}

void Component::SetEnabled(bool enabled) {
    // Before `OnCreate` has returned only the flag changes, and `Reconcile` reads it once creation
    // is over.
    if (std::exchange(_enabled, enabled) != enabled && _life == Life::Created) Reconcile();
}

void Component::Destroy() {
    if (std::exchange(_destroyed, true)) return;
    Stage::Get().RemoveAtEndOfFrame(*this);
    Reconcile();
}

bool Component::IsDestroyed() const {
    return _destroyed || _object->IsDestroyed();
}

RoutineHandle Component::Run(Routine routine) {
    if (_destroyed || !_object->IsLive()) return {};
    RunningRoutine& running = Stage::Get().AddRoutine(std::move(routine), _type->name);
    // Listed before it first runs, so that `StopAllRoutines` called from within the routine
    // reaches it too.
    Append<RoutineHandle>(_routines, running, [](RoutineHandle other) { return !other; });
    running.Resume();
    return running;
}

void Component::StopRoutine(RoutineHandle routine) {
    if (routine) routine->Stop();
}

void Component::StopAllRoutines() {
    while (!_routines.empty()) {
        // Taken off the list first: destructors in the routine may come back here and change the
        // list.
        const RoutineHandle routine = _routines.back();
        _routines.pop_back();
        StopRoutine(routine);
    }
}

void Component::Keep(Connection connection) {
    Append(_connections, std::move(connection), [](const Connection& other) { return !other.IsConnected(); });
}

void Component::Call(void (Component::*callback)()) {
    Log::Guarded(_type->name, [&] { (this->*callback)(); });
}

void Component::Reconcile() {
    const auto isPresent = [this] { return !_destroyed && _object->IsLive(); };
    if (_life == Life::Dormant && isPresent()) {
        _life = Life::Creating;
        Call(&Component::OnCreate);
        // `OnCreate` may have led to `NotifyDestroyed`, and `Finished` must not be overwritten.
        if (_life == Life::Creating) _life = Life::Created;
    }
    if (!isPresent()) StopAllRoutines();

    const bool shouldRun = _life == Life::Created && _enabled && isPresent();
    // Stored before the callback. If `OnEnable` calls `SetEnabled(false)`, the nested `Reconcile`
    // finds `_running` true and calls `OnDisable` at once.
    if (std::exchange(_running, shouldRun) == shouldRun) return;
    if (shouldRun) {
        Stage::Get().Schedule(*this);
        Call(&Component::OnEnable);
    } else {
        Stage::Get().Unschedule(*this);
        Call(&Component::OnDisable);
    }
}

void Component::NotifyDestroyed() {
    _destroyed = true;
    // With `_destroyed` set, this can only stop routines and disable, so `OnDisable` comes before
    // `OnDestroy`.
    Reconcile();
    const Life life = std::exchange(_life, Life::Finished);
    if (life == Life::Creating || life == Life::Created) Call(&Component::OnDestroy);
    _connections.clear();
}

}  // namespace pelmora
