#pragma once

#include <stdexcept>

namespace pelmora {

/// The base of a system that the `Engine` owns, one at a time, and that its components reach from anywhere.
template <class Self>
class Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    static bool Exists() { return _current != nullptr; }

    static Self& Get() {
        if (!_current) throw std::logic_error("The engine is not running.");
        return static_cast<Self&>(*_current);
    }

protected:
    Service() {
        if (_current) throw std::logic_error("The engine is already running.");
        _current = this;
    }
    ~Service() { _current = nullptr; }

private:
    static inline Service* _current = nullptr;
};

}  // namespace pelmora
