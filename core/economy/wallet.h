#pragma once

#include <cstdint>

#include "base/signal.h"

namespace pelmora {

/// The balance of diamonds, which is never negative.
class Wallet {
public:
    explicit Wallet(std::int64_t diamonds = 0);

    std::int64_t Diamonds() const { return _diamonds; }

    /// Ignores an amount that is not positive.
    void Add(std::int64_t amount);

    /// False, with nothing spent, for an amount that is not positive or is more than the balance.
    bool TrySpend(std::int64_t amount);

    Signal<> Changed;

private:
    std::int64_t _diamonds;
};

}  // namespace pelmora
