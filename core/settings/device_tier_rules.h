#pragma once

#include <cstddef>
#include <string_view>

#include "core/settings/quality_preset.h"

/// A first guess at what a device can render, from what it says of itself. `AdaptiveRules` corrects it.
namespace pelmora::DeviceTierRules {

int MemoryPoints(int megabytes);
/// A clock of 0 or less is unknown and scores 0.
int CpuPoints(int maxMhz);
/// An unknown chip scores 0.
int GpuPoints(std::string_view gpuName);

/// The first run of digits at or after `from`; 0 when there is none or it does not fit.
int FirstNumber(std::string_view text, std::size_t from);

int Score(int systemMemoryMb, int cpuMaxMhz, std::string_view gpuName);
QualityPreset FromScore(int score);
QualityPreset Choose(int systemMemoryMb, int cpuMaxMhz, std::string_view gpuName);

/// The preset that the player's choice stands for; `automatic` when it leaves the matter to the game.
QualityPreset Resolve(QualityChoice choice, QualityPreset automatic);

}  // namespace pelmora::DeviceTierRules
