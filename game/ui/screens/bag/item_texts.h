#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/stats/stat_block.h"

namespace pelmora {

class Equipment;
class ItemDefinition;

/// What the item sheet says of an item that is owned.
namespace ItemTexts {

/// "RARE  ·  ÉVOLUTION 2  ·  TRANCHANT".
std::string RarityLine(const ItemDefinition& item, int copies);

/// "12 copies · 2 / 14 vers l'évolution 2".
std::string CopiesLine(const ItemDefinition& item, int copies);

/// Rich text: its bonus against that of the item worn in its slot, the next copy's gain, and its ability.
std::string Detail(const ItemDefinition& item, const Equipment& equipment);

/// Rich text: a line for each stat that the item gives or would change, gains in green and losses in red.
std::string Compare(const StatBlock& bonus, const StatBlock& delta = {},
                    std::optional<std::string_view> wornName = {});

/// "+2 PV  ·  +1 armure"; empty when nothing grows.
std::string Describe(const StatBlock& gain);

}  // namespace ItemTexts

}  // namespace pelmora
