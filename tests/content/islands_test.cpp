/*
 * Checks that the world's rules, the tours and the tidying find what they count on in each island.
 * The parameterised tests play the whole game on one island's map and probe its colliders and its
 * navigation mesh; most of the later ones work on plans, layouts or monster records without
 * playing a map. Two helpers cast rays down from height 60 and return the name of what they meet,
 * so that a failure can tell what is in the way. Points on the ground are Vec2, with the world's z
 * in y.
 */
#include "content/islands/islands.h"

#include <set>

#include <gtest/gtest.h>

#include "content/monsters/bestiary.h"
#include "content/program.h"
#include "content/world/island.h"
#include "content/world/island_builder.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/capture/dev_capture.h"
#include "game/play/monsters/enemy_brain.h"
#include "game/play/monsters/spawner.h"
#include "game/world/fitting/zone_tidy.h"
#include "game/world/launch/map_launcher.h"
#include "game/world/zone_space.h"
#include "tests/base/support/temporary_folder.h"
#include "tests/engine/support/test_engine.h"

namespace pelmora {

// GoogleTest finds this function through the namespace of its argument when it prints a test's
// parameter, so it must stay out of the unnamed namespace below.
void PrintTo(const IslandEntry& entry, std::ostream* out) {
    *out << NameOf(entry.zone);
}

namespace {

// The ray runs from height 60 down to -10, so anything lower reads as nothing. It makes no
// exception for the chef, as Underfoot does.
std::string FirstHitAt(Vec2 point) {
    const auto hit = Physics::Raycast(AtHeight(point, 60), Axis::Down, 70);
    return hit ? hit->collider->Object().Name() : "nothing";
}

/// Plays each island alone.
class Islands : public testing::TestWithParam<IslandEntry> {
protected:
    Islands() { _engine.Start(GameProgram()); }

