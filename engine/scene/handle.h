#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>

namespace pelmora {

/// Shared ownership of an asset: a mesh, a material, a texture, a clip. The last owner frees it.
template <class T>
using Ref = std::shared_ptr<T>;

/// Names one tracked thing for ever: a slot is used again only with a new generation.
struct TrackedId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    std::uint64_t Value() const { return std::uint64_t{slot} << 32 | generation; }
    // The defaulted operator compares its members' orderings with a literal 0, which the check takes for a
    // null pointer.
    auto operator<=>(const TrackedId&) const = default;  // NOLINT(modernize-use-nullptr)
};

namespace detail {
/// The generation now living in each slot. That of slot 0 never matches, which makes the empty id dead.
extern const std::uint32_t* liveGenerations;

[[noreturn]] void ThrowDeadHandle();
}  // namespace detail

inline bool IsAlive(TrackedId id) {
    return detail::liveGenerations[id.slot] == id.generation;
}

/// The base of whatever a `Handle` can point at. Made and freed on the main thread only.
class Tracked {
public:
    TrackedId Id() const { return _id; }

protected:
    Tracked();
    Tracked(const Tracked& /*other*/) : Tracked() {}  // a copy is another thing
    Tracked& operator=(const Tracked& /*other*/) { return *this; }
    ~Tracked() { Expire(); }

    /// Kills the handles ahead of the destructor.
    void Expire();

private:
    TrackedId _id;
};

/// A reference that knows when its target is gone: keep one of these, never a pointer, across a frame or a
/// wait. Using a dead or empty one throws. It stays comparable and hashable once dead.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : _target(target), _id(target ? target->Id() : TrackedId()) {}
    Handle(T& target) : Handle(&target) {}

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Handle(const Handle<U>& other)
        : _target(other.Get()), _id(other.Id()) {}

    explicit operator bool() const { return IsAlive(_id); }

    /// The target, or null once it is gone.
    T* Get() const { return IsAlive(_id) ? _target : nullptr; }

    T& operator*() const {
        if (!IsAlive(_id)) detail::ThrowDeadHandle();
        return *_target;
    }
    T* operator->() const { return &**this; }

    TrackedId Id() const { return _id; }

    friend bool operator==(const Handle& a, const Handle& b) { return a._id == b._id; }
    friend auto operator<=>(const Handle& a, const Handle& b) { return a._id <=> b._id; }

    /// A dead handle is not equal to an empty one, so this would mislead: test the handle itself.
    bool operator==(std::nullptr_t) const = delete;

private:
    friend class CloneMap;

    T* _target = nullptr;
    TrackedId _id;
};

}  // namespace pelmora

template <class T>
struct std::hash<pelmora::Handle<T>> {
    std::size_t operator()(const pelmora::Handle<T>& handle) const noexcept {
        return handle.Id().slot ^ std::size_t{handle.Id().generation} * 0x9E3779B1u;
    }
};
