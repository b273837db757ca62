#pragma once

#include "content/sound/synth.h"

namespace pelmora::synth {

/// Percussion (Kick, Shaker, Woodblock and the drums of each set) ignores both key and duration.
enum class Instrument {
    Pluck,
    Marimba,
    Bell,
    Bass,
    Pad,
    Kick,
    Shaker,
    Woodblock,
    // Glass, winds and strings for the frozen lake, the graveyard, the forest and the tea garden. Tom, Brush,
    // Gong and Triangle are percussion.
    Celesta,
    Glass,
    Flute,
    Clarinet,
    Bassoon,
    Koto,
    Wisp,
    Organ,
    Tom,
    Brush,
    Gong,
    Triangle,
    // The forge, the fair, the square and the caravan.
    Brass,
    Piano,
    Toy,
    Saw,
    Oud,
    Ney,
    Anvil,
    Taiko,
    Snare,
    HiHat,
    Ride,
    Clap,
    Doum,
    Tek,
    Riq,
    Horn,
    BambooFlute,
};

/// One note held for `seconds`, followed by its release. It begins and ends in silence.
Wave PlayNote(Instrument instrument, int key, float seconds);

}  // namespace pelmora::synth
