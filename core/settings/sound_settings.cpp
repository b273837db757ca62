/*
 * Holds the volumes and the mute switch, loads them once from the store, and passes each setter
 * through `Change`, which compares, stores and signals.
 */
#include "core/settings/sound_settings.h"

#include <algorithm>
#include <cmath>

namespace pelmora {

namespace {

constexpr double SilenceGain = 0.0001;  // SilenceDb, as a gain
constexpr double DecibelsPerDecade = 20;
constexpr double MutedFrom = 0.5;

}  // namespace

SoundSettings::SoundSettings(ISettingsStore* store) : _store(store) {
    if (!store) return;
    _music = Clamp01(store->Get(MusicKey, DefaultMusic));
    _sfx = Clamp01(store->Get(SfxKey, DefaultSfx));
    // The switch is written as 0 or 1, so the halfway mark still reads it correctly if the store
    // rounds.
    _muted = store->Get(MutedKey, 0) >= MutedFrom;
}

template <class Value>
void SoundSettings::Change(Value& setting, Value value, std::string_view key) {
    // An equal value causes neither a write nor a signal. NaN equals nothing and would get past
    // this, so the volume setters clamp first.
    if (setting == value) return;
    setting = value;
    if (_store) _store->Set(key, value);
    Changed.Raise();
}

void SoundSettings::SetMusic(double volume) {
    Change(_music, Clamp01(volume), MusicKey);
}

void SoundSettings::SetSfx(double volume) {
    Change(_sfx, Clamp01(volume), SfxKey);
}

void SoundSettings::SetMuted(bool muted) {
    Change(_muted, muted, MutedKey);
}

double SoundSettings::Clamp01(double value) {
    return std::isnan(value) ? 0 : std::clamp(value, 0.0, 1.0);
}

double SoundSettings::ToDecibels(double linear) {
    // Tested first because the logarithm has no finite value at 0. A gain of 0.1 gives -20.
    return linear <= SilenceGain ? SilenceDb : std::min(0.0, DecibelsPerDecade * std::log10(linear));
}

double SoundSettings::FromDecibels(double decibels) {
    return decibels <= SilenceDb ? 0 : std::pow(10.0, decibels / DecibelsPerDecade);
}

}  // namespace pelmora
