/*
 * Plays the game in steps of a quarter of an hour and records the chef's state as each tier opens.
 * In each step Player::Gather adds kills on offer and FightRound spends them through Duel; each
 * win goes to Eat, which grows the stats, spices and gear that the next duel reads. One random
 * generator serves critical hits and drops alike, so an extra draw anywhere shifts all that
 * follows. Duel also stands alone, with Foe keeping the monster's health, rage and bite times, and
 * Table turns the finished Pace into text.
 */
#include "core/balance/pacing_simulation.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "core/combat/combat_rules.h"
#include "core/combat/damage_types.h"
#include "core/economy/upgrades.h"
#include "core/items/equipment.h"
#include "core/items/loot_roll.h"
#include "core/items/piece_catalog.h"
#include "core/respawn/respawn_rules.h"
#include "core/stats/player_stats.h"
#include "core/stats/stat_formulas.h"
#include "core/zones/zone_progress.h"

namespace pelmora::PacingSimulation {

namespace {

// As a coming event it loses every comparison for the earliest; negated, as the time of the last
// hit, it means that no hit has landed yet.
constexpr double Never = std::numeric_limits<double>::infinity();
constexpr double BleedTickSeconds = 0.5;

/// Health regained from `from` to `to` by a body last hit at `lastHit`, whose rate steps up once it has
/// gone `delay` seconds unhit.
template <class PerSecond>
double Regained(PerSecond perSecond, double delay, double lastHit, double from, double to) {
    // With a hit at 10, a delay of 5 and a span from 12 to 20, the rate steps up at 15: 3 seconds
    // at the slow rate, then 5 at the fast one. The clamp needs `from` to be no later than `to`,
    // and leaves one part empty when the step lies outside the span.
    const double stepsUp = std::clamp(lastHit + delay, from, to);
    return perSecond(from - lastHit) * (stepsUp - from) + perSecond(delay) * (to - stepsUp);
}

/// The chef's side of a fight.
struct Swing {
    double damage = 0;
    double secondsBetween = 1;
    AbilityTotals abilities = AbilityTotals::None();
    std::vector<std::pair<double, DamageType>> hits;  ///< The main weapon's, then each extra arm's.
};

// Gathers all that a swing needs from the present stats and gear, so it must be built anew after
// either changes. The floor on attack speed keeps the pause between swings at 10 seconds or less.
Swing SwingOf(const PlayerStats& stats, const Equipment& equipment, const Upgrades& upgrades) {
    constexpr double SlowestAttackSpeed = 0.1;
    Swing swing{.damage = stats.Get(StatType::Damage),
                .secondsBetween = 1 / std::max(stats.Get(StatType::AttackSpeed), SlowestAttackSpeed),
                .abilities = equipment.Abilities(upgrades.ExtraArms())};
    const auto typeOf = [](const ItemDefinition* weapon) {
        return DamageTypes::OfWeapon(weapon ? std::string_view(weapon->Id()) : "");
    };
    swing.hits.emplace_back(swing.damage, typeOf(equipment.ItemIn(EquipmentSlot::Weapon)));
    for (const std::string& weapon : equipment.ExtraWeapons(upgrades.ExtraArms()))
        swing.hits.emplace_back(equipment.ArmHit(swing.damage, weapon), typeOf(equipment.ArmWeapon(weapon)));
    return swing;
}

// Before critical hits, weaknesses and bleeding, which are settled blow by blow in Duel.
double SwingDamage(const Swing& swing) {
    double total = 0;
    for (const auto& [damage, type] : swing.hits) total += damage;
    return total;
}

/// The one number by which the player weighs his gear: damage a second times the hits he can take.
double Strength(const PlayerStats& stats, const Equipment& equipment, const Upgrades& upgrades) {
    const Swing swing = SwingOf(stats, equipment, upgrades);
    // What one point of raw damage costs him after armour and abilities; dividing health by it
    // gives the raw damage he can stand.
    const double perHit =
        ArmorFormula::DamageTaken(1, stats.Get(StatType::Armor)) * swing.abilities.DamageTakenFactor();
    // The average worth of a swing: a critical hit doubles the blow, so its chance counts once,
    // and bleeding pays its share in two ticks. 100 damage with a chance of 0.2 and a share of 0.1
    // makes 140. Life steal and regeneration do not count here.
    const double dealt =
        SwingDamage(swing) * (1 + swing.abilities.CritChance() + 2 * swing.abilities.BleedShare());
    return dealt / swing.secondsBetween * stats.Get(StatType::Health) / perHit;
}

// One play-through, from the new save to the finished Pace. The stats hold pointers to the
// equipment and upgrades beside them, and the spice callback holds `this`, so a player must stay
// where it was built. The world is only referenced and must outlive him.
class Player {
public:
    Player(const World& world, std::int32_t seed)
        : _world(world),
          _equipment(world.Items, world.StarterItem),
          _stats(world.BaseStats, {}, &_equipment, &_upgrades),
          _random(seed) {
        // Asks the gear at each call, so the bonus follows whatever is worn at that moment.
        _upgrades.ExternalSpiceMultiplier = [this] {
            return 1 + _equipment.Abilities(_upgrades.ExtraArms()).SpiceBonus();
        };
        // Rows and columns match the world's islands and spawners by index; Gather and FightRound
        // rely on that.
        for (const Island& island : world.Islands) _credits.emplace_back(island.Spawners.size(), 0.0);
    }

