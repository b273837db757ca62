/*
 * Reduces a window of frame times to a median and counts slow windows in a row to decide when to
 * lower the quality. The caller keeps that count between calls.
 */
#include "core/settings/adaptive_rules.h"

#include <algorithm>

namespace pelmora::AdaptiveRules {

float MedianMs(std::span<float> frameMs) {
    if (frameMs.empty()) return 0;
    const auto middle = frameMs.begin() + static_cast<std::ptrdiff_t>(frameMs.size() / 2);
    std::ranges::nth_element(frameMs, middle);
    if (frameMs.size() % 2 == 1) return *middle;
    // Nothing before `middle` is larger than it, so the maximum there is the other middle value:
    // 10, 40, 20, 30 gives (20 + 30) / 2 = 25.
    return (*std::max_element(frameMs.begin(), middle) + *middle) / 2;
}

bool IsSlow(float medianMs) {
    return medianMs > SlowMedianMs;
}

bool Decide(float medianMs, int& slowWindows) {
    slowWindows = IsSlow(medianMs) ? slowWindows + 1 : 0;
    if (slowWindows < SlowWindowsToStepDown) return false;
    // Starting again from 0 makes the next step wait for two more slow windows.
    slowWindows = 0;
    return true;
}

QualityPreset StepDown(QualityPreset preset) {
    return std::min(static_cast<QualityPreset>(static_cast<int>(preset) + 1), QualityPreset::Extreme);
}

bool Uneven60(std::span<const float> frameMs) {
    const auto missed = std::ranges::count_if(frameMs, [](float ms) { return ms > Missed60Ms; });
    return static_cast<float>(missed) > MaxMissedShare * static_cast<float>(frameMs.size());
}

}  // namespace pelmora::AdaptiveRules
