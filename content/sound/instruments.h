#pragma once

#include "content/sound/synth.h"

namespace pelmora::synth {

/// The last three are percussion, and ignore both key and duration.
enum class Instrument { Pluck, Marimba, Bell, Bass, Pad, Kick, Shaker, Woodblock };

/// One note held for `seconds`, followed by its release. It begins and ends in silence.
Wave PlayNote(Instrument instrument, int key, float seconds);

}  // namespace pelmora::synth
