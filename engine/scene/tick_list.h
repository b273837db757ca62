#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace pelmora {

/// The components that get one callback every frame, by execution order and then by age.
class TickList {
public:
    /// `slot` is the field in which each component keeps its place in this list.
    TickList(void (Component::*callback)(), std::uint32_t Component::*slot)
        : _callback(callback), _slot(slot) {}

    static bool GoesBefore(const Component* a, const Component* b);

    /// Both are safe during `Run`. What is added waits for the next one.
    void Add(Component& component);
    void Remove(Component& component);

    void Run();

private:
    void Tidy();

    void (Component::*_callback)();
    std::uint32_t Component::*_slot;
    std::vector<Component*> _components;
    bool _untidy = false;
};

}  // namespace pelmora
