/*
 * Ties each zone to its table of monster looks, and turns the looks and their JSON records into
 * definitions that the game can spawn from. MonsterNamed finds the roster that holds a name, reads
 * that zone's whole file if the name is not yet known in this run, and builds the template when
 * that kind is first asked for. Definitions and their templates are shared through the per-run
 * Bestiary.
 */
#include "content/monsters/bestiary.h"

#include <map>

#include <fmt/core.h>

#include "base/text.h"
#include "content/islands/asie/monsters.h"
#include "content/islands/bonbons/bonbons.h"
#include "content/islands/cimetiere/cimetiere.h"
#include "content/islands/foret/foret.h"
#include "content/islands/glace/monsters.h"
#include "content/islands/lave/lave.h"
#include "content/islands/potager/monsters.h"
#include "content/islands/sable/sable.h"
#include "content/islands/ville/monsters.h"
#include "content/records/stat_entries.h"
#include "core/items/piece_catalog.h"
#include "engine/navigation/navigation_agent.h"
#include "engine/runtime/per_run.h"
#include "engine/scene/scene_object.h"
#include "game/play/monsters/enemy_brain.h"
#include "game/play/monsters/fruit_rig.h"

namespace pelmora {

namespace {

struct Roster {
    ZoneId zone;
    std::span<const MonsterLook> (*looks)();
};

constexpr Roster Rosters[] = {
    {ZoneId::Potager, PotagerMonsters},     {ZoneId::Ville, VilleMonsters},
    {ZoneId::Asie, AsieMonsters},           {ZoneId::Foret, ForetMonsters},
    {ZoneId::Glace, GlaceMonsters},         {ZoneId::Bonbons, BonbonsMonsters},
    {ZoneId::Cimetiere, CimetiereMonsters}, {ZoneId::Sable, SableMonsters},
    {ZoneId::Lave, LaveMonsters},
};

constexpr std::string_view RankNames[] = {"Normal", "Elite", "Boss"};

struct Bestiary {
    // The transparent comparison lets a string_view be looked up without making a string of it.
    std::map<std::string, Ref<EnemyDefinition>, std::less<>> kinds;
};

// Checked while the file is read, so a misspelt drop shows up then and not when a monster falls.
std::string ReadItemId(const Record& record) {
    std::string id = record.Text();
    if (std::ranges::count(PieceCatalog::BaseIds(), id) == 0) record.Fail("objet inconnu");
    return id;
}

// Optional fields pass the value that `kind` already holds, so the defaults stay in
// EnemyDefinition. The attack interval is bounded at 0.1 to keep it above zero.
EnemyDefinition ReadMonster(std::string_view name, const Record& record) {
    EnemyDefinition kind{.name = std::string(name), .displayName = record["displayName"].Text()};
    kind.rank = record["rank"].Choice<EnemyRank>(RankNames, kind.rank);
    kind.maxHealth = record["maxHealth"].Number({.low = 1}, kind.maxHealth);
    kind.contactDamage = record["contactDamage"].Number({.low = 0}, kind.contactDamage);
    kind.attackInterval = record["attackInterval"].Number({.low = 0.1f}, kind.attackInterval);
    kind.moveSpeed = record["moveSpeed"].Number({.low = 0}, kind.moveSpeed);
    kind.dropChance = record["dropChance"].Number({0, 1}, kind.dropChance);
    kind.juiceColor = record["juiceColor"].Colour(kind.juiceColor);
    kind.gains = ReadStatEntries(record["gains"]);
    for (const Record& drop : record["drops"].Elements()) kind.drops.push_back(ReadItemId(drop));
    return kind;
}

void ReadRoster(const Roster& roster) {
    Record::ReadAsset(fmt::format("monsters/{}.json", ToLower(NameOf(roster.zone))), [&](const Record& file) {
        for (const MonsterLook& look : roster.looks()) {
            auto kind = std::make_shared<EnemyDefinition>(ReadMonster(look.record, file[look.record]));
            // The tier comes from the zone and not from the record, so a whole roster shares it.
            kind->balanceTier = BalanceCurve::CurveTierOffset + BalanceCurve::Tier(roster.zone);
            // Replaces what was there: a second read gives new definitions, still without
            // templates.
            PerRun<Bestiary>().kinds[kind->name] = kind;
        }
    });
}

SceneObject& MakeTemplate(const MonsterLook& look) {
    SceneObject& monster = SceneObject::CreateTemplate(std::string(look.record));
    monster.Add<Health>();
    monster.Add<EnemyBrain>();
    auto& agent = monster.Add<NavigationAgent>();
    agent.radius = look.radius;
    agent.height = look.height;

    MonsterFigure figure = InstantiateMonster(look, monster);
    // The rig sits on the model, whereas health, brain and agent sit on the root. It takes over
    // the figure's limbs and eyes, so the figure is spent afterwards.
    auto& rig = figure.model->Add<FruitRig>();
    rig.legs = std::move(figure.legs);
    rig.arms = std::move(figure.arms);
    rig.eyes = std::move(figure.eyes);
    return monster;
}

}  // namespace

std::span<const MonsterLook> RosterOf(ZoneId zone) {
    const Roster* roster = std::ranges::find(Rosters, zone, &Roster::zone);
    // A zone without a roster gives an empty span, so callers can loop over all zones.
    return roster == std::end(Rosters) ? std::span<const MonsterLook>() : roster->looks();
}

Ref<const EnemyDefinition> MonsterNamed(std::string_view recordName) {
    auto& kinds = PerRun<Bestiary>().kinds;
    for (const Roster& roster : Rosters) {
        // `looks` must return the same table at each call, since an iterator from one call is
        // compared with the end from another.
        const auto look = std::ranges::find(roster.looks(), recordName, &MonsterLook::record);
        if (look == roster.looks().end()) continue;
        if (!kinds.contains(recordName)) ReadRoster(roster);
        // Sure to be found, as ReadRoster enters every look of the roster under its record name.
        const Ref<EnemyDefinition>& kind = kinds.find(recordName)->second;
        if (!kind->templateObject) kind->templateObject = MakeTemplate(*look);
        return kind;
    }
    throw RecordError(fmt::format("monstre inconnu : {}", recordName));
}

}  // namespace pelmora
