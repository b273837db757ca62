/*
 * Checks and carries out purchases, then applies what they grant to the session and the current
 * island. Diamond purchases pass through CanBuy, the wallet, Apply and Record in turn, while
 * real-money packs wait for the provider's callback and add only diamonds. Pass rewards are turned
 * into a StoreGrant, so they share the path of diamond purchases.
 */
#include "game/play/session/store_service.h"

#include "core/balance/balance_curve.h"
#include "core/store/store_catalog.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene.h"
#include "game/play/monsters/spawner.h"
#include "game/play/session/game_session.h"
#include "game/world/fixtures/hidden_chest.h"
#include "game/world/world_manager.h"
#include "game/world/zone_root.h"

namespace pelmora {

namespace {

Handle<ZoneRoot> CurrentIsland() {
    const Handle<WorldManager> world = WorldManager::Instance();
    return world ? world->GetRoot(world->CurrentZone()) : nullptr;
}

/// With no island, all that there are.
std::vector<Handle<Spawner>> SpawnersOfTheIsland() {
    const Handle<ZoneRoot> island = CurrentIsland();
    return island ? island->Object().GetAllInChildren<Spawner>(Inactive::Include)
                  : Scenes::FindAll<Spawner>(Inactive::Include);
}

/// With no island there are none: only the single world has chests.
std::vector<Handle<HiddenChest>> ChestsOfTheIsland() {
    const Handle<ZoneRoot> island = CurrentIsland();
    if (!island) return {};
    return island->Object().GetAllInChildren<HiddenChest>(Inactive::Include);
}

std::optional<std::string> UnlessEmpty(const std::string& id) {
    return id.empty() ? std::nullopt : std::optional(id);
}

}  // namespace

bool StoreService::CanBuy(std::string_view productId) const {
    const StoreProduct* product = StoreCatalog::Find(productId);
    return product && !product->IsRealMoney() && product->PriceDiamonds > 0 &&
           _session.Wallet().Diamonds() >= product->PriceDiamonds && WouldBeOfUse(product->Grant);
}

// One useless part refuses the whole grant: a skin already owned, or a refill or chest reset with
// nothing to act on. none_of is true for an empty list, so an island without spawners or chests
// counts as such.
bool StoreService::WouldBeOfUse(const StoreGrant& grant) const {
    if (grant.Skin && _session.Entitlements().OwnsSkin(*grant.Skin)) return false;
    if (grant.RefillSpawners && std::ranges::none_of(SpawnersOfTheIsland(), &Spawner::NeedsRefill))
        return false;
    if (grant.ResetChests && std::ranges::none_of(ChestsOfTheIsland(), &HiddenChest::IsOpen)) return false;
    if (!grant.Pass) return true;
    // Purchased belongs to a season, so the season is brought up to date before it is read. If one
    // has just ended, its leftovers are paid and saved here.
    _session.Pass().Refresh(Time::UtcNow());
    return !_session.Pass().Purchased;
}

bool StoreService::BuyWithDiamonds(const std::string& productId) {
    if (!CanBuy(productId)) return false;
    const StoreProduct& product = *StoreCatalog::Find(productId);
    // Skins and the pass need no delay, as CanBuy refuses them once owned.
    const bool isRepeatable = !product.Grant.Skin && !product.Grant.Pass;
    // After a purchase at 10.0 seconds, a tap at 10.3 is refused and one at 10.5 goes through.
    // Refused taps do not extend the wait, since only a purchase sets `_lastAt`.
    if (isRepeatable && productId == _lastId && Time::Unscaled() - _lastAt < DebounceSeconds) return false;
    if (!_session.Wallet().TrySpend(product.PriceDiamonds)) return false;

    _lastId = productId;
    _lastAt = Time::Unscaled();
    Apply(product.Grant);
    Record(productId);
    return true;
}

void StoreService::BuyDiamonds(const std::string& productId, IPurchaseProvider::Callback done) {
    const StoreProduct* product = StoreCatalog::Find(productId);
    // One payment at a time. A refusal is still reported through `done`, if there is one.
    if (_paying || !product || !product->IsRealMoney()) {
        if (done)
            done({PurchaseStatus::Failed, productId,
                  _paying ? "Un achat est déjà en cours" : "Produit inconnu"});
        return;
    }
    // Set before the call: a provider that answered at once would otherwise have its reset
    // overwritten, blocking later purchases.
    _paying = true;
    _provider->Purchase(productId, [this, product, done = std::move(done)](const PurchaseResult& result) {
        // Cleared first, and on failure too, so that `done` may start another purchase.
        _paying = false;
        if (result.Succeeded()) {
            _session.Wallet().Add(product->Grant.Diamonds);
            Record(product->Id);
        }
        if (done) done(result);
    });
}

void StoreService::Record(const std::string& productId) {
    _session.LogPurchase(productId);
    Purchased.Raise(productId);
}

void StoreService::Apply(const StoreGrant& grant) {
    _session.Wallet().Add(grant.Diamonds);
    _session.Upgrades().Add(grant.Spices);
    for (const auto& [id, copies] : grant.ItemCopies) {
        if (copies > 0) _session.Equipment().Grant(id, copies);
    }
    // Granted stats take the same way in as those of an eaten enemy.
    if (grant.Stats) _session.Progression().OnEnemyKilled(Scaled(*grant.Stats, grant.ScaleWithZone));
    if (grant.Booster)
        _session.Entitlements().ActivateBooster(*grant.Booster, Time::UtcNow(), grant.BoosterMinutes);
    if (grant.Skin) _session.Entitlements().AddSkin(*grant.Skin);
    if (grant.Pass) _session.Pass().Buy();
    if (grant.RefillSpawners) {
        for (const Handle<Spawner> spawner : SpawnersOfTheIsland()) spawner->RefillCharges();
    }
    if (grant.ResetChests) {
        for (const Handle<HiddenChest> chest : ChestsOfTheIsland()) {
            // The save's list and the chest in the world are separate, so both must be reset.
            _session.ReopenChest(chest->Key());
            chest->Reset();
        }
    }
    // Spices, items and stats have no listener in SaveOnChanges, so they would otherwise wait for
    // a later save.
    _session.Save();
}

void StoreService::Apply(const PassReward& reward) {
    // Empty ids become absent ones, because Apply tests only whether a booster or a skin is
    // present.
    StoreGrant grant{.Spices = reward.Spices,
                     .Stats = reward.Stats,
                     .ScaleWithZone = reward.ScaleWithZone,
                     .Booster = UnlessEmpty(reward.Booster),
                     .BoosterMinutes = reward.BoosterMinutes,
                     .Skin = UnlessEmpty(reward.Skin)};
    if (!reward.ItemId.empty()) grant.ItemCopies[reward.ItemId] = reward.ItemCopies;
    Apply(grant);
}

StatBlock StoreService::Scaled(StatBlock stats, bool scale) const {
    if (!scale) return stats;
    // Tier 1 is the floor, even with no zone open. Open tiers 1, 3 and 2 give 3, and a gain of 10
    // with a multiplier of 4 there becomes 40.
    int tier = 1;
    for (const ZoneId zone : _session.Zones().UnlockedZones())
        tier = std::max(tier, BalanceCurve::Tier(zone));
    for (const StatType stat : AllStats) stats[stat] *= BalanceCurve::GainMultiplier(tier, stat);
    return stats;
}

}  // namespace pelmora
