#pragma once

namespace pelmora {

/// The rank of a monster record and of its spawner.
enum class SpawnRank { Normal, Elite, Boss };

/// The rank of a live monster, as the combat and economy rules see it.
enum class EnemyRankKind { Normal, Elite, Boss };

/// The value that goes with a rank of either kind. Anything that is no rank counts as normal.
template <class Rank, class Value>
constexpr Value ByRank(Rank rank, Value normal, Value elite, Value boss) {
    if (rank == Rank::Boss) return boss;
    return rank == Rank::Elite ? elite : normal;
}

constexpr EnemyRankKind KindOf(SpawnRank rank) {
    return ByRank(rank, EnemyRankKind::Normal, EnemyRankKind::Elite, EnemyRankKind::Boss);
}

}  // namespace pelmora
