#pragma once

#include "content/sound/synth.h"
#include "game/play/audio/audio_library.h"

namespace pelmora::synth {

/// Every effect is brought to this `Loudness`, in LUFS, so that the volumes in "audio.json" alone set the
/// balance.
inline constexpr float EffectLoudness = -12;

/// The variants of an effect; none for one that the game never plays.
std::vector<Wave> MakeEffect(SfxId id);

}  // namespace pelmora::synth