    Pace Play(double lastDay) {
        Arrive(ZoneId::Potager, 0);
        // The small addition keeps a whole number of steps from being floored to one less by
        // rounding: a last day of 1 must give 96 steps.
        const auto steps = static_cast<long>(std::floor(lastDay / StepDays + 1e-9));
        for (long step = 1; step <= steps && !_pace.LastBossDay; ++step) {
            // Multiplied out from the step number, so that rounding errors do not pile up as they
            // would in a running sum.
            const double day = static_cast<double>(step) * StepDays;
            _pace.Days = day;
            Gather();
            // Another pass is worth it after any kill, since the gains may let him beat what
            // stopped him before. It ends because each kill uses up credit and none is added until
            // the next step.
            while (FightRound(day)) {
            }
        }
        return _pace;
    }

private:
    /// Each open island's spawners offer their share of the day's respawns; what is left uneaten waits, up to
    /// a day's share or a spawner full of monsters.
    void Gather() {
        for (std::size_t i = 0; i < _world.Islands.size(); ++i) {
            const Island& island = _world.Islands[i];
            // A locked island earns no credit, and that alone keeps FightRound away from it.
            if (!_zones.IsUnlocked(island.Zone)) continue;
            for (std::size_t s = 0; s < island.Spawners.size(); ++s) {
                const Spawner& spawner = island.Spawners[s];
                const double perDay =
                    Efficiency * RespawnRules::For(spawner.Kind.Rank).DailyCharges(spawner.MaxAlive);
                // Fractions carry over until they make a whole kill. At 12 kills a day each step
                // adds 0.125, and the store stops at 12; at 2 a day with 4 alive it stops at 4.
                _credits[i][s] = std::min(_credits[i][s] + perDay * StepDays,
                                          std::max(perDay, static_cast<double>(spawner.MaxAlive)));
            }
        }
    }

    /// Eats whatever he can beat among what is on offer; true if anything was eaten.
    bool FightRound(double day) {
        bool ate = false;
        for (std::size_t i = 0; i < _world.Islands.size(); ++i) {
            const Island& island = _world.Islands[i];
            for (std::size_t s = 0; s < island.Spawners.size(); ++s) {
                double& credit = _credits[i][s];
                while (credit >= 1) {
                    const Monster& kind = island.Spawners[s].Kind;
                    // Each duel starts from full health; the rest after a fight is charged as time
                    // below.
                    const Fight fight = Duel(_stats, _equipment, _upgrades, kind, _random);
                    // A loss costs no credit and only ends this spawner's turn; the next pass or
                    // step tries it again.
                    if (!fight.Won) break;
                    credit -= 1;
                    ate = true;
                    // Only a tally: fighting time does not limit how much he eats in a day.
                    _pace.FightingHours += (fight.Seconds + RestSeconds(fight.HealthLeft)) / 3600;
                    Eat(island.Zone, kind, day);
                }
            }
        }
        return ate;
    }

