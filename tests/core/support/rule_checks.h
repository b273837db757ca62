#pragma once

#include <string>
#include <utility>

#include "base/signal.h"
#include "core/errors.h"

namespace pelmora {

/// "parameter: message" of the argument error that `action` raises; empty when it raises none.
template <class Action>
std::string RefusalOf(Action action) {
    try {
        action();
    } catch (const ArgumentError& error) {
        return error.Parameter() + ": " + error.what();
    }
    return {};
}

/// Counts the raises of a signal.
class RaiseCounter {
public:
    template <class... Args>
    explicit RaiseCounter(const Signal<Args...>& signal)
        : _connection(signal.Connect([this](Args...) { ++_count; })) {}
    RaiseCounter(const RaiseCounter&) = delete;
    RaiseCounter& operator=(const RaiseCounter&) = delete;

    /// The raises since the last call.
    int Take() { return std::exchange(_count, 0); }

private:
    int _count = 0;
    Connection _connection;
};

}  // namespace pelmora
