#pragma once

#include <cstdint>
#include <string>

namespace pelmora {

class Upgrades;
struct UpgradeNode;

/// What the upgrade tree says.
namespace UpgradeTexts {

/// "1 épice", "2 épices".
std::string Spices(std::int64_t amount);

/// 0.06 gives "6 %".
std::string Percent(double share);

/// Under a node's disc: "3/10", or for a node of one level "OK" once it is bought.
std::string Level(const UpgradeNode& node, int level);

// The lines of the detail card, from the top.
std::string Name(const UpgradeNode& node, int level);
std::string Effect(const UpgradeNode& node, int level);
std::string Status(const UpgradeNode& node, const Upgrades& upgrades);  ///< Why it cannot be bought, if so.
std::string BuyCaption(const UpgradeNode& node, const Upgrades& upgrades);

}  // namespace UpgradeTexts

}  // namespace pelmora
