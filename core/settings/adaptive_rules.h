#pragma once

#include <span>

#include "core/settings/quality_preset.h"

/// Judges windows of measured frame times, in milliseconds.
namespace pelmora::AdaptiveRules {

inline constexpr float WindowSeconds = 6;
inline constexpr float SlowMedianMs = 42;
inline constexpr int SlowWindowsToStepDown = 2;
inline constexpr float IgnoreFrameMs = 250;  ///< Frames this long are loading hitches, and are not collected.
inline constexpr float Missed60Ms = 20;      ///< A longer frame missed the pace of 60 a second.
inline constexpr float MaxMissedShare = 0.2f;

/// 0 for no frames. Sorts them only as far as it needs, in place.
float MedianMs(std::span<float> frameMs);
bool IsSlow(float medianMs);

/// Whether to step down now. `slowWindows` is the caller's count of slow windows in a row, kept here.
bool Decide(float medianMs, int& slowWindows);

/// The next less demanding preset, if there is one.
QualityPreset StepDown(QualityPreset preset);

/// Whether so many frames miss the pace of 60 a second that a steady 30 would look better.
bool Uneven60(std::span<const float> frameMs);

}  // namespace pelmora::AdaptiveRules
