#pragma once

#include "core/assistant/assistant_post.h"
#include "core/economy/entitlements.h"
#include "core/economy/upgrades.h"
#include "core/economy/wallet.h"
#include "core/items/equipment.h"
#include "core/respawn/daily_charges.h"
#include "core/season/season_pass.h"
#include "core/stats/player_stats.h"
#include "core/zones/zone_progress.h"
#include "engine/scene/component.h"
#include "game/play/data/item_asset.h"
#include "game/play/session/respawn_key.h"

namespace pelmora {

class StoreService;

/// Loads the save, owns the rules built from it, and saves them again. Others read it from their `Start` on.
class GameSession final : public Component {
public:
    static constexpr int ExecutionOrder = -100;
    static constexpr float AutoSaveSeconds = 30;
    static constexpr float AssistantCollectSeconds = 60;

    static Handle<GameSession> Instance();

    /// Set before the session starts, it stands in for the player's own save file.
    static std::optional<std::string>& SavePathOverride();
    static std::string SavePath();

    GameSession();
    ~GameSession() override;

    PlayerBaseStatsAsset baseStats;
    std::vector<ItemAsset> items;
    std::string starterItem;  ///< The id of one of `items`.

    /// `items`, then their zone variants. They last as long as the session.
    const std::vector<ItemAsset>& AllItems() const { return _allItems; }
    const ItemAsset* FindItem(std::string_view id) const;

    PlayerStats& Stats() const;
    pelmora::Equipment& Equipment() const;
    ProgressionService& Progression() const;
    pelmora::Upgrades& Upgrades() const;
    DailyCharges& Charges() const;
    ZoneProgress& Zones() const;
    pelmora::Wallet& Wallet() const;
    pelmora::Entitlements& Entitlements() const;
    SeasonPass& Pass() const;
    AssistantPost& Post() const;
    StoreService& Store() const { return *_store; }

    /// A file that cannot be written is logged, and play goes on.
    void Save();

    /// Saves two seconds from the first request.
    void SaveSoon();

    /// Pays what the posted assistant has earned up to now.
    void CollectAssistant();

    /// The zone, the kills and the spices of a collection that paid.
    Signal<ZoneId, int, std::int64_t> AssistantReturned;

    // These do not save.
    UnixSeconds GetRespawnAt(RespawnKey key) const;
    void SetRespawnAt(RespawnKey key, UnixSeconds moment);
    std::optional<std::vector<UnixSeconds>> GetPendingRespawns(const std::string& key) const;
    void SetPendingRespawns(const std::string& key, std::vector<UnixSeconds> moments);

    // The changes among these save at once.
    bool IsChestOpened(const std::string& key) const;
    void MarkChestOpened(const std::string& key);
    void ReopenChest(const std::string& key);
    std::vector<std::string> Purchases() const;
    void LogPurchase(const std::string& productId);
    bool TitleSeen() const;
    void MarkTitleSeen();

private:
    struct State;

    void OnCreate() override;
    void Update() override;
    void OnDestroy() override;

    void LinkRules();
    void SaveOnChanges();
    void TrackChefOnPost();
    double AssistantKillSeconds(int tier) const;

    std::vector<ItemAsset> _allItems;
    std::unique_ptr<State> _state;
    std::unique_ptr<StoreService> _store;

    // On the unscaled clock.
    float _nextAutoSave = 0;
    float _nextAssistantCollect = 0;
    std::optional<float> _saveSoonAt;

    bool _chefOnPost = false;
};

}  // namespace pelmora
