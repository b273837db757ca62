#pragma once

#include <vector>

#include "engine/runtime/service.h"

namespace pelmora {

/// The running components of one engine class, for a pass of the frame that is theirs alone. Each joins when
/// enabled and leaves when disabled; its `Step` runs no game code, so the list holds still meanwhile.
template <class T>
class StepList : public Service<StepList<T>> {
public:
    void Add(T& member) { _members.push_back(&member); }
    void Remove(T& member) { std::erase(_members, &member); }

    void Step() const {
        for (T* member : _members) member->Step();
    }

private:
    std::vector<T*> _members;
};

}  // namespace pelmora
