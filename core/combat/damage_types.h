#pragma once

#include <string_view>

namespace pelmora {

enum class DamageType { Slash, Pierce, Blunt };

/// Every monster is weak to one type of damage and resists another, going by words in its identifier.
namespace DamageTypes {

inline constexpr double WeakMultiplier = 1.5;
inline constexpr double ResistMultiplier = 0.7;

/// A zone variant has the type of its base model.
DamageType OfWeapon(std::string_view itemId);

std::string_view Name(DamageType type);
DamageType WeakTo(std::string_view enemyId);
DamageType ResistsOf(std::string_view enemyId);

/// The factor on a strike of that type against that monster.
double Multiplier(std::string_view enemyId, DamageType type);

}  // namespace DamageTypes

/// The family of a swing's sound.
enum class SwingKind { Blade, Whisk, Blunt };

namespace SwingKinds {

/// Matches the exact identifier, so every zone variant sounds like a blade.
SwingKind ForWeapon(std::string_view itemId);

}  // namespace SwingKinds

}  // namespace pelmora