    /// Until he is whole again, out of the fight.
    double RestSeconds(double healthLeft) const {
        const double health = _stats.Get(StatType::Health);
        const double regen = _stats.Get(StatType::Regen);
        // The delay is counted in full, even when he is unhurt, and what he regains during it is
        // left out. Missing 50 health at 10 a second adds 5 seconds to it.
        return RegenRule::OutOfCombatDelay +
               (health - healthLeft) / RegenRule::PerSecond(regen, health, RegenRule::OutOfCombatDelay);
    }

    // Applies one kill in order: gains and spices first, then the drop, then shopping, and last
    // what a boss unlocks. Gear is weighed with the new gains already in.
    void Eat(ZoneId zone, const Monster& kind, double day) {
        ++_pace.Kills;
        _stats.AddGains(kind.Gains);
        _upgrades.Add(_upgrades.Drop(KindOf(kind.Rank), kind.Tier));

        // The bonus scales the chance and can push it past 1: 0.9 with a bonus of 0.25 makes
        // 1.125, cut back to 1.
        const double chance = std::clamp(kind.DropChance * (1 + _upgrades.LootBonus()), 0.0, 1.0);
        // Both rolls are drawn on every kill, whether or not anything drops, and in separate
        // statements, because the order in which call arguments are evaluated is not fixed.
        const double roll1 = _random.NextUnit();
        const double roll2 = _random.NextUnit();
        if (const std::optional<std::string> id = LootRoll::Pick(kind.Drops, chance, roll1, roll2)) {
            _equipment.Grant(*id, PieceCatalog::CopiesPerDrop(*id, kind.Rank));
            Dress();
        }
        Spend();

        // The rank is tested first, so no other kill reaches RecordBoss.
        if (kind.Rank == SpawnRank::Boss && _zones.RecordBoss(zone)) {
            if (zone == ZoneId::Potager) _equipment.SetSecondWeaponUnlocked(true);
            for (const ZoneId next : WorldLayout::UnlockOrder) {
                // Reached keeps the first arrival, which a later boss would otherwise overwrite
                // with a later day and stronger stats.
                if (_zones.IsUnlocked(next) && !Reached(next)) Arrive(next, day);
            }
            Dress();
            // Setting this ends Play's loop once the current step is done.
            if (zone == WorldLayout::UnlockOrder.back()) _pace.LastBossDay = day;
        }
    }

    /// The cheapest level that makes him stronger, again and again, while his spices last.
    void Spend() {
        // Move speed has no effect in these duels, so buying it would only drain spices. Kinds not
        // named here are passed over too.
        const auto wanted = [](const UpgradeNode& node) {
            switch (node.Kind) {
                case UpgradeKind::StatPercent: return node.Stat != StatType::MoveSpeed;
                case UpgradeKind::SpiceGain:
                case UpgradeKind::LootChance:
                case UpgradeKind::Arm: return true;
                default: return false;
            }
        };
        for (;;) {
            const UpgradeNode* cheapest = nullptr;
            for (const UpgradeNode& node : UpgradeTree::Nodes()) {
                // The strict comparison gives a tie to the node that comes first in the tree.
                if (wanted(node) && _upgrades.CanBuy(node) &&
                    (!cheapest || _upgrades.CostOf(node) < _upgrades.CostOf(*cheapest)))
                    cheapest = &node;
            }
            if (!cheapest) return;
            _upgrades.Buy(cheapest->Id);
            // The equipment keeps its own count of arms, which has to follow each purchase.
            _equipment.SetExtraArms(_upgrades.ExtraArms());
        }
    }

