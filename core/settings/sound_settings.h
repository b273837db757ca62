#pragma once

#include <string_view>

#include "base/signal.h"
#include "core/settings/settings_store.h"

namespace pelmora {

/// The player's volumes, from 0 to 1, and mute switch. Each change goes to the store, which is not flushed.
class SoundSettings {
public:
    static constexpr double DefaultMusic = 0.7;
    static constexpr double DefaultSfx = 1.0;
    static constexpr double PauseDuckDb = -8.0;  ///< How far the music drops during a pause.
    static constexpr double SilenceDb = -80.0;
    static constexpr std::string_view MusicKey = "audio.music";
    static constexpr std::string_view SfxKey = "audio.sfx";
    static constexpr std::string_view MutedKey = "audio.muted";

    /// `store` outlives the settings; without one they live in memory only.
    explicit SoundSettings(ISettingsStore* store = nullptr);

    double Music() const { return _music; }
    double Sfx() const { return _sfx; }
    bool Muted() const { return _muted; }
    void SetMusic(double volume);
    void SetSfx(double volume);
    void SetMuted(bool muted);

    double MusicGain() const { return _muted ? 0 : _music; }
    double SfxGain() const { return _muted ? 0 : _sfx; }

    /// NaN gives 0.
    static double Clamp01(double value);
    /// From `SilenceDb` to 0.
    static double ToDecibels(double linear);
    static double FromDecibels(double decibels);

    Signal<> Changed;

private:
    template <class Value>
    void Change(Value& setting, Value value, std::string_view key);

    ISettingsStore* _store;
    double _music = DefaultMusic;
    double _sfx = DefaultSfx;
    bool _muted = false;
};

}  // namespace pelmora
