#pragma once

#include <string_view>

#include "base/signal.h"
#include "core/settings/quality_preset.h"

namespace pelmora {

/// The names of the enumerations' members.
std::string_view NameOf(QualityPreset preset);
std::string_view NameOf(QualityChoice choice);

/// Chooses a preset, and puts it in force on the quality tier and the renderer.
namespace QualityPresets {

inline constexpr std::string_view ChoiceKey = "qualite_choix";
inline constexpr std::string_view AdaptedKey = "qualite_adaptee";

/// The player's stored setting. A stored number that is no choice counts as `Auto`.
QualityChoice Choice();
void SetChoice(QualityChoice choice);

/// What the device scores, or what it has ever had to step down to if that is lighter.
QualityPreset Automatic();
QualityPreset Wanted();

/// The one applied last.
QualityPreset Current();
void Apply(QualityPreset preset);

/// The first application of a run, which "-quality-preset" overrides.
void ApplyWanted();

/// Keeps `Automatic` at least this light from now on.
void RememberAdapted(QualityPreset preset);

const Signal<>& Changed();

}  // namespace QualityPresets

}  // namespace pelmora
