/*
 * Collects frame times into windows and acts when one closes. Each window with enough frames is
 * checked for an uneven 60 and, if the choice is `Auto`, for a slow median, which may lower the
 * preset. Frames within a grace period are left out, since starting, loading a zone and changing
 * preset all disturb the timing.
 */
#include "game/atmosphere/quality/adaptive_quality.h"

#include "core/settings/adaptive_rules.h"
#include "engine/render/quality.h"
#include "engine/runtime/log.h"
#include "engine/runtime/time.h"
#include "game/atmosphere/quality/quality_presets.h"
#include "game/atmosphere/quality/quality_tier_driver.h"
#include "game/world/world_manager.h"

namespace pelmora {

namespace {

// Real seconds.
constexpr double GraceAtStart = 8;
constexpr double GraceAfterLoad = 3;
constexpr double GraceAfterStep = 5;

constexpr std::size_t FewestFrames = 60;
constexpr int UnevenWindowsToFallBack = 2;

}  // namespace

void AdaptiveQuality::Start() {
    QualityPresets::ApplyWanted();
    _windowStart = Time::Real();
    _graceUntil = _windowStart + GraceAtStart;
    if (const Handle<WorldManager> world = WorldManager::Instance())
        Listen(world->ZoneLoaded, [this](ZoneId) { OnZoneLoaded(); });
}

void AdaptiveQuality::OnZoneLoaded() {
    // The later end wins: a zone loaded 1 s after the start would end its grace at 4 s, but the 8
    // s of the start still hold.
    _graceUntil = std::max(_graceUntil, Time::Real() + GraceAfterLoad);
    _frames.clear();
}

void AdaptiveQuality::Update() {
    // While the game is paused nothing is gathered, and the frames from before the pause are
    // dropped as well.
    if (Time::Scale() <= 0) return _frames.clear();
    const double now = Time::Real();
    const float ms = Time::UnscaledDelta() * 1000;
    if (ms < AdaptiveRules::IgnoreFrameMs && now >= _graceUntil) _frames.push_back(ms);
    if (now - _windowStart >= AdaptiveRules::WindowSeconds) CloseWindow();
}

void AdaptiveQuality::CloseWindow() {
    _windowStart = Time::Real();
    // A window with fewer frames is no evidence either way, and leaves both counts as they were.
    if (_frames.size() >= FewestFrames) {
        // Goes first, while the frames are still in the order they came: CheckSpeed may reorder
        // them.
        CheckCadence();
        if (QualityPresets::Choice() == QualityChoice::Auto) CheckSpeed();
    }
    _frames.clear();
}

void AdaptiveQuality::CheckCadence() {
    const bool uneven = Quality().targetFrameRate == QualityTierDriver::MobileFrameRate &&
                        !QualityTierDriver::CadenceFallback() && AdaptiveRules::Uneven60(_frames);
    // One even window starts the count again, so only two uneven ones in a row bring the fallback.
    _unevenWindows = uneven ? _unevenWindows + 1 : 0;
    if (_unevenWindows < UnevenWindowsToFallBack) return;
    _unevenWindows = 0;
    Log::Info("[Qualité] 60 i/s non tenus : 30 i/s réguliers pour cette session");
    QualityTierDriver::FallBackTo30();
}

void AdaptiveQuality::CheckSpeed() {
    const float median = AdaptiveRules::MedianMs(_frames);  // the window is done with, so it may be reordered
    if (!AdaptiveRules::Decide(median, _slowWindows)) return;
    const QualityPreset current = QualityPresets::Current();
    const QualityPreset lighter = AdaptiveRules::StepDown(current);
    // No lighter preset is left, so there is nothing to store or apply.
    if (lighter == current) return;
    Log::Info("[Qualité] trop lent (médiane {:.0f} ms) : {} -> {}", median, NameOf(current), NameOf(lighter));
    QualityPresets::RememberAdapted(lighter);
    QualityPresets::Apply(lighter);
    _graceUntil = Time::Real() + GraceAfterStep;
}

}  // namespace pelmora