    /// In each slot, whatever makes him strongest.
    void Dress() {
        // Slots are settled one after another, each judged with the others as they stand, so this
        // is not a search of every combination. The main weapon comes before the off hand, which
        // has to avoid it.
        for (const EquipmentSlot slot : {EquipmentSlot::Weapon, EquipmentSlot::Head, EquipmentSlot::Body}) {
            WearBest(slot, [this](const std::string& id) { return _equipment.Equip(id); });
        }
        if (!_equipment.SecondWeaponUnlocked()) return;
        WearBest(EquipmentSlot::OffHand, [this](const std::string& id) {
            // The main weapon's id is turned down before anything is put on, so one weapon never
            // fills both hands.
            return _equipment.ItemIn(EquipmentSlot::Weapon)->Id() != id && _equipment.EquipOffHand(id);
        });
    }

    // Tries on each owned item of the slot's kind and measures the whole outfit, so abilities and
    // extra arms count as well as plain stats. `wear` changes the real equipment and returns false
    // for an item that cannot go there.
    template <class Wear>
    void WearBest(EquipmentSlot slot, Wear wear) {
        const EquipmentSlot kind = Equipment::IsExtraWeaponSlot(slot) ? EquipmentSlot::Weapon : slot;
        const ItemDefinition* worn = _equipment.ItemIn(slot);
        std::optional<std::string> best = worn ? std::optional(worn->Id()) : std::nullopt;
        double bestStrength = Strength(_stats, _equipment, _upgrades);
        for (const ItemDefinition& item : _equipment.Catalog()) {
            // `wear` stands last because it has an effect: it must run only for owned items of the
            // right kind.
            if (item.Slot() != kind || !_equipment.Owns(item.Id()) || !wear(item.Id())) continue;
            const double strength = Strength(_stats, _equipment, _upgrades);
            // An equal item does not replace the one already worn.
            if (strength > bestStrength) {
                bestStrength = strength;
                best = item.Id();
            }
        }
        // The loop leaves on the last item tried, so the winner has to be put back.
        if (best) wear(*best);
    }

    bool Reached(ZoneId zone) const {
        return _pace.Tiers[BalanceCurve::TierIndex(BalanceCurve::Tier(zone))].Day.has_value();
    }

    // Overwrites the tier's row with his stats at this moment; callers other than the first
    // arrival check Reached beforehand.
    void Arrive(ZoneId zone, double day) {
        const Swing swing = SwingOf(_stats, _equipment, _upgrades);
        _pace.Tiers[BalanceCurve::TierIndex(BalanceCurve::Tier(zone))] = {
            .Day = day,
            .Health = _stats.Get(StatType::Health),
            .SwingDamage = SwingDamage(swing),
            .KillDamage = _stats.Gains()[StatType::Damage],
            .GearDamage = _equipment.Bonus()[StatType::Damage],
            .AttackSpeed = _stats.Get(StatType::AttackSpeed),
            .Armor = _stats.Get(StatType::Armor)};
    }

    const World& _world;
    // Equipment and upgrades are declared before the stats that point to them, so they are built
    // first and destroyed last.
    Equipment _equipment;
    Upgrades _upgrades;
    PlayerStats _stats;
    ZoneProgress _zones;
    SubtractiveRandom _random;
    std::vector<std::vector<double>> _credits;  ///< Kills on offer, by island and spawner.
    Pace _pace;
};

/// The monster's side of a fight.
class Foe {
public:
    // Keeps a reference to the monster's record, which must outlive the fight.
    explicit Foe(const Monster& kind) : _kind(kind), _health(kind.Health) {}

    bool IsDead() const { return _health <= 0; }
    bool IsBoss() const { return _kind.Rank == SpawnRank::Boss; }

