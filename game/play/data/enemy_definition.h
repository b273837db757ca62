#pragma once

#include "core/balance/balance_curve.h"
#include "core/balance/ranks.h"
#include "engine/maths/color.h"
#include "game/play/data/item_asset.h"

namespace pelmora {

class SceneObject;

using EnemyRank = SpawnRank;

/// One kind of food monster.
struct EnemyDefinition {
    static constexpr float BossScale = 0.7f;

    float VisualScale() const { return rank == EnemyRank::Boss ? BossScale : 1; }
    bool FightsBack() const { return contactDamage > 0; }
    bool CanMove() const { return moveSpeed > 0; }
    StatBlock Gains() const { return StatEntry::ToBlock(gains); }

    /// The tier whose spices and season points it pays.
    int Tier() const { return BalanceCurve::TierOfStamp(balanceTier); }

    std::string name;  ///< The record's own: it goes into save keys, and sets the weakness.
    std::string displayName;
    float maxHealth = 20;
    float contactDamage = 3;
    float attackInterval = 1;      ///< Seconds.
    float moveSpeed = 2.5f;        ///< Metres a second.
    std::vector<StatEntry> gains;  ///< What the chef keeps for eating one.
    int balanceTier = 0;
    Handle<SceneObject> templateObject;  ///< Carries `EnemyBrain` and `Health`.
    EnemyRank rank = EnemyRank::Normal;
    std::vector<std::string> drops;  ///< Item ids; at most one drops at a death.
    float dropChance = 1;
    Color juiceColor = Colors::White;
};

}  // namespace pelmora
