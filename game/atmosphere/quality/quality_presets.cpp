/*
 * Works out which preset to use and puts it in force. The wanted preset comes from the player's
 * stored choice and an automatic one, the lighter of the device's score and the stored step-down.
 * Apply then replaces the quality tier, derives the renderer's settings from the authored ones,
 * and raises the signal. Much of the code compares presets by order, from `Full` up to `Extreme`,
 * so a greater value must go on meaning a lighter preset.
 */
#include "game/atmosphere/quality/quality_presets.h"

#include <algorithm>

#include "base/number_text.h"
#include "core/settings/device_tier_rules.h"
#include "engine/platform/device.h"
#include "engine/platform/stored_settings.h"
#include "engine/render/quality.h"
#include "engine/runtime/log.h"
#include "engine/runtime/per_run.h"
#include "game/atmosphere/quality/quality_tier.h"
#include "game/world/launch/world_mode.h"

namespace pelmora {

namespace {

// The greatest valid number for a preset, whether stored or given as an argument.
constexpr int Lightest = static_cast<int>(QualityPreset::Extreme);

// Fields that a tier does not name keep the defaults of `QualityTier`.
constexpr QualityTier FullTier{.LightRadius = 26, .ParticleRadius = 30};
constexpr QualityTier AggressiveTier{.Blobs = true,
                                     .BlobOpacity = 0.7f,
                                     .EnemyShadows = false,
                                     .LightRadius = 14,
                                     .ParticleRadius = 14,
                                     .ParticleScale = 0.6f,
                                     .Bloom = 1};
constexpr QualityTier ExtremeTier{.Blobs = true,
                                  .BlobOpacity = 0.7f,
                                  .EnemyShadows = false,
                                  .ChefShadow = false,
                                  .DecorBlobMinHeight = 1.2f,
                                  .LightRadius = 10,
                                  .ParticleRadius = 10,
                                  .ParticleScale = 0.5f,
                                  .MaxViewNeighbours = 1,
                                  .SafeMargin = 16,
                                  .TargetFrameRate = 30,
                                  .Bloom = 2,
                                  .MonsterCap = 0.6f};

struct PresetState {
    QualityPreset current = QualityPreset::Full;
    std::optional<RenderQuality> authored;  ///< As it was before the first application.
    Signal<> changed;
};

void ApplyTunables(QualityPreset preset) {
    QualityTier tier = preset <= QualityPreset::Light        ? FullTier
                       : preset == QualityPreset::Aggressive ? AggressiveTier
                                                             : ExtremeTier;
    // The whole tier is replaced below, so these two, which no preset sets, are carried over from
    // the one in force.
    tier.SmallDecorDistance = QualityTier::Current().SmallDecorDistance;
    tier.SmallDecorSize = QualityTier::Current().SmallDecorSize;
    QualityTier::Current() = tier;
    QualityTier::Touch();
}

// The steps add up, each preset taking those of the ones before it. Authored shadows of 4 cascades
// over 50 m become 2 cascades at `Light`, 1 over 30 m at `Aggressive`, and a distance of 0 at
// `Extreme`. `std::min` keeps an authored value that is already lower.
RenderQuality Lightened(RenderQuality quality, QualityPreset preset) {
    if (preset >= QualityPreset::Light) quality.shadowCascades = std::min(quality.shadowCascades, 2);
    if (preset >= QualityPreset::Aggressive) {
        quality.renderScale = 0.75f;
        quality.shadowDistance = std::min(quality.shadowDistance, 30.0f);
        quality.shadowCascades = 1;
        quality.samples = 1;
        quality.pointLightsPerObject = std::min(quality.pointLightsPerObject, 2);
        quality.highDynamicRange = false;
    }
    if (preset >= QualityPreset::Extreme) {
        quality.renderScale = 0.6f;
        quality.shadowDistance = 0;
        quality.pointLightsPerObject = 1;
    }
    // Written for every preset, so that leaving `Extreme` sets the limit back to 0.
    quality.textureMipLimit = preset >= QualityPreset::Extreme ? 1 : 0;
    return quality;
}

void ApplyRenderSettings(QualityPreset preset) {
    ShaderGlobals::SetFloat(ShaderGlobals::LowQuality, preset >= QualityPreset::Aggressive ? 1 : 0);
    std::optional<RenderQuality>& authored = PerRun<PresetState>().authored;
    // Taken once, before anything is overwritten. Each preset starts from this copy, so that going
    // back to a heavier one regains what a lighter one took away.
    if (!authored) authored = Quality();
    RenderQuality quality = Lightened(*authored, preset);
    // The pace of the frames is the quality driver's business.
    quality.vSyncCount = Quality().vSyncCount;
    quality.targetFrameRate = Quality().targetFrameRate;
    Quality() = quality;
}

// The clamp keeps a stray stored number within the enumeration: 9 reads as `Extreme`, -1 as
// `Full`.
QualityPreset Adapted() {
    return static_cast<QualityPreset>(
        std::clamp(StoredSettings::GetInt(QualityPresets::AdaptedKey), 0, Lightest));
}

void Store(std::string_view key, int value) {
    StoredSettings::SetInt(key, value);
    // Flushed at once, so that the setting does not wait for a later save.
    StoredSettings::Flush();
}

}  // namespace

std::string_view NameOf(QualityPreset preset) {
    // The names stand in the order of the enumeration and are found by its value; one past the end
    // makes `at` throw.
    return std::array{"Full", "Light", "Aggressive", "Extreme"}.at(static_cast<std::size_t>(preset));
}

std::string_view NameOf(QualityChoice choice) {
    return std::array{"Auto", "High", "Medium", "Economy"}.at(static_cast<std::size_t>(choice));
}

namespace QualityPresets {

QualityChoice Choice() {
    const auto stored = static_cast<QualityChoice>(StoredSettings::GetInt(ChoiceKey));
    return stored >= QualityChoice::Auto && stored <= QualityChoice::Economy ? stored : QualityChoice::Auto;
}

void SetChoice(QualityChoice choice) {
    Store(ChoiceKey, static_cast<int>(choice));
}

QualityPreset Automatic() {
    const DeviceInfo& device = Device::Info();
    // The greater is the lighter: a device scored `Light` that once had to step down to
    // `Aggressive` gets `Aggressive`.
    return std::max(DeviceTierRules::Choose(device.memoryMb, device.processorMhz, device.graphicsName),
                    Adapted());
}

QualityPreset Wanted() {
    return DeviceTierRules::Resolve(Choice(), Automatic());
}

QualityPreset Current() {
    return PerRun<PresetState>().current;
}

void Apply(QualityPreset preset) {
    // The preset, the tier and the renderer are all set before the signal, so that a listener
    // finds the new values whichever it reads.
    PerRun<PresetState>().current = preset;
    ApplyTunables(preset);
    ApplyRenderSettings(preset);
    PerRun<PresetState>().changed.Raise();
    const DeviceInfo& device = Device::Info();
    Log::Info("[Qualité] préréglage {} (choix {}, téléphone : {} Mo, {} MHz, {})", NameOf(preset),
              NameOf(Choice()), device.memoryMb, device.processorMhz, device.graphicsName);
}

void ApplyWanted() {
    // An argument that is absent or not a number becomes -1, which falls through to `Wanted`, as
    // does one above the range. An accepted one is applied but not stored.
    const int asked = ParseInt(WorldMode::ArgValue("-quality-preset").value_or("")).value_or(-1);
    Apply(asked >= 0 && asked <= Lightest ? static_cast<QualityPreset>(asked) : Wanted());
}

void RememberAdapted(QualityPreset preset) {
    // Can only grow lighter: remembering `Light` when `Aggressive` is stored writes `Aggressive`
    // again.
    Store(AdaptedKey, static_cast<int>(std::max(preset, Adapted())));
}

const Signal<>& Changed() {
    return PerRun<PresetState>().changed;
}

}  // namespace QualityPresets

}  // namespace pelmora
