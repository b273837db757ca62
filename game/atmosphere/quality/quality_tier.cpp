/*
 * Keeps the run's quality tunables and a version counter, both held per run. Set finds a key in a
 * table, writes the member through the pointer stored there and raises the version, by which
 * others notice the change. Code that writes to Current() directly has to call Touch itself, or
 * the change goes unnoticed.
 */
#include "game/atmosphere/quality/quality_tier.h"

#include <variant>

#include "base/number_text.h"
#include "base/numeric.h"
#include "base/text.h"
#include "engine/render/post/post_effects.h"
#include "engine/runtime/per_run.h"

namespace pelmora {

namespace {

struct TierVersion {
    int value = 0;
};

struct Tunable {
    std::string_view key;
    std::variant<bool QualityTier::*, int QualityTier::*, float QualityTier::*> field;
};

// Keys are in lower case because Set lowers its input before the search. The order here is the
// order in which Describe prints.
constexpr Tunable Tunables[] = {
    {"blob", &QualityTier::Blobs},
    {"blobopacity", &QualityTier::BlobOpacity},
    {"enemyshadow", &QualityTier::EnemyShadows},
    {"chefshadow", &QualityTier::ChefShadow},
    {"decorblob", &QualityTier::DecorBlobMinHeight},
    {"lightr", &QualityTier::LightRadius},
    {"partr", &QualityTier::ParticleRadius},
    {"partscale", &QualityTier::ParticleScale},
    {"smalldecor", &QualityTier::SmallDecorDistance},
    {"smallsize", &QualityTier::SmallDecorSize},
    {"neighbours", &QualityTier::MaxViewNeighbours},
    {"fps", &QualityTier::TargetFrameRate},
    {"bloom", &QualityTier::Bloom},
    {"monsters", &QualityTier::MonsterCap},
};

template <class T>
void Assign(T& tunable, float value) {
    // Rounds, so 2.6 becomes 3. Up to a million either way a float holds whole numbers exactly, so
    // the detour through `value` loses nothing.
    if constexpr (std::same_as<T, int>)
        value = static_cast<float>(std::clamp(RoundToInt(value), -1'000'000, 1'000'000));
    tunable = static_cast<T>(value);
}

template <class T>
std::string TextOf(T tunable) {
    if constexpr (std::same_as<T, bool>) return std::string(BoolText(tunable));
    return NumberText(tunable, {.maxDecimals = 2});
}

}  // namespace

QualityTier& QualityTier::Current() {
    return PerRun<QualityTier>();
}

int QualityTier::Version() {
    return PerRun<TierVersion>().value;
}

void QualityTier::Touch() {
    ++PerRun<TierVersion>().value;
}

int QualityTier::AliveLimit(int maxAlive, SpawnRank rank) {
    const float cap = Current().MonsterCap;
    if (rank != SpawnRank::Normal || cap >= 1) return maxAlive;
    // Rounds up: a cap of 0.5 on 5 monsters gives 2.5, so 3. The small subtraction keeps a product
    // of 3.00001 at 3 instead of 4.
    const int allowed = CeilToInt(cap * static_cast<float>(maxAlive) - 0.0001f);
    // A cap of 0 still leaves a normal spawner one monster.
    return allowed < 1 ? 1 : std::min(allowed, maxAlive);
}

// The type is qualified because the member Bloom hides it inside the class.
void QualityTier::AdjustPost(pelmora::Bloom& bloom) {
    if (Current().Bloom >= 2) bloom.active = false;
    if (Current().Bloom != 1) return;
    bloom.downscale = BloomDownscale::Quarter;
    bloom.maxIterations = 4;
    bloom.highQualityFiltering = false;
}

bool QualityTier::Reduced() {
    const QualityTier& tier = Current();
    // A fresh QualityTier supplies the untrimmed neighbour count, so this follows the default if
    // it changes.
    return tier.Blobs || tier.LightRadius > 0 || tier.ParticleRadius > 0 || tier.SmallDecorDistance > 0 ||
           tier.MonsterCap < 1 || tier.MaxViewNeighbours < QualityTier().MaxViewNeighbours || tier.Bloom > 0;
}

bool QualityTier::Set(std::string_view pair) {
    const std::vector<std::string_view> halves = Split(pair, '=');
    if (halves.size() != 2) return false;
    const auto* tunable = std::ranges::find(Tunables, ToLower(Trim(halves[0])), &Tunable::key);
    if (tunable == std::end(Tunables)) return false;
    // The visit picks Assign for the member's own type. Text that doesn't parse counts as 0.
    std::visit([&](auto field) { Assign(Current().*field, ParseFloat(halves[1]).value_or(0)); },
               tunable->field);
    Touch();
    return true;
}

std::string QualityTier::Describe() {
    std::string line;
    for (const Tunable& tunable : Tunables) {
        line.append(line.empty() ? "" : " ").append(tunable.key).append("=");
        line += std::visit([](auto field) { return TextOf(Current().*field); }, tunable.field);
    }
    return line;
}

}  // namespace pelmora
