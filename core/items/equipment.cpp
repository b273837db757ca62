/*
 * Keeps the copies owned of each item, what every slot holds and which items have been looked at,
 * and derives from them the stats, the abilities and the weapons of the extra arms. The
 * constructor fills the catalogue, then the levels, then the slots, as each step looks things up
 * in the one before. Slots point into the catalogue, so its items must not be added, removed or
 * moved afterwards. `Stored` reads a slot as it is, while `ItemIn` gives null for one that is not
 * open. Changes are complete before a signal is raised, so listeners read the new state.
 */
#include "core/items/equipment.h"

#include <algorithm>
#include <span>
#include <utility>

#include "base/kept_copy.h"
#include "base/numeric.h"
#include "core/errors.h"

namespace pelmora {

namespace {

using enum EquipmentSlot;

// Index 0 is the first extra arm; `ArmWeapons` matches its list to these slots by position.
constexpr std::array ArmSlots = {Arm3, Arm4};

/// A later item takes the place of an earlier one with the same id.
std::vector<ItemDefinition> WithoutRepeats(std::vector<ItemDefinition> items) {
    // A repeat is written over the earlier entry, so the first position is kept: A, B, A' gives
    // A', B.
    std::vector<ItemDefinition> distinct;
    for (ItemDefinition& item : items) {
        const auto earlier = std::ranges::find(distinct, item.Id(), &ItemDefinition::Id);
        if (earlier == distinct.end()) {
            distinct.push_back(std::move(item));
        } else {
            *earlier = std::move(item);
        }
    }
    return distinct;
}

// Accepts null, so callers can pass an empty slot straight in.
bool Has(const ItemDefinition* item, Ability ability) {
    return item && item->Ability() == ability;
}

}  // namespace

Equipment::Equipment(std::vector<ItemDefinition> catalog, std::string_view starterId,
                     const std::map<std::string, int>& owned,
                     const std::map<std::string, std::string>& equipped,
                     const std::optional<std::vector<std::string>>& seen)
    : _catalog(WithoutRepeats(std::move(catalog))) {
    // The lookup is in `_catalog`, since the parameter has been moved from.
    const ItemDefinition* starter = Item(starterId);
    if (!starter) throw ArgumentError("Objet de départ inconnu : " + std::string(starterId), "starterId");

    for (const auto& [id, copies] : owned) {
        // Each id in `_levels` is thus in the catalogue with at least one copy. `Equip` and
        // `Wearable` rely on this when they use the result of `Item` without a null check.
        if (copies > 0 && Item(id)) _levels.emplace(id, copies);
    }
    // Copies of the starter restored from the save are kept; the single copy is only for a save
    // without any.
    _levels.try_emplace(starter->Id(), 1);
    // Must follow the levels, because `Wearable` accepts only owned items.
    RestoreWorn(equipped, *starter);

    if (seen) {
        _seen.insert(seen->begin(), seen->end());
    } else {
        for (const auto& [id, copies] : _levels) _seen.insert(id);
    }
    // The starter is never shown as new, even when the saved list leaves it out.
    _seen.insert(starter->Id());
}

void Equipment::RestoreWorn(const std::map<std::string, std::string>& equipped,
                            const ItemDefinition& starter) {
    // Uses `Store`, so closed slots are restored too and show their item once they open. An
    // unowned or misplaced item leaves its slot empty.
    for (EquipmentSlot slot : AllEquipmentSlots) {
        const auto saved = equipped.find(std::string(NameOf(slot)));
        if (saved != equipped.end()) Store(slot, Wearable(saved->second, slot));
    }
    if (!Stored(Weapon)) Store(Weapon, &starter);
    // One weapon cannot be in both hands; the main hand keeps it. The main slot has been filled
    // just above, so two empty slots do not meet here.
    if (Stored(OffHand) == Stored(Weapon)) Store(OffHand, nullptr);
}

bool Equipment::IsExtraWeaponSlot(EquipmentSlot slot) {
    return slot == OffHand || slot == Arm3 || slot == Arm4;
}

const ItemDefinition* Equipment::Item(std::string_view id) const {
    const auto found = std::ranges::find(_catalog, id, &ItemDefinition::Id);
    return found == _catalog.end() ? nullptr : &*found;
}

int Equipment::LevelOf(std::string_view id) const {
    const auto found = _levels.find(id);
    return found == _levels.end() ? 0 : found->second;
}

// One extra arm opens `Arm3`, two open `Arm4` as well.
bool Equipment::SlotOpen(EquipmentSlot slot) const {
    switch (slot) {
        case OffHand: return _secondWeaponUnlocked;
        case Arm3: return _extraArms >= 1;
        case Arm4: return _extraArms >= 2;
        default: return true;
    }
}

std::optional<std::string> Equipment::EquippedIn(EquipmentSlot slot) const {
    const ItemDefinition* item = ItemIn(slot);
    return item ? std::optional(item->Id()) : std::nullopt;
}

const ItemDefinition* Equipment::ItemIn(EquipmentSlot slot) const {
    return SlotOpen(slot) ? Stored(slot) : nullptr;
}

void Equipment::SetExtraArms(int count) {
    const int arms = std::clamp(count, 0, MaxExtraArms);
    // `exchange` hands back the old count, so a signal is raised only on a real change. Asking for
    // 5 when 2 are open clamps to 2 and stays silent. Weapons of closed arms remain stored.
    if (std::exchange(_extraArms, arms) != arms) Changed.Raise();
}

void Equipment::SetSecondWeaponUnlocked(bool unlocked) {
    if (std::exchange(_secondWeaponUnlocked, unlocked) != unlocked) Changed.Raise();
}

bool Equipment::IsNew(std::string_view id) const {
    return Owns(id) && !_seen.contains(id);
}

bool Equipment::AnyNew() const {
    return std::ranges::any_of(_levels, [this](const auto& owned) { return !_seen.contains(owned.first); });
}

void Equipment::MarkSeen(std::string_view id) {
    // An item that is not owned is not marked, and a second call raises nothing.
    if (!IsNew(id)) return;
    _seen.emplace(id);
    SeenChanged.Raise();
}

bool Equipment::Equip(const std::string& id) {
    if (!Owns(id)) return false;
    const ItemDefinition* item = Item(id);
    if (item == ItemIn(item->Slot())) return true;
    // The wanted weapon is in the off hand, so the main weapon goes there in exchange. This store
    // is silent; the next line raises one signal for the whole swap.
    if (item == ItemIn(OffHand)) Store(OffHand, Stored(Weapon));
    StoreAndAnnounce(item->Slot(), item);
    return true;
}

bool Equipment::EquipOffHand(const std::string& id) {
    const ItemDefinition* weapon = Wearable(id, OffHand);
    if (!weapon || !SlotOpen(OffHand)) return false;
    if (weapon == Stored(Weapon)) {
        // With nothing to swap in, the move would leave the main hand empty, so it is refused.
        if (!Stored(OffHand)) return false;
        Store(Weapon, Stored(OffHand));
    }
    StoreAndAnnounce(OffHand, weapon);
    return true;
}

bool Equipment::EquipArm(EquipmentSlot arm, const std::string& id) {
    const ItemDefinition* weapon = Wearable(id, arm);
    // No swap is needed here, as an arm may hold the same weapon as another hand.
    if (!weapon || (arm != Arm3 && arm != Arm4) || !SlotOpen(arm)) return false;
    StoreAndAnnounce(arm, weapon);
    return true;
}

void Equipment::ClearOffHand() {
    if (SlotOpen(OffHand)) StoreAndAnnounce(OffHand, nullptr);
}

void Equipment::ClearArm(EquipmentSlot arm) {
    StoreAndAnnounce(arm, nullptr);
}

int Equipment::Grant(const std::string& id, int copies) {
    const ItemDefinition* item = Item(id);
    if (!item) throw ArgumentError("Objet inconnu : " + id, "id");
    if (copies < 1) throw ArgumentOutOfRangeError("copies", "au moins une copie");

    const int before = LevelOf(id);
    // The total stops at the limit of int instead of wrapping round to a negative level.
    const int total = SaturatingAdd(before, copies);
    const bool firstCopy = before == 0;
    _levels[id] = total;
    if (firstCopy) {
        // Silent, because `Changed` is raised below for the copies and the slot together.
        if (DeservesWearing(*item)) Store(item->Slot(), item);
        // A saved list may already hold this id although no copy was owned; without the erase, the
        // item would not count as new.
        _seen.erase(id);
    }

    Changed.Raise();
    Granted.Raise(id, total);
    CopiesGranted.Raise(id, copies, before);
    if (firstCopy) SeenChanged.Raise();
    return total;
}

StatBlock Equipment::Bonus() const {
    StatBlock bonus;
    // `ItemIn` leaves out an off hand that is not open.
    for (EquipmentSlot slot : {Weapon, Head, Body, OffHand}) {
        if (const ItemDefinition* item = ItemIn(slot)) bonus.AddInPlace(BonusOf(*item));
    }
    return bonus;
}

// The number of arms comes from the caller, not from `_extraArms`. An arm that falls back on the
// main weapon counts its ability again: with a single owned weapon and two arms, its strength is
// added three times. Head and body give one value each, with 0 and 1 as the neutral ones.
AbilityTotals Equipment::Abilities(int extraArms) const {
    Items weapons = {ItemIn(Weapon), ItemIn(OffHand)};
    for (const ItemDefinition* weapon : ArmWeapons(extraArms)) weapons.push_back(weapon);

    const auto sum = [&weapons](Ability ability, double (*strength)(Rarity)) {
        double total = 0;
        for (const ItemDefinition* weapon : weapons) {
            if (Has(weapon, ability)) total += strength(weapon->Rarity());
        }
        return total;
    };
    const ItemDefinition* head = ItemIn(Head);
    const ItemDefinition* body = ItemIn(Body);
    return {sum(Ability::Crit, AbilityRules::CritChance),
            sum(Ability::LifeSteal, AbilityRules::LifeStealShare),
            sum(Ability::Bleed, AbilityRules::BleedShare),
            Has(head, Ability::Appetite) ? AbilityRules::SpiceBonus(head->Rarity()) : 0,
            Has(body, Ability::ThickSkin) ? AbilityRules::DamageTakenFactor(body->Rarity()) : 1};
}

std::vector<std::string> Equipment::ExtraWeapons(int count) const {
    std::vector<std::string> ids;
    // An arm without a weapon still gets an entry, so that positions keep matching the arms.
    for (const ItemDefinition* weapon : ArmWeapons(count)) ids.push_back(weapon ? weapon->Id() : "");
    return ids;
}

const ItemDefinition* Equipment::ArmWeapon(std::string_view id) const {
    const ItemDefinition* weapon = Item(id);
    return weapon ? weapon : ItemIn(Weapon);
}

// Swaps one damage bonus for the other, each at its owned level. With a hit of 50, a main bonus of
// 20 and an arm bonus of 8, the result is 38; with a hit of 10 it would be -2, and becomes 1.
double Equipment::ArmHit(double damage, std::string_view armWeapon) const {
    const auto damageBonus = [this](const ItemDefinition* weapon) {
        return weapon ? BonusOf(*weapon)[StatType::Damage] : 0.0;
    };
    return std::max(1.0, damage + (damageBonus(ArmWeapon(armWeapon)) - damageBonus(ItemIn(Weapon))));
}

std::map<std::string, std::string> Equipment::EquippedIds() const {
    std::map<std::string, std::string> ids;
    CopyEquippedIds(ids);
    return ids;
}

void Equipment::CopyEquippedIds(std::map<std::string, std::string>& ids) const {
    // In the order of the names, as the map holds them.
    std::array<std::pair<std::string_view, std::string_view>, AllEquipmentSlots.size()> worn;
    // Only the first `count` entries are filled and passed on. They are views of the slot names
    // and item ids, so no string is built here.
    std::size_t count = 0;
    for (EquipmentSlot slot : AllEquipmentSlots) {
        // `Stored` rather than `ItemIn`, so that items in closed slots are not lost from the
        // result.
        if (const ItemDefinition* item = Stored(slot)) worn[count++] = {NameOf(slot), item->Id()};
    }
    const auto named = std::span(worn).first(count);
    std::ranges::sort(named);
    CopyIfChanged(ids, named);
}

const ItemDefinition* Equipment::Stored(EquipmentSlot slot) const {
    const auto index = static_cast<std::size_t>(slot);
    // A slot value outside the enumeration reads as empty here, whereas `Store` throws for it
    // through `at`.
    return index < _equipped.size() ? _equipped[index] : nullptr;
}

void Equipment::Store(EquipmentSlot slot, const ItemDefinition* item) {
    _equipped.at(static_cast<std::size_t>(slot)) = item;
}

void Equipment::StoreAndAnnounce(EquipmentSlot slot, const ItemDefinition* item) {
    if (Stored(slot) == item) return;
    Store(slot, item);
    Changed.Raise();
}

const ItemDefinition* Equipment::Wearable(std::string_view id, EquipmentSlot slot) const {
    if (!Owns(id)) return nullptr;
    const ItemDefinition* item = Item(id);
    // Further hands take items made for the main weapon slot; other slots take only their own
    // kind.
    return item->Slot() == (IsExtraWeaponSlot(slot) ? Weapon : slot) ? item : nullptr;
}

StatBlock Equipment::BonusOf(const ItemDefinition& item) const {
    return item.BonusAt(LevelOf(item.Id()));
}

bool Equipment::DeservesWearing(const ItemDefinition& newItem) const {
    const ItemDefinition* worn = ItemIn(newItem.Slot());
    if (!worn) return true;
    // A rarer item is still refused if any stat would drop. It is compared at one copy, however
    // many are granted: without evolution, 5 damage per copy loses to a worn item with 10 copies
    // of 2, since 5 - 20 is negative.
    return newItem.Rarity() > worn->Rarity() &&
           !ItemComparison::Delta(newItem, 1, worn, LevelOf(worn->Id())).HasNegative();
}

// Chosen weapons are placed first, and the gaps are then filled in order. For three arms with only
// `Arm4` set to X and idle weapons A and B, the result is A, X, B. Arms past the second have no
// slot and always take a filler.
Equipment::Items Equipment::ArmWeapons(int count) const {
    Items weapons(static_cast<std::size_t>(std::max(0, count)));
    for (std::size_t arm = 0; arm < std::min(weapons.size(), ArmSlots.size()); ++arm) {
        weapons[arm] = Stored(ArmSlots[arm]);
    }
    // Taken before the gaps are filled, so that a chosen weapon is not also handed out as idle.
    const Items idle = IdleWeaponsBestFirst(weapons);
    auto next = idle.begin();
    for (const ItemDefinition*& weapon : weapons) {
        if (!weapon) weapon = next != idle.end() ? *next++ : Stored(Weapon);
    }
    return weapons;
}

Equipment::Items Equipment::IdleWeaponsBestFirst(const Items& armWeapons) const {
    Items idle;
    for (const ItemDefinition& item : _catalog) {
        // Comparing addresses is enough, as all these pointers lead into `_catalog`.
        const bool inUse = &item == ItemIn(Weapon) || &item == ItemIn(OffHand) ||
                           std::ranges::find(armWeapons, &item) != armWeapons.end();
        if (item.Slot() == Weapon && !inUse && Owns(item.Id())) idle.push_back(&item);
    }
    // Rarity decides before copies: a rare weapon with 1 copy precedes an uncommon one with 50.
    // Full ties keep the catalogue order, so the choice is repeatable.
    std::ranges::stable_sort(idle, std::greater(), [this](const ItemDefinition* weapon) {
        return std::pair(weapon->Rarity(), LevelOf(weapon->Id()));
    });
    return idle;
}

}  // namespace pelmora
