/*
 * Plays the game with one thumb and with taps, reading the game's state to decide what to do.
 * Steer is the base of all movement: the loops that wait, plan, walk and fight call it to let time
 * pass, and they measure their limits on the unscaled clock. WalkTo asks PlanWay for a way and has
 * FollowWay walk it, planning again when that fails; Fight and HealAtCamp are built on it. The two
 * methods for the bag settle what is worth doing before they open a screen, and then work through
 * TapOn, which first lifts the thumb.
 */
#include "tests/content/support/stick_player.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "core/combat/combat_rules.h"
#include "core/economy/upgrade_tree.h"
#include "engine/navigation/navigation_agent.h"
#include "engine/platform/screen.h"
#include "engine/runtime/clock.h"
#include "engine/scene/scene_object.h"
#include "game/play/chef/auto_attack.h"
#include "game/play/chef/player_vitals.h"
#include "game/play/health.h"
#include "game/play/monsters/enemy_brain.h"
#include "game/play/session/game_session.h"
#include "game/world/world_manager.h"
#include "tests/engine/support/test_ui.h"

namespace pelmora {

namespace {

// Played after each tap, so that what it opens or closes has settled before the next.
constexpr double PopSeconds = 0.4;
constexpr float ThumbTravel = 300;  ///< Pixels from where the thumb landed: more than a full tilt.
constexpr float Waypoints = 0.75f;  ///< Between the points that a planned way keeps.
// Twice the spacing of the waypoints, so the chef may cut a corner without having to touch each
// point.
constexpr float CloseEnough = 1.5f;
constexpr float FleeBelowShare = 0.3f;

// The chef must exist: callers use the reference without a test. The same goes for the session
// below.
PlayerVitals& Chef() {
    return *PlayerVitals::Instance();
}

GameSession& Session() {
    return *GameSession::Instance();
}

double Unscaled() {
    return Clock::Get().unscaled;
}

/// The lower middle of the screen, where no button lies.
Vec2 ThumbRest() {
    const Int2 size = Screen::Size();
    return {static_cast<float>(size.x) / 2, static_cast<float>(size.y) * 0.3f};
}

// The handle is tested first, since a monster may be destroyed between two frames. One that was
// merely switched off counts as gone too.
bool IsGone(const Handle<EnemyBrain>& monster) {
    return !monster || monster->IsDead() || !monster->Object().IsActive();
}

/// How much a set of bonuses is worth to a fighter, roughly as one point of health each.
double Worth(const StatBlock& bonus) {
    // Five points of damage and 0.1 of attack speed, for example, make 50 + 30 = 80.
    return bonus[StatType::Health] + bonus[StatType::Damage] * 10 + bonus[StatType::AttackSpeed] * 300 +
           bonus[StatType::Armor] * 20 + bonus[StatType::Regen] * 50 + bonus[StatType::MoveSpeed] * 50;
}

double WorthOf(const Equipment& equipment, const ItemDefinition* item) {
    // An empty slot is worth 0, so an owned item with any real bonus beats it. The item's own
    // level counts, so a raised one may beat a better kind at a low level.
    return item ? Worth(item->BonusAt(equipment.LevelOf(item->Id()))) : 0;
}

struct SlotTile {
    EquipmentSlot slot;
    std::string_view tile;
};

constexpr SlotTile WornSlots[] = {
    {EquipmentSlot::Weapon, "ARME"}, {EquipmentSlot::Head, "TÊTE"}, {EquipmentSlot::Body, "CORPS"}};

}  // namespace

void StickPlayer::Steer(Vec3 direction) {
    const Vec2 rest = ThumbRest();
    if (!_held) {
        TestUi::Press(_game, rest);
        _held = true;
    }
    const Vec2 flat{direction.x, direction.z};
    // Any direction longer than negligible gives a full tilt, so callers can pass a plain
    // difference of positions. A shorter one is not normalized, which would divide by almost
    // nothing; the thumb goes back to its resting place instead.
    const Vec2 tilt = Length(flat) > NegligibleLength ? Normalized(flat) * ThumbTravel : Vec2(0);
    TestUi::MoveTo(_game, rest + tilt);
    // Coming back to life at the camp is no jump.
    const Vec3 here = Chef().Position();
    if (_lastSeen && GroundDistance(here, *_lastSeen) > 2 && !Chef().Health().IsDead()) ++_jumps;
    // Forgotten while he is dead, so that the first position after his return has nothing to be
    // compared with.
    _lastSeen = Chef().Health().IsDead() ? std::nullopt : std::optional(here);
}

void StickPlayer::LetGo() {
    if (_held) TestUi::Release(_game, ThumbRest());
    _held = false;
}

bool StickPlayer::WaitUntil(const std::function<bool()>& condition, double mostSeconds) {
    // The condition is tested before the time, so one that already holds plays no frame, and one
    // that comes true on the last frame still counts. Steer is what moves the clock on; without it
    // the loop would not end.
    for (const double end = Unscaled() + mostSeconds; !condition(); Steer({})) {
        if (Unscaled() >= end) return false;
    }
    return true;
}

std::vector<Vec3> StickPlayer::PlanWay(Vec3 goal, float within) {
    const Vec3 from = Chef().Position();
    // A fast scout runs ahead over the navigation meshes while the chef stands, and its track
    // becomes the way. It is a real object in the scene, so the loop below leaves by break and
    // never by return: it has to be destroyed on each path.
    SceneObject& object = SceneObject::Create("Eclaireur");
    object.SetPosition(from);
    NavigationAgent& scout = object.Add<NavigationAgent>();
    scout.speed = 30;
    scout.acceleration = 600;
    scout.SetDestination(goal);

    std::vector<Vec3> way{from};
    bool arrived = false;
    double stillSince = Unscaled();
    for (const double end = Unscaled() + 8; Unscaled() < end;) {
        Steer({});
        const Vec3 at = object.Position();
        if (Distance(at, way.back()) > Waypoints) {
            way.push_back(at);
            stillSince = Unscaled();
        }
        if (GroundDistance(at, goal) < within) {
            arrived = true;
            break;
        }
        // Half a second without a new waypoint means that the scout is stuck or has got as near as
        // it can, so the full 8 s are not spent on a goal out of reach.
        if (Unscaled() - stillSince > 0.5) break;
    }
    way.push_back(object.Position());
    object.Destroy();
    // A track that ends short is thrown away, and WalkTo takes the empty way as a reason to wait
    // and try again.
    if (!arrived) way.clear();
    return way;
}

bool StickPlayer::WalkTo(Vec3 goal, float within, double mostSeconds, const std::function<bool()>& stop) {
    const double end = Unscaled() + mostSeconds;
    for (int attempt = 0; attempt < 6 && Unscaled() < end; ++attempt) {
        // True also when stop holds, so a caller that passes one must check for itself which of
        // the two happened.
        if (GroundDistance(Chef().Position(), goal) < within || (stop && stop())) return true;
        const std::vector<Vec3> way = PlanWay(goal, within);
        if (way.empty()) {
            // No way yet: the island beyond may still be coming in.
            WaitUntil([] { return false; }, 1);
            continue;
        }
        if (FollowWay(way, goal, within, end - Unscaled(), stop)) return true;
        if (Chef().Health().IsDead()) return false;
    }
    return false;
}

bool StickPlayer::FollowWay(const std::vector<Vec3>& way, Vec3 goal, float within, double mostSeconds,
                            const std::function<bool()>& stop) {
    // Point 0 is where he stood when the way was planned.
    std::size_t next = 1;
    Vec3 checkedAt = Chef().Position();
    double checkTime = Unscaled();
    for (const double end = Unscaled() + mostSeconds; Unscaled() < end;) {
        const Vec3 here = Chef().Position();
        if (GroundDistance(here, goal) < within || (stop && stop())) return true;
        if (Chef().Health().IsDead()) return false;
        // The furthest of the next few points that he has come near.
        for (std::size_t ahead = next; ahead < std::min(way.size(), next + 8); ++ahead) {
            if (GroundDistance(here, way[ahead]) < CloseEnough) next = ahead + 1;
        }
        const Vec3 aim = next < way.size() ? way[next] : goal;
        Steer(aim - here);
        if (Unscaled() - checkTime > 1.5) {
            // Less than half a unit in 1.5 s means that he is held up. WalkTo then plans again
            // from where he stands.
            if (GroundDistance(Chef().Position(), checkedAt) < 0.5f) return false;
            checkedAt = Chef().Position();
            checkTime = Unscaled();
        }
    }
    return false;
}

bool StickPlayer::CanBeat(const EnemyDefinition& monster) {
    const GameSession& session = Session();
    // The floors here and below keep a chef with no speed or damage from causing a division by
    // zero.
    const double swings = std::max(session.Stats().Get(StatType::AttackSpeed), 0.1);
    const double damagePerSecond = AutoAttack::SwingDamage(session) * swings;
    const double seconds = monster.maxHealth / std::max(damagePerSecond, 1.0);
    const double harm = monster.attackInterval > 0 ? monster.contactDamage / monster.attackInterval : 0;
    const double rage = monster.rank == EnemyRank::Boss ? CombatRules::EnrageDamageScale : 1;
    // With 200 health against 20 damage per second the fight lasts 10 s; a monster that deals 8
    // every 2 s does 40 harm in that time, and with the margin he needs more than 52 health now. A
    // boss is reckoned as enraged from start to end.
    return seconds * harm * rage * 1.3 < Chef().Health().Current();
}

bool StickPlayer::Fight(EnemyBrain& monster, double mostSeconds) {
    // Held by handle, because the monster may vanish during any frame played below.
    const Handle<EnemyBrain> target(monster);
    Health& health = Chef().Health();
    for (const double end = Unscaled() + mostSeconds; Unscaled() < end;) {
        if (IsGone(target)) return true;
        if (health.IsDead() || health.Current() < health.Max() * FleeBelowShare) return false;
        const Vec3 here = Chef().Position();
        if (GroundDistance(here, target->Position()) > 6) {
            // WalkTo keeps the goal it was given, while the monster moves; this looks at where it
            // is now. Starting at 6 and stopping at 4 keeps him from switching back and forth
            // between walking and closing in.
            const auto near = [&] {
                return IsGone(target) || GroundDistance(Chef().Position(), target->Position()) < 4;
            };
            if (!WalkTo(target->Position(), 4, std::min(30.0, end - Unscaled()), near)) return IsGone(target);
            continue;
        }
        const bool inReach =
            target->SurfaceDistance(here) < static_cast<float>(CombatRules::HeroReach) * 0.7f;
        // Within 70 percent of his reach he stands and lets his own swings do the work; otherwise
        // he goes straight at it.
        Steer(inReach ? Vec3() : target->Position() - here);
    }
    return IsGone(target);
}

bool StickPlayer::HealAtCamp() {
    const WorldManager& world = *WorldManager::Instance();
    const Handle<SceneObject> camp = world.SpawnOf(world.CurrentZone());
    if (!camp) return false;
    if (!WalkTo(camp->Position(), 3, 60)) return false;
    const Health& health = Chef().Health();
    // One percent short is enough, so that the wait does not hang on the last fraction of a point.
    return WaitUntil([&] { return health.Current() >= health.Max() * 0.99f; }, 40);
}

void StickPlayer::TapOn(std::string_view path) {
    LetGo();
    TestUi::Tap(_game, TestUi::Named(path));
    _game.Play(PopSeconds);
}

int StickPlayer::WearTheBest() {
    const Equipment& equipment = Session().Equipment();
    std::vector<std::pair<std::string_view, std::string>> changes;
    for (const SlotTile& worn : WornSlots) {
        const ItemDefinition* best = equipment.ItemIn(worn.slot);
        for (const ItemDefinition& item : equipment.Catalog()) {
            // The search starts from the item worn, and the small margin keeps it there when
            // another is worth the same, so that equal items are not swapped for nothing.
            if (item.Slot() == worn.slot && equipment.Owns(item.Id()) &&
                WorthOf(equipment, &item) > WorthOf(equipment, best) + 0.001)
                best = &item;
        }
        if (best && best != equipment.ItemIn(worn.slot)) changes.emplace_back(worn.tile, best->Id());
    }
    if (changes.empty()) return 0;

    TapOn("BagButton");
    for (const auto& [tile, id] : changes) {
        // The sheet of the item before may still be open, and it is closed before the next slot is
        // tapped.
        if (TestUi::IsShown("SheetClose")) TapOn("SheetClose");
        TapOn(std::string("Doll/").append(tile));
        TapOn("Grid/" + id);
        TapOn("ItemSheet/Equip");
        EXPECT_EQ(equipment.EquippedIn(equipment.Item(id)->Slot()), id) << "after a tap on its sheet";
    }
    if (TestUi::IsShown("SheetClose")) TapOn("SheetClose");
    TapOn("InventoryScreen/Close");
    return static_cast<int>(changes.size());
}

int StickPlayer::BuyUpgrades() {
    const Upgrades& upgrades = Session().Upgrades();
    const auto cheapest = [&]() -> const UpgradeNode* {
        const UpgradeNode* found = nullptr;
        for (const UpgradeNode& node : UpgradeTree::Nodes()) {
            if (upgrades.CanBuy(node) && (!found || upgrades.CostOf(node) < upgrades.CostOf(*found)))
                found = &node;
        }
        return found;
    };
    if (!cheapest()) return 0;

    int bought = 0;
    TapOn("BagButton");
    TapOn("TabEpices");
    // Asked again after each purchase, since it changes both the levels and what can still be
    // paid.
    while (const UpgradeNode* node = cheapest()) {
        const int before = upgrades.Level(node->Id);
        TapOn("Noeud" + std::string(node->Id));
        TapOn("Acheter");
        if (upgrades.Level(node->Id) == before) {
            ADD_FAILURE() << "Buying " << node->Id << " did nothing";
            // Without a rise in level the same node would be picked for ever. Leaving by break
            // still closes both screens below, the tree before the bag that it was opened from.
            break;
        }
        ++bought;
    }
    TapOn("SkillTree/Close");
    TapOn("InventoryScreen/Close");
    return bought;
}

}  // namespace pelmora
