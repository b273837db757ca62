#pragma once

#include "game/play/audio/audio_library.h"

namespace pelmora {

/// The library of this run: the rules of "audio.json" with the clips that they name. The first call makes the
/// effects; a piece of music is made in the background when it is first played. Throws `RecordError`.
Ref<const AudioLibrary> GameSounds();

}  // namespace pelmora