    // Bleed ticks come through here as well as blows, so each tick also starts the wait for faster
    // regeneration anew.
    void Take(double damage, double now) {
        _health -= damage;
        _lastHit = now;
        Rage();
    }

    void Regenerate(double from, double to) {
        const bool boss = IsBoss();
        const auto perSecond = [&](double sinceHit) {
            return RegenRule::EnemyPerSecond(_kind.Health, sinceHit, boss);
        };
        const double delay = boss ? RegenRule::BossDelay : RegenRule::EnemyDelay;
        _health = std::min(_kind.Health, _health + Regained(perSecond, delay, _lastHit, from, to));
        // A calm boss is not asked again while it heals; an enraged one is, as the rule takes the
        // present state and may end the rage.
        if (_enraged) Rage();
    }

    /// The raw damage of a bite, and when the next one comes.
    double Bite(double now) {
        // Rage shortens only the wait set here: a bite already due keeps its time when rage
        // begins. An interval of 3 at a speed scale of 1.5 would become 2.
        _nextBite = now + _kind.AttackInterval / (_enraged ? CombatRules::EnrageSpeedScale : 1);
        return _kind.Damage * (_enraged ? CombatRules::EnrageDamageScale : 1);
    }

    // One that does not fight has no bite to wait for, so its events never come up in Duel.
    double NextBite() const { return _kind.Damage > 0 ? _nextBite : Never; }

private:
    void Rage() {
        if (IsBoss()) _enraged = CombatRules::Enraged(_enraged, _health, _kind.Health);
    }

