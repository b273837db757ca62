#pragma once

#include <limits>
#include <memory>
#include <vector>

#include "base/signal.h"
#include "core/season/pass_reward.h"
#include "core/store/purchase_provider.h"
#include "core/store/store_grant.h"

namespace pelmora {

class GameSession;

/// Carries out the shop's purchases and the season pass's rewards on the running game.
class StoreService {
public:
    /// A second tap on the same product within this time buys nothing.
    static constexpr float DebounceSeconds = 0.4f;

    StoreService(GameSession& session, std::unique_ptr<IPurchaseProvider> provider)
        : _session(session), _provider(std::move(provider)) {}

    const IPurchaseProvider& Provider() const { return *_provider; }

    /// Whether a product priced in diamonds is affordable, and would do something.
    bool CanBuy(std::string_view productId) const;
    bool BuyWithDiamonds(const std::string& productId);

    /// Buys a pack of diamonds for real money. `done` may be empty.
    void BuyDiamonds(const std::string& productId, IPurchaseProvider::Callback done = {});

    /// Both save.
    void Apply(const StoreGrant& grant);
    void Apply(const PassReward& reward);

    /// With `scale`, the gains as they grow with the furthest open zone.
    StatBlock Scaled(StatBlock stats, bool scale) const;

    /// The product's id.
    Signal<const std::string&> Purchased;

private:
    bool WouldBeOfUse(const StoreGrant& grant) const;
    void Record(const std::string& productId);

    GameSession& _session;
    std::unique_ptr<IPurchaseProvider> _provider;
    bool _paying = false;
    std::string _lastId;
    float _lastAt = std::numeric_limits<float>::lowest();
};

}  // namespace pelmora
