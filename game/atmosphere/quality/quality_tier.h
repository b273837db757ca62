#pragma once

#include <string>
#include <string_view>

#include "core/balance/ranks.h"

namespace pelmora {

struct Bloom;

/// What the quality preset in force allows. Distances are in metres, and 0 sets no limit.
struct QualityTier {
    /// The tunables of this run. Until a preset is applied, they trim nothing.
    static QualityTier& Current();

    /// Goes up at every change, for those who re-apply the tier.
    static int Version();
    static void Touch();

    /// How many monsters a spawner may keep alive.
    static int AliveLimit(int maxAlive, SpawnRank rank);

    /// Trims a blended bloom.
    static void AdjustPost(pelmora::Bloom& bloom);

    /// Whether any tunable trims anything.
    static bool Reduced();

    /// Sets one tunable from "key=value". False for an unknown key.
    static bool Set(std::string_view pair);
    static std::string Describe();

    bool Blobs = false;
    float BlobOpacity = 0.45f;
    bool EnemyShadows = true;
    bool ChefShadow = true;
    float DecorBlobMinHeight = 0;  ///< 0 gives decor no blobs.
    float LightRadius = 0;
    float ParticleRadius = 0;
    float ParticleScale = 1;
    float SmallDecorDistance = 0;
    float SmallDecorSize = 0.9f;
    int MaxViewNeighbours = 8;
    float SafeMargin = 4;     ///< A zone this near is loaded whatever the limit on neighbours.
    int TargetFrameRate = 0;  ///< 0 keeps the platform's.
    int Bloom = 0;            ///< 0 untouched, 1 reduced, 2 off.
    float MonsterCap = 1;     ///< The share of a normal spawner's monsters.
};

}  // namespace pelmora
