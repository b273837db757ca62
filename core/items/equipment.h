#pragma once

#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/signal.h"
#include "core/items/abilities.h"
#include "core/items/item_definition.h"

namespace pelmora {

/// The player's gear: the copies owned of each item, what is worn, and what has been looked at.
/// A slot that is not open hides its item but keeps it. Changes take their ids by value, since a caller may
/// have them from something that the change, or one of its listeners, overwrites.
class Equipment {
public:
    static constexpr int MaxExtraArms = 2;

    /// Restores a save, dropping what is unknown or impossible. With no `seen` list, all that is owned counts
    /// as seen. Raises an argument error when the starter is not in the catalogue.
    Equipment(std::vector<ItemDefinition> catalog, std::string_view starterId,
              const std::map<std::string, int>& owned = {},
              const std::map<std::string, std::string>& equipped = {},
              const std::optional<std::vector<std::string>>& seen = std::nullopt);

    static bool IsExtraWeaponSlot(EquipmentSlot slot);

    /// In the order given. The definitions last as long as this object.
    const std::vector<ItemDefinition>& Catalog() const { return _catalog; }

    /// Null for an unknown id.
    const ItemDefinition* Item(std::string_view id) const;

    /// The copies owned.
    int LevelOf(std::string_view id) const;
    bool Owns(std::string_view id) const { return LevelOf(id) > 0; }

    bool SlotOpen(EquipmentSlot slot) const;

    /// Nothing, or null, for a slot that is empty or not open.
    std::optional<std::string> EquippedIn(EquipmentSlot slot) const;
    const ItemDefinition* ItemIn(EquipmentSlot slot) const;

    int ExtraArms() const { return _extraArms; }
    void SetExtraArms(int count);
    bool SecondWeaponUnlocked() const { return _secondWeaponUnlocked; }
    void SetSecondWeaponUnlocked(bool unlocked);

    bool IsNew(std::string_view id) const;
    bool AnyNew() const;
    void MarkSeen(std::string_view id);

    /// These answer whether the item is now worn there. The main and off-hand weapons swap places when one
    /// is asked into the other's hand; an extra arm may repeat any weapon.
    bool Equip(const std::string& id);
    bool EquipOffHand(const std::string& id);
    bool EquipArm(EquipmentSlot arm, const std::string& id);

    void ClearOffHand();
    void ClearArm(EquipmentSlot arm);

    /// Adds copies and returns the new total. A first copy is worn at once if it is better in every way.
    /// Raises an argument error for an unknown item or fewer than one copy.
    int Grant(const std::string& id, int copies);

    /// The stats of what is worn. Extra arms add none.
    StatBlock Bonus() const;
    AbilityTotals Abilities(int extraArms) const;

    /// The weapon of each extra arm: the one chosen for it, else the best idle one, else the main weapon.
    std::vector<std::string> ExtraWeapons(int count) const;

    /// The weapon that an extra arm swings: the item of that id, or the main weapon for an id it does not
    /// know.
    const ItemDefinition* ArmWeapon(std::string_view id) const;

    /// The hit of an extra arm: `damage` with the arm weapon's damage bonus in place of the main one's; at
    /// least 1.
    double ArmHit(double damage, std::string_view armWeapon) const;

    const std::map<std::string, int, std::less<>>& OwnedLevels() const { return _levels; }

    /// By slot name, hidden slots included.
    std::map<std::string, std::string> EquippedIds() const;
    /// The same into a kept map, which is rewritten only when it differs.
    void CopyEquippedIds(std::map<std::string, std::string>& ids) const;
    const std::set<std::string, std::less<>>& SeenIds() const { return _seen; }

    /// Copies, worn items or open slots have changed.
    Signal<> Changed;

    /// The item's id and its new total.
    Signal<const std::string&, int> Granted;

    /// The item's id, the copies added and the copies owned before.
    Signal<const std::string&, int, int> CopiesGranted;

    /// The set of new items has changed.
    Signal<> SeenChanged;

private:
    using Items = std::vector<const ItemDefinition*>;

    void RestoreWorn(const std::map<std::string, std::string>& equipped, const ItemDefinition& starter);
    const ItemDefinition* Stored(EquipmentSlot slot) const;
    void Store(EquipmentSlot slot, const ItemDefinition* item);
    void StoreAndAnnounce(EquipmentSlot slot, const ItemDefinition* item);

    /// The item, if it is owned and of the kind that the slot takes.
    const ItemDefinition* Wearable(std::string_view id, EquipmentSlot slot) const;
    StatBlock BonusOf(const ItemDefinition& item) const;
    bool DeservesWearing(const ItemDefinition& newItem) const;
    Items ArmWeapons(int count) const;
    Items IdleWeaponsBestFirst(const Items& armWeapons) const;

    std::vector<ItemDefinition> _catalog;
    std::map<std::string, int, std::less<>> _levels;
    std::array<const ItemDefinition*, AllEquipmentSlots.size()> _equipped{};  ///< Into `_catalog`.
    std::set<std::string, std::less<>> _seen;
    int _extraArms = 0;
    bool _secondWeaponUnlocked = false;
};

}  // namespace pelmora
