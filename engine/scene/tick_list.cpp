#include "engine/scene/tick_list.h"

namespace pelmora {

bool TickList::GoesBefore(const Component* a, const Component* b) {
    return std::pair(a->_type->executionOrder, a->_serial) < std::pair(b->_type->executionOrder, b->_serial);
}

void TickList::Add(Component& component) {
    if (component.*_slot != Component::Unlisted) return;
    component.*_slot = static_cast<std::uint32_t>(_components.size());
    _components.push_back(&component);
    _untidy = true;
}

void TickList::Remove(Component& component) {
    if (component.*_slot == Component::Unlisted) return;
    _components[std::exchange(component.*_slot, Component::Unlisted)] = nullptr;
    _untidy = true;
}

void TickList::Run() {
    if (std::exchange(_untidy, false)) Tidy();
    // A component that a callback adds joins the list, and may move it: it waits for the next run.
    for (std::size_t i = 0, count = _components.size(); i < count; ++i) {  // NOLINT(modernize-loop-convert)
        if (_components[i]) _components[i]->Call(_callback);
    }
}

void TickList::Tidy() {
    std::erase(_components, nullptr);
    std::ranges::sort(_components, GoesBefore);
    for (std::uint32_t i = 0; i < _components.size(); ++i) _components[i]->*_slot = i;
}

}  // namespace pelmora
