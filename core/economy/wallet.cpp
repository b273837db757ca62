/*
 * Guards a single balance, raising `Changed` only when it really moves.
 */
#include "core/economy/wallet.h"

#include "base/numeric.h"

namespace pelmora {

Wallet::Wallet(std::int64_t diamonds) : _diamonds(diamonds > 0 ? diamonds : 0) {}

void Wallet::Add(std::int64_t amount) {
    if (amount <= 0) return;
    _diamonds = SaturatingAdd(_diamonds, amount);
    Changed.Raise();
}

bool Wallet::TrySpend(std::int64_t amount) {
    // Refusing negative amounts matters as much as the upper limit: subtracting one would add
    // diamonds.
    if (amount <= 0 || amount > _diamonds) return false;
    _diamonds -= amount;
    Changed.Raise();
    return true;
}

}  // namespace pelmora
