/*
 * Fills one SaveData with large and varied values. Small helpers make numbered names, maps that
 * give each name the same value, and lists of tiers counted from 1. Times are offsets from one
 * fixed instant, not from the clock.
 */
#include "tests/core/support/late_game_save.h"

#include <numeric>

#include <fmt/core.h>

namespace pelmora {

namespace {

// This is 20805 whole days and 43200 seconds: noon UTC of the day that AssistantDay names, so 45
// seconds earlier is still the same day.
constexpr UnixSeconds Now = 1'797'595'200;

std::vector<std::string> Names(std::string_view stem, int count) {
    std::vector<std::string> names;
    names.reserve(count);
    for (int i = 0; i < count; ++i) names.push_back(fmt::format("{}{}", stem, i));
    return names;
}

template <class Value>
std::map<std::string, Value> Each(const std::vector<std::string>& keys, const Value& value) {
    std::map<std::string, Value> map;
    // emplace keeps the first entry of a repeated key, so the map is as large as `keys` only while
    // the names differ.
    for (const std::string& key : keys) map.emplace(key, value);
    return map;
}

std::vector<int> Tiers(int count) {
    std::vector<int> tiers(count);
    std::iota(tiers.begin(), tiers.end(), 1);
    return tiers;
}

}  // namespace

SaveData LateGameSave() {
    // The first of these, couteau_z0, is worn in all six slots below and is also among the owned
    // Items.
    const auto items = Names("couteau_z", 50);
    const auto spawners = Names("TomateEnragée@-12,", 150);
    // Designated initialisers must stand in the order in which SaveData declares its fields.
    return {
        .Gains = {1234567.890123, 0.1 + 0.2, 1.0 / 3, 2.5e-7, 9876.5, 1e15},
        .Items = Each(items, 250),
        .Equipped = Each({"Weapon", "Head", "Body", "OffHand", "Arm3", "Arm4"}, items[0]),
        .SeenItems = items,
        .RespawnAtUnix = Each(Names("CimetiereMini", 28), Now + 900),
        .SpawnerCharges = Each(spawners, SpawnerCharges{.Day = DayNumber(Now), .Used = 17}),
        .PendingRespawnsUnix = Each(spawners, std::vector{Now + 60, Now + 120, Now + 240}),
        .TitleSeen = true,
        .BossesDefeated = Names("Zone", 9),
        .Spices = 9'007'199'254'740'993,  // more than a double holds exactly
        .Upgrades = Each(Names("amelioration", 30), 10),
        .OpenedChests = Names("Cimetiere#", 45),
        .Diamonds = 12'500,
        .OwnedSkins = Names("tenue", 8),
        .EquippedSkin = "tenue3",
        .ActiveBoosters = Each(Names("booster", 4), Now + 3600),
        .SeasonId = "202612",
        .SeasonPoints = 8'400,
        .SeasonPointsRule = 2,
        .PassPurchased = true,
        .ClaimedFree = Tiers(30),
        .ClaimedPaid = Tiers(29),
        .SeasonMilestones = Names("clear:Cimetiere:20261", 150),
        .Purchases = Names("booster_epices@1797595", 200),
        .AssistantZone = "Foret",
        .AssistantSinceUnix = Now - 45,
        .AssistantDay = "2026-12-18",
        .AssistantKillsToday = 312,
        .EliteRespawnAtUnix = Now + 800,
        .BossRespawnAtUnix = Now + 3000,
    };
}

}  // namespace pelmora