    // Made from the test's parameter before the constructor's body starts it, so the map is chosen
    // by then. The zone's index picks the argument, which ties MapLauncher::All() to the order of
    // the ZoneId values.
    TestEngine _engine{{.arguments = {"-map", MapLauncher::All()[IndexOf(GetParam().zone)].Arg}}};
    const Island _island = GetParam().describe();
};

TEST_P(Islands, KeepToTheRulesOfEveryZone) {
    ASSERT_TRUE(_engine.PlayUntil([] { return Spawner::All().back()->AliveCount() > 0; }));
    // The roster and the plan are separate lists joined by the record's name: a monster of the
    // roster that no spawner names fails here.
    for (const MonsterLook& look : RosterOf(_island.zone))
        EXPECT_GT(std::ranges::count(_island.spawners, look.record, &SpawnerPlan::record), 0) << look.record;
    // A spawner's centre may itself be off the navigation mesh, provided that the mesh comes
    // within its radius.
    for (const Handle<Spawner>& spawner : Spawner::All())
        EXPECT_TRUE(Navigation::NearestPoint(spawner->Position(), spawner->radius)) << spawner->ChargeKey();

    for (const Side side : AllSides) {
        // Only a side with a neighbour needs a way out, so the loop does not run for the others.
        // The points go from 0 to 29.5 in steps of 0.5, each with 0.4 m of tolerance.
        for (float outward = 0; outward < 30 && WorldLayout::Neighbor(_island.zone, side); outward += 0.5f) {
            const Vec2 point = OnSide(side, outward);
            EXPECT_TRUE(Navigation::NearestPoint(AtHeight(point, 0), 0.4f))
                << FirstHitAt(point) << " blocks " << point.x << ", " << point.y;
        }
        // This holds on all sides, with a neighbour or without: 63 points a metre apart, from -31
        // to 31, must each meet a Limite object first.
        for (float along = -31; along < 32; ++along)
            EXPECT_TRUE(FirstHitAt(OnSide(side, 31.5f, along)).starts_with("Limite"))
                << NameOf(side) << along;
    }
}

struct Walk {
    Vec2 from;
    Vec2 to;
};

/// Where the tours put the chef. A drop falls from high above onto whatever is solid, a stand is placed on
/// the ground as it is, a fight is staged round a combat centre, and a walk goes straight ahead.
struct TourPoints {
    ZoneId zone;
    std::vector<Vec2> drops;
    std::vector<Vec2> stands;
    std::vector<Vec2> combatCentres;
    std::vector<Walk> walks;
};

// Built on the first call and kept. The tour test dereferences its search in this list at once, so
// each zone of AllIslands() needs an entry, even one with empty lists.
const std::vector<TourPoints>& EveryZonesTourPoints() {
    static const std::vector<TourPoints> points = {
        {ZoneId::Potager,
         {{6, -19}, {0.5f, 0.5f}, {0.5f, 11.5f}},
         {{-17, 25}, {25, -16}, {16, -25}, {-25, 16}, {27.5f, 0.5f}, {0, 20}, {0, 11}},
         {{0.3f, -4}, {3.2f, -5.5f}}},
        {ZoneId::Ville,
         {{0.5f, 11.6f}},
         {{0, -27}, {26, -27}, {-26, -27}, {0, -19}, {0, 21}},
         {{-6.5f, -13}}},
        {ZoneId::Asie,
         {{-4.4f, -19}},
         {{-8, -25}, {-25, 8}, {-25, -25}, {18, 25}, {25, -16}},
         {{0.6f, -5.5f}}},
        {ZoneId::Foret, {}, {{-25, 0}, {-25, 8}, {25, -14}, {-22, -25}, {20, -25}, {24, 0}}, {{0.6f, -5.5f}}},
        {ZoneId::Glace,
         {},
         {{0, 27.5f},
          {-27.5f, 0},
          {26.5f, 26.5f},
          {-26.5f, 26.5f},
          {-26.5f, -26.5f},
          {-17, -27.5f},
          {27.5f, 17},
          {0, -15},
          {20, 0}},
         {{0.6f, -5.5f}}},
        {ZoneId::Bonbons,
         {},
         {{-21, 9},
          {0.3f, 6.5f},
          {11, 4},
          {0, 25},
          {20, 24},
          {-20, 24},
          {25, 16},
          {-25, 16},
          {16, -25},
          {-16, -25},
          {0, 14},
          {0, -20}},
         {{0.6f, -5.5f}}},
        {ZoneId::Cimetiere,
         {{-3, -19}},
         {{0, 20}, {0, 14}, {18, 22}, {22, -10}, {-20, 22}, {18, -24}, {0, -20}},
         {{2.5f, -8.5f}}},
        // The chef falls onto these stands from 4 m up, save the last.
        {ZoneId::Sable,
         {{12, -14},
          {-12, -14},
          {0.5f, 2},
          {0.5f, 6.6f},
          {0.5f, 0.5f},
          {-4.4f, -19.4f},
          {-6, 0},
          {-20, -26},
          {24, -2},
          {25, 12},
          {24, 24},
          {24, -24},
          {-24, 24},
          {-24, -24}},
         {{0, 10}},
         {{-0.6f, -3.6f}},
         {{{0.3f, -4}, {-2.6f, 5.6f}}}},
        {ZoneId::Lave,
         {{-18, -14}, {-13, 17}, {0, 2}, {0, 6}, {0, 14.5f}, {9, 14.5f}, {-1.5f, -19}, {0, -4}, {-12, -4}},
         {{0, 0}, {0, -26}, {26, 0}},
         {{3.2f, -7.5f}}},
    };
    return points;
}

// How far above or below 0 the ground may lie under a point where the chef is put.
constexpr float StandHeightTolerance = 0.3f;
// Added to a spawner's radius to give the least distance from its centre to a stand: a spawner of
// radius 3 must be at least 8 m away.
constexpr float MonsterNotice = 5;
constexpr float CombatRadius = 8.5f;
constexpr float BossSpawnerRadius = 1.5f;
constexpr float ChefHalfWidth = 0.4f;
constexpr float KneeHeight = 0.5f;

// Ground is known by the start of its object's name alone. A walkable surface named otherwise
// fails the checks of the tours, so a new kind of ground needs its prefix here.
bool IsGroundName(std::string_view name) {
    return name.starts_with("Sol") || name.starts_with("Passerelle") || name.starts_with("Pont");
}

/// The first solid thing under the point, and how high it is. The chef does not count: he is moved away.
std::pair<std::string, float> Underfoot(Vec2 point) {
    std::array<RayHit, 24> buffer;
    std::optional<RayHit> nearest;
    // The nearest hit is kept by comparing distances, so the order of the hits does not matter.
    // Triggers are passed over because they hold nobody up.
    for (const RayHit& hit : Physics::RaycastAll(AtHeight(point, 60), Axis::Down, 70, buffer)) {
        const bool isChef = hit.collider->Object().Name() == "Chef";
        if (!isChef && !hit.collider->isTrigger && (!nearest || hit.distance < nearest->distance))
            nearest = hit;
    }
    // The height of 0 would pass the callers' height test, so it is the name that makes them fail.
    if (!nearest) return {"nothing", 0};
    return {nearest->collider->Object().Name(), nearest->point.y};
}

TEST_P(Islands, LetTheToursPutTheChefOnOpenGround) {
    ASSERT_TRUE(_engine.PlayUntil([] { return Spawner::All().back()->AliveCount() > 0; }));
    const TourPoints& tour = *std::ranges::find(EveryZonesTourPoints(), _island.zone, &TourPoints::zone);

    const auto expectGround = [](Vec2 point, std::string_view what) {
        const auto [name, height] = Underfoot(point);
        EXPECT_TRUE(IsGroundName(name) && std::abs(height) < StandHeightTolerance)
            << what << " " << point.x << ", " << point.y << " lands on " << name << " at " << height;
        // Searches from the height that the ray found, not from 0, so that ground slightly up or
        // down uses none of the tolerance of 0.6.
        EXPECT_TRUE(Navigation::NearestPoint(AtHeight(point, height), 0.6f))
            << what << " " << point.x << ", " << point.y << " is off the navigation mesh";
    };

    // These three drops are common to all the islands. The tour's own are added, and so are its
    // combat centres, which must therefore pass as landing places too.
    std::vector<Vec2> drops = {{0, -26}, {0, -20}, {0.5f, 8.6f}};
    drops.insert(drops.end(), tour.drops.begin(), tour.drops.end());
    drops.insert(drops.end(), tour.combatCentres.begin(), tour.combatCentres.end());
    for (const Vec2 drop : drops) expectGround(drop, "drop");

    std::vector<Vec2> stands = tour.stands;
    for (const Side side : AllSides) {
        if (!WorldLayout::Neighbor(_island.zone, side)) continue;
        // Adds three stands on the way to each neighbour, so an island's number of stands depends
        // on its place in the world.
        for (const float outward : {22.0f, 26.0f, 29.5f}) stands.push_back(OnSide(side, outward));
    }
    for (const Handle<Spawner>& spawner : Spawner::All()) {
        // Bosses are left out of the distance check below, so their spawners are held to a small
        // radius instead, which keeps them near their place.
        if (spawner->definition->rank == EnemyRank::Boss) {
            EXPECT_LE(spawner->radius, BossSpawnerRadius);
        }
    }
    for (const Vec2 stand : stands) {
        expectGround(stand, "stand");
        for (const Handle<Spawner>& spawner : Spawner::All()) {
            const Ref<const EnemyDefinition>& kind = spawner->definition;
            const float distance = Distance(XZ(spawner->Position()), stand);
            // The boss keeps to its arena, and the north axis passes through it.
            if (kind->contactDamage <= 0 || kind->rank == EnemyRank::Boss) continue;
            // A monster without contact damage never gets here, so a stand may be right beside
            // one.
            EXPECT_GE(distance, MonsterNotice + spawner->radius)
                << "stand " << stand.x << ", " << stand.y << " is within reach of " << kind->displayName;
        }
    }

    for (const Vec2 centre : tour.combatCentres) {
        // The rings have radii 1, 2.5, 4, 5.5, 7 and 8.5, with twelve points on each, so a centre
        // is probed at 72 places. These steps are exact in floating point, which is why the last
        // ring is not lost to rounding.
        for (float radius = 1; radius <= CombatRadius; radius += 1.5f) {
            for (float degrees = 0; degrees < 360; degrees += 30) {
                const Vec2 point =
                    centre + radius * Vec2(std::sin(Radians(degrees)), std::cos(Radians(degrees)));
                const auto [name, height] = Underfoot(point);
                EXPECT_TRUE(IsGroundName(name) && std::abs(height) < StandHeightTolerance)
                    << "the fight round " << centre.x << ", " << centre.y << " meets " << name << " at "
                    << point.x << ", " << point.y;
            }
        }
    }

    // Down the middle and along both shoulders, at the height of his knees.
    for (const auto& [from, to] : tour.walks) {
        // The shoulder is the direction turned by a quarter: walking along 0, 1 gives 0.4, 0. The
        // sides -1, 0 and 1 then start the three parallel rays. A walk needs two different ends,
        // or its direction could not be normalised.
        const Vec2 ahead = glm::normalize(to - from), shoulder = ChefHalfWidth * Vec2(ahead.y, -ahead.x);
        for (const float side : {-1.0f, 0.0f, 1.0f}) {
            std::array<RayHit, 24> buffer;
            const Vec3 start = AtHeight(from + side * shoulder, KneeHeight);
            // The direction has no height, so the ray stays at knee level, and it stops where the
            // walk ends.
            for (const RayHit& hit :
                 Physics::RaycastAll(start, AtHeight(ahead, 0), Distance(from, to), buffer)) {
                const SceneObject& object = hit.collider->Object();
                // The chef and the monsters do not belong to the island's ground plan, so meeting
                // one does not make the walk blocked.
                const bool fighter = object.Name() == "Chef" || object.GetInParents<EnemyBrain>();
                EXPECT_TRUE(hit.collider->isTrigger || fighter || IsGroundName(object.Name()))
                    << "the walk from " << from.x << ", " << from.y << " meets " << object.Name() << " after "
                    << hit.distance;
            }
        }
    }
}

// A new island is taken up here without a change, but it also needs its entry in the tour points.
INSTANTIATE_TEST_SUITE_P(All, Islands, testing::ValuesIn(AllIslands().begin(), AllIslands().end()));

// The smallest island that shows the rule: a straight river of lava along z 9, which cannot be
// waded, and one crossing over it from x -2 to 2. What is not set here keeps its default.
Island LavaRiver() {
    return {.zone = ZoneId::Lave,
            .terrain = {
                .waters = {{.track = {{{-28, 9}, {28, 9}}, 3}, .liquid = Liquid::Lava, .wadeable = false}},
                .crossings = {{{-2, 6}, {2, 12}}}}};
}

TEST(IslandBuilder, WallsOffWhatCannotBeWadedAndKeepsItsCrossingLevel) {
    TestEngine engine;
    engine.Start({.scenes = {{"Lave", [](Scene&) { return BuildIsland(LavaRiver); }}}});

    // At x 10.3 the river has no crossing, so something must stand over it. At x 0 the crossing
    // runs from z 6 to 12, and there the ground must be at height 0 and on the navigation mesh.
    EXPECT_EQ(FirstHitAt({10.3f, 9}), "Berge");
    EXPECT_NEAR(Physics::Raycast({0, 60, 9}, Axis::Down, 70).value().point.y, 0, 0.01f);
    EXPECT_TRUE(Navigation::NearestPoint({0, 0, 9}, 0.3f));
}

// A tour lights its dusk view under the island's dusk sky, so the director must be handed both skies.
TEST(IslandBuilder, HandsTheSkiesToTheCaptureDirector) {
    // Declared before the engine and so destroyed after it: the engine's user folders lie inside,
    // and they must last until it has shut down.
    TemporaryFolder folder;
    TestEngine engine({.arguments = {"-map", "foret", "-capture", folder.PathOf("photos"), "-foret-photos",
                                     "-only", "aucune"},
                       .folders = UserFolders::Under(folder.Path())});
    engine.Start(GameProgram());
    // The condition is asked again as the game plays, so the director may be missing at first. The
    // handle is tested before the skies and the probe are read through it.
    EXPECT_TRUE(engine.PlayUntil([] {
        const Handle<DevCapture> director = Scenes::FindFirst<DevCapture>();
        return director && director->SkyDay() && director->SkyDusk() && director->Probe();
    }));
}

TEST(Spawners, ShareNoKeyAndGiveEachIslandTheBossThatTheMapNames) {
    TestEngine engine;
    std::set<RespawnKey> keys;
    for (const IslandEntry& entry : AllIslands()) {
        std::vector<std::string> bosses;
        for (const SpawnerPlan& plan : entry.describe().spawners) {
            const Ref<const EnemyDefinition> kind = MonsterNamed(plan.record);
            // Compares two conditions: a normal monster must have no key, and one of any other
            // rank must have one.
            EXPECT_EQ(plan.key == RespawnKey::None, kind->rank == EnemyRank::Normal) << plan.record;
            // The second part of insert's result is false for a key already in the set. The set
            // lasts through the loop over the islands, so a key used on two of them is caught as
            // well. None is left out because normal monsters share it.
            EXPECT_TRUE(plan.key == RespawnKey::None || keys.insert(plan.key).second) << plan.record;
            if (kind->rank == EnemyRank::Boss) bosses.push_back(kind->displayName);
        }
        // Comparing whole lists asks for exactly one boss: an island with none or with two fails,
        // as does one with the wrong name.
        EXPECT_EQ(bosses, std::vector{std::string(ZoneSpace::BossName(entry.zone))});
    }
}

struct Roster {
    ZoneId zone;
    std::vector<std::string_view> names;  ///< Every one that the zone must have, by its display name.
};

TEST(Rosters, HoldEveryMonsterUnderItsExactName) {
    const Roster rosters[] = {
        {ZoneId::Potager, {"Tomate", "Carotte", "Aubergine", "Chou", "Citrouille géante"}},
        {ZoneId::Ville,
         {"Cornet de frites", "Hot-dog", "Canette de soda", "Tranche de pizza", "Donut glacé", "Kebab géant",
          "Club sandwich", "Maxi Burger Roi"}},
        {ZoneId::Asie,
         {"Maki endormi", "Nigiri", "Ravioli vapeur", "Brochette yakitori", "Mochi matcha",
          "Crevette tempura", "Panier vapeur géant", "Dragon de ramen"}},
        {ZoneId::Foret,
         {"Cèpe somnolent", "Cerise espiègle", "Framboise", "Châtaigne", "Gland costaud",
          "Amanite tue-mouches", "Pomme de pin guerrière", "Cerf-vorlane"}},
        {ZoneId::Glace,
         {"Myrtille givrée", "Cornet de glace", "Citron congelé", "Radis blanc", "Poire de glace",
          "Chou de Bruxelles frigorifié", "Esquimau géant", "Bonhomme de glace pilée"}},
        {ZoneId::Bonbons,
         {"Ours en gélatine", "Guimauve", "Sucre d'orge", "Macaron", "Cupcake", "Tablette de chocolat",
          "Éclair géant", "Gâteau de mariage"}},
        {ZoneId::Cimetiere,
         {"Champignon spectre", "Citrouille-fantôme", "Ail vampire", "Aubergine momie", "Poireau squelette",
          "Chou-fleur cerveau", "Grande courge sorcière", "Noix de coco spectrale"}},
        {ZoneId::Sable,
         {"Figue de Barbarie", "Datte", "Citron Vert", "Grenade", "Noix de Coco Bandit", "Scarabée Pastèque",
          "Piment Djinn", "Ananas Pharaon"}},
        {ZoneId::Lave,
         {"Piment rouge", "Saucisse grillée", "Mangue en feu", "Maïs soufflé", "Marshmallow fondu",
          "Piment dragon", "Barbecue ardent", "Marmite de chili géante"}},
    };
    TestEngine engine;
    for (const Roster& roster : rosters) {
        std::vector<std::string> names;
        for (const MonsterLook& look : RosterOf(roster.zone))
            names.push_back(MonsterNamed(look.record)->displayName);
        // A count of exactly 1 refuses a missing name and a doubled one alike. Monsters beyond the
        // listed names are allowed.
        for (const std::string_view name : roster.names)
            EXPECT_EQ(std::ranges::count(names, name), 1) << NameOf(roster.zone) << ": " << name;
    }
}

/// Props that the world's tidy rules switch off to open a way, each to be found in its area (bounds
/// included).
struct TidiedProp {
    ZoneId zone;
    std::string_view name;
    Rect area;
};

// An area holds the prop's pivot, not its whole extent. It also tells apart props of one name:
// CimGargouille is listed twice, once by the gate and once some 23 m to the east.
constexpr TidiedProp TidiedProps[] = {
    // The gate and its gargoyle at the south end of the footbridge to the witch's circle.
    {ZoneId::Cimetiere, "CimGrille", {{-20, 9.2f}, {-17.6f, 11.2f}}},
    {ZoneId::Cimetiere, "CimGargouille", {{-18.6f, 9.2f}, {-17.2f, 10.4f}}},
    // The sentinel on the way to the brain's pen.
    {ZoneId::Cimetiere, "CimGargouille", {{4.6f, 13.4f}, {6.2f, 15}}},
};

TEST(IslandLayouts, PutThePropsThatTheWorldTidiesAway) {
    for (const TidiedProp& tidied : TidiedProps) {
        // The result is dereferenced at once, so a zone in the table must also be in AllIslands().
        const IslandEntry& entry = *std::ranges::find(AllIslands(), tidied.zone, &IslandEntry::zone);
        const Layout layout = LayOut(entry.describe());
        const auto inArea = [&](const PlacedProp& placed) {
            const Vec2 at = XZ(placed.position);
            return placed.prop->name == tidied.name && at.x >= tidied.area.min.x &&
                   at.x <= tidied.area.max.x && at.y >= tidied.area.min.y && at.y <= tidied.area.max.y;
        };
        EXPECT_TRUE(std::ranges::any_of(layout.Props(), inArea))
            << NameOf(tidied.zone) << ": no " << tidied.name << " in " << tidied.area.min.x << ", "
            << tidied.area.min.y << " to " << tidied.area.max.x << ", " << tidied.area.max.y;
    }
}

// Left behind, a seal would block the passage that the world clears.
TEST(IslandLayouts, SealTheGapsBesideAPropThatTheWorldClearsWithThatProp) {
    // Counts the owned seals over all the islands. The check at the end needs at least one, or the
    // test on owners would pass without having looked at anything.
    int owned = 0;
    for (const IslandEntry& entry : AllIslands()) {
        const Layout layout = LayOut(entry.describe());
        // Works on an index because a wall names its owner by its place in the layout's list of
        // props.
        const auto isCleared = [&](std::size_t i) {
            const Prop& prop = *layout.Props()[i].prop;
            // A prop without a name of its own is looked up under its model's name.
            return prop.solid && ZoneTidy::Clears(entry.zone, prop.name.empty() ? prop.model.name : prop.name,
                                                  layout.Props()[i].position);
        };
        for (const Wall& wall : layout.Walls()) {
            // A seal with an owner is tied to that prop, which must therefore be one that the
            // world clears. It may touch its owner, so the distances below are not asked of it.
            if (wall.owner) {
                EXPECT_TRUE(isCleared(*wall.owner)) << NameOf(entry.zone);
                ++owned;
                continue;
            }
            // A seal without an owner stays when the props are cleared, so neither of its ends may
            // lie in one that goes.
            for (std::size_t i = 0; i < layout.Props().size(); ++i) {
                if (!isCleared(i)) continue;
                const PlacedProp& cleared = layout.Props()[i];
                EXPECT_TRUE(cleared.Distance(wall.from) > 0 && cleared.Distance(wall.to) > 0)
                    << NameOf(entry.zone) << ": a seal from " << wall.from.x << ", " << wall.from.y << " to "
                    << wall.to.x << ", " << wall.to.y << " reaches into " << cleared.prop->model.name;
            }
        }
    }
    EXPECT_GT(owned, 0);
}

}  // namespace
}  // namespace pelmora
