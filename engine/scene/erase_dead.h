#pragma once

namespace pelmora {

/// Drops the handles whose targets are gone from a list or a set of handles, or from the keys of a map.
template <class Container>
void EraseDead(Container& container) {
    erase_if(container, [](const auto& entry) {
        if constexpr (requires { entry.first; }) {
            return !entry.first;
        } else {
            return !entry;
        }
    });
}

}  // namespace pelmora
