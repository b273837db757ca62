#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/calendar.h"
#include "core/respawn/spawner_charges.h"
#include "core/stats/stat_block.h"

namespace pelmora {

/// All that a game remembers, in the order of the save file. An empty optional is a null there. A new field
/// also needs its row in the table of save_json.cpp.
struct SaveData {
    static constexpr int CurrentVersion = 1;

    int Version = CurrentVersion;
    std::vector<double> Gains = std::vector<double>(StatBlock::Count);  ///< In `StatType` order.
    std::map<std::string, int> Items;                                   ///< Copies owned, by item id.
    std::map<std::string, std::string> Equipped;                        ///< Item ids, by slot name.
    std::optional<std::vector<std::string>> SeenItems;

    std::map<std::string, UnixSeconds> RespawnAtUnix;  ///< By respawn key, the elite's and the boss's aside.
    /// `DailyCharges` works on this very map, so the record must not move while one exists.
    ChargesBySpawner SpawnerCharges;
    std::map<std::string, std::vector<UnixSeconds>> PendingRespawnsUnix;  ///< By spawner key.

    std::optional<bool> TitleSeen;
    std::optional<std::vector<std::string>> BossesDefeated;  ///< Zone names.
    std::int64_t Spices = 0;
    std::optional<std::map<std::string, int>> Upgrades{std::in_place};  ///< Levels, by node id.
    std::optional<std::vector<std::string>> OpenedChests;

    std::int64_t Diamonds = 0;
    std::optional<std::vector<std::string>> OwnedSkins;
    std::optional<std::string> EquippedSkin;
    std::optional<std::map<std::string, UnixSeconds>> ActiveBoosters;  ///< Expiries, by booster id.

    std::optional<std::string> SeasonId;  ///< "yyyyMM"
    int SeasonPoints = 0;
    int SeasonPointsRule = 0;  ///< The rule that the points were counted under.
    bool PassPurchased = false;
    std::optional<std::vector<int>> ClaimedFree;  ///< Tier numbers.
    std::optional<std::vector<int>> ClaimedPaid;
    std::optional<std::vector<std::string>> SeasonMilestones;
    std::optional<std::vector<std::string>> Purchases;  ///< Log lines: the product's id, "@" and the time.

    std::optional<std::string> AssistantZone;
    UnixSeconds AssistantSinceUnix = 0;       ///< The assistant's work has been counted up to here.
    std::optional<std::string> AssistantDay;  ///< "yyyy-MM-dd"
    int AssistantKillsToday = 0;

    UnixSeconds EliteRespawnAtUnix = 0;
    UnixSeconds BossRespawnAtUnix = 0;

    /// Whether anything has been eaten or found.
    bool HasProgress() const;

    bool operator==(const SaveData&) const = default;
};

}  // namespace pelmora
