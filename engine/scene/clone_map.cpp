/*
 * Records which copy stands for which original, for `Remap` to look up.
 */
#include "engine/scene/clone_map.h"

#include <algorithm>

namespace pelmora {

void CloneMap::Add(const Tracked& original, const Tracked& copy) {
    // Unsigned, so a copy at a lower address wraps, and adding the shift wraps back.
    const std::uintptr_t shift =
        reinterpret_cast<std::uintptr_t>(&copy) - reinterpret_cast<std::uintptr_t>(&original);
    _entries.push_back({original.Id(), copy.Id(), shift});
}

const CloneMap::Entry* CloneMap::Find(TrackedId original) const {
    const auto found = std::ranges::find(_entries, original, &Entry::original);
    return found == _entries.end() ? nullptr : &*found;
}

}  // namespace pelmora
