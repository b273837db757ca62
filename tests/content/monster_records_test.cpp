/*
 * Compares the stored enemy records with a plan worked out afresh from them. Each zone's records
 * become samples, the planner returns one balance per sample, and health, damage, tier and gains
 * are checked against it. Gains are measured from the Potager's records, gathered first.
 */
#include <gtest/gtest.h>

#include "content/monsters/bestiary.h"
#include "core/balance/balance_planner.h"
#include "game/play/data/enemy_definition.h"
#include "tests/engine/support/test_engine.h"

namespace pelmora {
namespace {

// Keeps the roster's order, which the samples and the plan are later matched by.
std::vector<Ref<const EnemyDefinition>> RecordsOf(ZoneId zone) {
    std::vector<Ref<const EnemyDefinition>> records;
    for (const MonsterLook& look : RosterOf(zone)) records.push_back(MonsterNamed(look.record));
    return records;
}

/// The records are what the planner makes of them: each rank spread over the zone's ranges, and gains that
/// are those of a Potager monster times the zone's factors.
TEST(MonsterRecords, AreTheBalancePlannersOwnFigures) {
    TestEngine engine;
    std::vector<StatBlock> potagerGains;
    for (const Ref<const EnemyDefinition>& potager : RecordsOf(ZoneId::Potager))
        potagerGains.push_back(potager->Gains());

    for (const ZoneId zone : WorldLayout::UnlockOrder) {
        const std::vector<Ref<const EnemyDefinition>> records = RecordsOf(zone);
        std::vector<MonsterSample> samples;
        samples.reserve(records.size());
        for (const Ref<const EnemyDefinition>& record : records)
            samples.push_back({record->rank, record->maxHealth, record->contactDamage});
        const std::vector<MonsterBalance> plan = BalancePlanner::Plan(zone, samples);

        // Record and plan are paired by index alone, so the samples must stay in the order of the
        // records.
        for (std::size_t i = 0; i < records.size(); ++i) {
            const EnemyDefinition& record = *records[i];
            EXPECT_NEAR(record.maxHealth, plan[i].Health, plan[i].Health * 0.01) << record.name;
            EXPECT_NEAR(record.contactDamage, plan[i].Damage, plan[i].Damage * 0.01) << record.name;
            EXPECT_EQ(record.balanceTier, BalanceCurve::CurveTierOffset + BalanceCurve::Tier(zone));

            const StatBlock gains = record.Gains();
            // A record doesn't say which Potager monster its gains come from, so any one will do,
            // but all its stats must match that same one.
            const bool matchesAPotagerMonster = std::ranges::any_of(potagerGains, [&](const StatBlock& base) {
                return std::ranges::all_of(AllStats, [&](StatType stat) {
                    const double planned = BalanceCurve::RoundGain(base[stat] * plan[i].GainFactor(stat));
                    // The margin is a share of the planned gain: 200 allows 198 to 202, and a
                    // planned 0 accepts only 0.
                    return std::abs(gains[stat] - planned) <= planned * 0.01;
                });
            });
            EXPECT_TRUE(matchesAPotagerMonster) << record.name;
        }
    }
}

}  // namespace
}  // namespace pelmora