    const Monster& _kind;
    double _health;
    double _lastHit = -Never;
    double _nextBite = 0;
    bool _enraged = false;
};

}  // namespace

// Jumps from event to event instead of ticking: the next swing, bite or bleed tick, whichever is
// earliest. Both sides first regenerate over the gap, then that one event takes place. Neither
// stats nor gear change; the random generator does.
Fight Duel(const PlayerStats& stats, const Equipment& equipment, const Upgrades& upgrades,
           const Monster& monster, SubtractiveRandom& random) {
    const Swing swing = SwingOf(stats, equipment, upgrades);
    const double maxHealth = stats.Get(StatType::Health);
    const double armor = stats.Get(StatType::Armor);
    const double regen = stats.Get(StatType::Regen);
    const auto chefPerSecond = [&](double sinceHit) {
        return RegenRule::PerSecond(regen, maxHealth, sinceHit);
    };

    Foe foe(monster);
    double health = maxHealth;
    double chefLastHit = -Never;
    double now = 0;
    double nextSwing = 0;
    std::vector<std::pair<double, double>> bleeds;  ///< Ticks to come: when, and how much.

    const auto strike = [&](double damage, DamageType type) {
        // No number is drawn without a chance to crit, so gear decides how far a fight advances
        // the random sequence.
        if (swing.abilities.CritChance() > 0 && swing.abilities.CritChance() > random.NextUnit()) damage *= 2;
        const double dealt = damage * DamageTypes::Multiplier(monster.Name, type);
        foe.Take(dealt, now);
        // Life steal goes by the damage dealt, even where that exceeds the health the monster had
        // left.
        health = std::min(maxHealth, health + swing.abilities.LifeStealShare() * dealt);
        if (!foe.IsDead() && swing.abilities.BleedShare() > 0) {
            // A blow that dealt 100 with a share of 0.1 adds ticks of 10 at half a second and at
            // one second. They build on the critical hit and weakness already counted, and overlap
            // with those of earlier blows.
            for (const double after : {BleedTickSeconds, 2 * BleedTickSeconds})
                bleeds.emplace_back(now + after, swing.abilities.BleedShare() * dealt);
        }
    };

    while (now <= LongestFightSeconds) {
        // With no ticks waiting this is the end iterator. A swing may grow the vector and
        // invalidate it, so only the bleed branch uses it.
        const auto bleed = std::ranges::min_element(bleeds);
        const double nextBleed = bleed == bleeds.end() ? Never : bleed->first;
        const double next = std::min({nextSwing, foe.NextBite(), nextBleed});
        if (next > LongestFightSeconds) break;
        // Regeneration must cover the gap before `now` moves and before the event changes the time
        // of the last hit.
        health = std::min(
            maxHealth, health + Regained(chefPerSecond, RegenRule::OutOfCombatDelay, chefLastHit, now, next));
        foe.Regenerate(now, next);
        now = next;

        // Exact comparison works because `next` is a copy of one of the three times. On a tie the
        // chef swings first, then a bleed tick falls, then the monster bites; the later ones
        // follow in further passes with no time between. So he strikes first at time 0.
        if (next == nextSwing) {
            nextSwing = now + swing.secondsBetween;
            for (const auto& [damage, type] : swing.hits) {
                // Arms left over after the killing blow neither strike nor steal life nor draw a
                // random number.
                if (foe.IsDead()) break;
                strike(damage, type);
            }
        } else if (next == nextBleed) {
            foe.Take(bleed->second, now);
            bleeds.erase(bleed);
        } else {
            // Armour works on the raw bite, and the abilities' factor on what gets through.
            health -= ArmorFormula::DamageTaken(foe.Bite(now), armor) * swing.abilities.DamageTakenFactor();
            chefLastHit = now;
            if (health <= 0) return {.Won = false, .Seconds = now, .HealthLeft = 0};
        }
        if (foe.IsDead()) return {.Won = true, .Seconds = now, .HealthLeft = health};
    }
    // Running out of time counts as a loss, whatever health is left on either side.
    return {.Won = false, .Seconds = LongestFightSeconds, .HealthLeft = health};
}

Pace Play(const World& world, double lastDay, std::int32_t seed) {
    return Player(world, seed).Play(lastDay);
}

std::string Table(const Pace& pace) {
    std::string table =
        "tier  zone       target    day  ratio     health      swing  kill dmg  gear dmg  attack/s  armour\n";
    // A tier without a day gets the short line. The ratio is arrival over target, so day 3.66
    // against 1.83 shows 2.00: twice as slow as planned.
    for (int tier = 1; tier <= BalanceCurve::TierCount; ++tier) {
        const Arrival& arrival = pace.Tiers[BalanceCurve::TierIndex(tier)];
        const double target = BalanceCurve::TargetDays[BalanceCurve::TierIndex(tier)];
        char line[160];
        if (arrival.Day) {
            // Column widths here have to match the heading above. The name is copied into a string
            // because `%s` needs a terminated one, and the copy lasts until the call is over.
            std::snprintf(line, sizeof line,
                          "%4d  %-10s %6.2f %6.2f %6.2f %10.0f %10.0f %9.0f %9.0f %9.2f %7.1f\n", tier,
                          std::string(NameOf(BalanceCurve::Order[BalanceCurve::TierIndex(tier)])).c_str(),
                          target, *arrival.Day, *arrival.Day / target, arrival.Health, arrival.SwingDamage,
                          arrival.KillDamage, arrival.GearDamage, arrival.AttackSpeed, arrival.Armor);
        } else {
            std::snprintf(line, sizeof line, "%4d  %-10s %6.2f  never\n", tier,
                          std::string(NameOf(BalanceCurve::Order[BalanceCurve::TierIndex(tier)])).c_str(),
                          target);
        }
        table += line;
    }
    char last[160];
    if (pace.LastBossDay) {
        std::snprintf(last, sizeof last, "last boss eaten on day %.2f", *pace.LastBossDay);
    } else {
        std::snprintf(last, sizeof last, "last boss never eaten");
    }
    char totals[160];
    std::snprintf(totals, sizeof totals, "; %.2f days played, %ld kills, %.1f hours of fighting\n", pace.Days,
                  pace.Kills, pace.FightingHours);
    return table + last + totals;
}

}  // namespace pelmora::PacingSimulation
