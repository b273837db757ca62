#include "core/settings/adaptive_rules.h"

#include <algorithm>
#include <vector>

namespace pelmora::AdaptiveRules {

float MedianMs(std::span<const float> frameMs) {
    if (frameMs.empty()) return 0;
    std::vector<float> sorted(frameMs.begin(), frameMs.end());
    std::ranges::sort(sorted);
    const std::size_t middle = sorted.size() / 2;
    return sorted.size() % 2 == 1 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

bool IsSlow(float medianMs) {
    return medianMs > SlowMedianMs;
}

bool Decide(float medianMs, int& slowWindows) {
    slowWindows = IsSlow(medianMs) ? slowWindows + 1 : 0;
    if (slowWindows < SlowWindowsToStepDown) return false;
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
