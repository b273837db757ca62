/*
 * Scores memory, processor clock and graphics chip separately, adds the points and maps the sum to
 * a quality preset. `Choose` runs that whole path, and `Grade` does the band lookups for the
 * points and the preset alike. With 6000 MB, 2800 MHz and "Adreno 650" the points are 2 + 1 + 1 =
 * 4, which gives `Light`. `Resolve` lets the player's choice override an automatic result.
 */
#include "core/settings/device_tier_rules.h"

#include <limits>
#include <string>

#include "base/number_text.h"
#include "base/text.h"

namespace pelmora::DeviceTierRules {

namespace {

/// Tables of these go downwards, and end with a row for `AnyLower`.
template <class Result>
struct Band {
    int from;
    Result result;
};

// No `int` is below this, so the search in `Grade` stops at the last row at the latest.
constexpr int AnyLower = std::numeric_limits<int>::min();

constexpr Band<int> MemoryBands[] = {{7600, 3}, {5600, 2}, {3600, 1}, {2600, 0}, {AnyLower, -2}};
constexpr Band<int> CpuBands[] = {{2900, 2}, {2400, 1}, {1900, 0}, {AnyLower, -1}};
constexpr Band<int> AdrenoBands[] = {{800, 3}, {700, 2}, {640, 1}, {600, 0}, {500, -1}, {AnyLower, -2}};
constexpr Band<int> MaliBands[] = {{710, 2}, {76, 1}, {60, 0}, {AnyLower, -1}};
constexpr Band<QualityPreset> ScoreBands[] = {
    {6, QualityPreset::Full},
    {4, QualityPreset::Light},
    {2, QualityPreset::Aggressive},
    {AnyLower, QualityPreset::Extreme},
};

struct GpuFamily {
    std::string_view word;
    int points;
};

/// The families that score the same whatever their model number.
constexpr GpuFamily GpuFamilies[] = {
    {"nvidia", 3},     {"geforce", 3}, {"radeon", 3},   {"apple", 3},
    {"immortalis", 3}, {"xclipse", 2}, {"powervr", -1},
};
constexpr int OldMaliPoints = -2;

template <class Result, std::size_t Count>
Result Grade(int value, const Band<Result> (&bands)[Count]) {
    std::size_t row = 0;
    while (value < bands[row].from) ++row;
    return bands[row].result;
}

}  // namespace

int MemoryPoints(int megabytes) {
    return Grade(megabytes, MemoryBands);
}

int CpuPoints(int maxMhz) {
    // Without this case an unknown clock would fall in the last band and lose a point.
    return maxMhz <= 0 ? 0 : Grade(maxMhz, CpuBands);
}

int GpuPoints(std::string_view gpuName) {
    const std::string name = ToLower(gpuName);
    for (const auto& [word, points] : GpuFamilies) {
        if (Contains(name, word)) return points;
    }
    // Digits before the word do not count. A name with no number after it reads as 0 and gets the
    // lowest band, -2.
    if (const std::size_t at = name.find("adreno"); at != name.npos)
        return Grade(FirstNumber(name, at), AdrenoBands);
    if (const std::size_t at = name.find("mali-"); at != name.npos) {
        // The T models are settled before their number is read: 880 would otherwise land in the
        // top band.
        return name.substr(at).starts_with("mali-t") ? OldMaliPoints
                                                     : Grade(FirstNumber(name, at), MaliBands);
    }
    return 0;
}

int FirstNumber(std::string_view text, std::size_t from) {
    constexpr std::string_view Digits = "0123456789";
    const std::size_t first = text.find_first_of(Digits, from);
    if (first == text.npos) return 0;
    text.remove_prefix(first);
    // When the digits run to the end, the search gives `npos` and `substr` takes them all.
    return ParseInt(text.substr(0, text.find_first_not_of(Digits))).value_or(0);
}

int Score(int systemMemoryMb, int cpuMaxMhz, std::string_view gpuName) {
    return MemoryPoints(systemMemoryMb) + CpuPoints(cpuMaxMhz) + GpuPoints(gpuName);
}

QualityPreset FromScore(int score) {
    return Grade(score, ScoreBands);
}

QualityPreset Choose(int systemMemoryMb, int cpuMaxMhz, std::string_view gpuName) {
    return FromScore(Score(systemMemoryMb, cpuMaxMhz, gpuName));
}

QualityPreset Resolve(QualityChoice choice, QualityPreset automatic) {
    switch (choice) {
        case QualityChoice::High: return QualityPreset::Full;
        case QualityChoice::Medium: return QualityPreset::Aggressive;
        case QualityChoice::Economy: return QualityPreset::Extreme;
        // Covers `Auto` and any stored number that matches no choice.
        default: return automatic;
    }
}

}  // namespace pelmora::DeviceTierRules
