#include "content/sound/themes.h"

namespace pelmora::synth {

namespace {

using enum Instrument;

// A sketch of the island's piece: its chords alone, held.
constexpr Track CimetiereTracks[] = {
    {.instrument = Pad, .line = "c - - - - - - -", .gain = 0.3f},
    {.instrument = Bass, .line = "1 - - - 5 - - -", .gain = 0.5f, .lowestKey = 40},
};

}  // namespace

constexpr Score CimetiereTheme{.beatsPerMinute = 84,
                               .swing = 0,
                               .reverb = 0.3f,
                               .chords = "Gm | Gm | Gm | Gm",
                               .tracks = CimetiereTracks};

}  // namespace pelmora::synth
