#include "content/sound/themes.h"

namespace pelmora::synth {

namespace {

using enum Instrument;

// The forest's piece is a woodwind dance in B flat, in six-eight, in four sections of eight bars: the flute's
// tune, its answer in rising sequences over a clarinet, a darker bridge where the clarinet leads and the
// flute calls back like a bird, and the tune again, climbing an octave before it comes home.
constexpr std::string_view ForetChords =
    "Bb | Eb | Bb | F  | Gm | Eb | F7    | Bb |"
    "Bb | Eb | Bb | Gm | Cm | F  | Eb F7 | Bb |"
    "Gm | Dm | Eb | Bb | Cm | Gm | Eb    | F7 |"
    "Bb | Eb | Bb | F  | Gm | Eb | Cm F7 | Bb";

constexpr std::string_view ForetTune =
    "D5 -  Eb5 F5 -  D5  | G5 -  -  Bb5 - G5  | F5 -  D5 Bb4 - C5  | C5 -  A4 F4 -  .   |"
    "G4 -  Bb4 D5 -  G5  | Eb5 - G5 Bb5 - G5  | A5 -  G5 F5 -  Eb5 | D5 -  -  -  -  .   |"
    "F5 -  D5 F5  -  Bb5 | G5 -  Eb5 G5 - Bb5 | F5 -  D5 Bb4 - D5  | D5 -  -  G5 -  -   |"
    "Eb5 - -  G5  -  C6  | C6 -  A5 F5  - A5  | G5 -  Bb5 A5 - C6  | Bb5 - -  -  -  .";
constexpr std::string_view ForetHomecoming =
    "D5 -  Eb5 F5 -  D5  | G5 -  -  Bb5 - G5  | F5 -  D5 F5  - Bb5 | C6 -  -  A5 -  F5  |"
    "G5 -  Bb5 D6 -  Bb5 | Eb6 - D6 C6  - Bb5 | C6 -  Bb5 A5 - F5  | Bb5 - -  -  Bb4 C5";
constexpr std::string_view ForetClarinetTune =
    "G4 -  Bb4 D5 -  -   | F5 -  Eb5 D5 - A4  | G4 -  Bb4 Eb5 - G5 | F5 -  -  D5 -  -   |"
    "Eb5 - D5 C5  -  G4  | Bb4 - C5 D5  - G5  | G5 -  F5 Eb5 - C5  | C5 -  -  -  -  .";
constexpr std::string_view ForetBirdCalls =
    ".  .  .  .  .  .  | .  .  .  F6 D6 .  | .  .  .  .  .  .  | .  .  .  Bb5 D6 F6 |"
    ".  .  .  .  .  .  | .  .  .  G6 D6 .  | .  .  .  .  .  .  | C6 D6 Eb6 F6 -  .";
constexpr std::string_view ForetCounter = "3 - - 5 - - | 5 - - 3 - - | 1' - - 5 - - | 3 - - - 1 -";
constexpr std::string_view ForetBassoon =
    "1 - - 5 - - | 1 - - 5 - - | 1 - - 5 - - | 1 - 3 5 - - |"
    "1 - - 5 - - | 1 - - 5 - - | 1 - - 1 - - | 1 - - 5 - 3 |"
    "1 - - 5 - - | 1 - - 5 - - | 1 - - 5 - - | 1 - - 5 - - |"
    "1 - - 5 - - | 1 - - 3 - - | 1 - - 1 - - | 1 - 5 1' - 5 |"
    "1 - 5 1' - 5 | 1 - - 5 - 3 | 1 - 5 1' - 5 | 1 - - 5 - - |"
    "1 - 5 1' - 5 | 1 - - 5 - 3 | 1 - - 3 - 5 | 1 - - 5 3 1 |"
    "1 - - 5 - - | 1 - - 5 - - | 1 - - 5 - - | 1 - 3 5 - - |"
    "1 - - 5 - - | 1 - - 5 - - | 1 - - 1 - - | 1 - - 5 - 3";
constexpr std::string_view ForetHarp = "1 5 3' 1' 3' 5 | 1 5 3' 5' 3' 1'";
constexpr std::string_view ForetDrum =
    "x . . x . . | x . . x . . | x . . x . . | x . . x . x |"
    "x . . x . . | x . . x . . | x . . x . . | x . x x x x";
constexpr std::string_view ForetPecker =
    ". . . . . . | . . . . . . | . . . . . . | . . . . . . | . . . . . . | . . . . . . | . . . . . . | . . . "
    "x x x";

// Instrument, line, first bar, bars, gain, pan, lowest key.
constexpr Track ForetTracks[] = {
    {Flute, ForetTune, 0, 16, 0.7f, 0.1f},
    {Clarinet, ForetCounter, 8, 8, 0.32f, -0.35f, 58},
    {Clarinet, ForetClarinetTune, 16, 8, 0.5f, -0.15f},
    {Flute, ForetBirdCalls, 16, 8, 0.4f, 0.45f},
    {Flute, ForetHomecoming, 24, 8, 0.7f, 0.1f},
    {Clarinet, "3 - - 1' - - | 5 - - 3 - -", 24, 8, 0.3f, -0.35f, 58},
    {.instrument = Bassoon, .line = ForetBassoon, .gain = 0.3f, .pan = -0.1f, .lowestKey = 38},
    {Pad, "c - - - - -", 0, 8, 0.14f, 0.3f},
    {Pluck, ForetHarp, 8, 8, 0.2f, 0.35f, 55},
    {Pluck, "1 - 5 3' - 5 | 1 - 5 1' - 5", 16, 8, 0.22f, 0.35f, 55},
    {Pluck, ForetHarp, 24, 7, 0.2f, 0.35f, 55},
    {Pluck, "1 5 3' 1' - -", 31, 1, 0.2f, 0.35f, 55},
    {Pad, "c - - - - -", 24, 8, 0.1f, 0.3f},
    {Tom, ForetDrum, 0, 32, 0.3f, -0.2f},
    // The shaker keeps a light step under the tune, and thins back to it as the loop comes round.
    {Shaker, "x . . x . .", 0, 8, 0.15f, 0.5f},
    {Shaker, "x x x x x x", 8, 8, 0.2f, 0.5f},
    {Shaker, "x . x x . x", 16, 8, 0.2f, 0.5f},
    {Shaker, "x x x x x x", 24, 7, 0.2f, 0.5f},
    {Shaker, "x x x x . x", 31, 1, 0.18f, 0.5f},
    {.instrument = Woodblock, .line = ForetPecker, .gain = 0.22f, .pan = -0.6f},
};

}  // namespace

constexpr Score ForetTheme{.beatsPerMinute = 100,
                           .swing = 0,
                           .reverb = 0.35f,
                           .chords = ForetChords,
                           .tracks = ForetTracks,
                           .meter = SixEight};

}  // namespace pelmora::synth
