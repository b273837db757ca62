#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

#include "engine/scene/handle.h"

namespace pelmora {

/// While a tree is cloned: which copy stands for which original.
class CloneMap {
public:
    void Add(const Tracked& original, const Tracked& copy);

    /// Redirects the handles in `value` that point into the cloned tree. It looks inside containers, and
    /// inside the fields that a struct lists in its own `Authored()`.
    template <class T>
    void Remap(T& value) const {
        if constexpr (requires { T::Authored(); }) {
            std::apply([&](auto... fields) { (Remap(value.*fields), ...); }, T::Authored());
        } else if constexpr (requires { *value.begin() = *value.begin(); }) {
            for (auto& element : value) Remap(element);
        }
    }

    template <class T>
    void Remap(Handle<T>& handle) const {
        const Entry* entry = Find(handle._id);
        if (!entry) return;
        // Original and copy have the same class, so this holds for any base, and T need not be complete. The
        // copy is another object, which pointer arithmetic on the original may not reach: hence the address.
        handle._target = reinterpret_cast<T*>(  // NOLINT(performance-no-int-to-ptr)
            reinterpret_cast<std::uintptr_t>(handle._target) + entry->shift);
        handle._id = entry->copy;
    }

private:
    struct Entry {
        TrackedId original;
        TrackedId copy;
        std::uintptr_t shift;
    };

    const Entry* Find(TrackedId original) const;

    std::vector<Entry> _entries;
};

}  // namespace pelmora
