#include "content/sound/themes.h"

namespace pelmora::synth {

namespace {

using enum Instrument;

// The fair is in D and never stands still: a skipping tune, its answer, a song-like bridge over the
// flat seventh, and the tune once more with a climbing turnaround back to the top.
constexpr std::string_view BonbonsChords =
    "D | Bm | G  | A  | D   | Bm | Em A  | D |"
    "D | Bm | G  | A  | F#m | Bm | Em A7 | D |"
    "G | D  | Em | Bm | C   | G  | A     | A7 |"
    "D | Bm | G  | A  | D   | B7 | Em A7 | D";

constexpr std::string_view BonbonsTune =
    "A5  .   F#5 A5  D6  -   A5  .   | B5  .   F#5 B5  D6  -   B5  .   |"
    "G5  .   B5  D6  E6  -   D6  B5  | C#6 -   A5  -   E5  .   A5  .   |"
    "D6  .   A5  D6  F#6 -   D6  .   | B5  .   D6  F#6 E6  -   D6  .   |"
    "E6  D6  B5  G5  A5  B5  C#6 .   | D6  -   .   .   A5  .   D6  .   |"
    "A5  .   F#5 A5  D6  -   A5  .   | B5  .   F#5 B5  D6  -   F#6 .   |"
    "G6  -   F#6 -   E6  -   D6  -   | C#6 -   E6  -   A5  -   .   .   |"
    "C#6 .   A5  C#6 F#6 -   E6  .   | D6  .   B5  D6  F#6 -   B5  .   |"
    "G5  B5  E6  G6  E6  C#6 A5  G5  | F#5 -   D5  -   .   .   .   .";
constexpr std::string_view BonbonsSong =
    "B5  -   -   -   D6  -   -   -   | A5  -   -   -   F#5 -   -   -   |"
    "G5  -   -   B5  E6  -   -   -   | D6  -   -   -   B5  -   -   -   |"
    "E6  -   -   -   G6  -   E6  -   | D6  -   -   -   B5  -   G5  -   |"
    "C#6 -   E6  -   A5  -   C#6 -   | E6  -   -   -   G6  -   E6  C#6";
constexpr std::string_view BonbonsReturn =
    "A5  .   F#5 A5  D6  -   A5  .   | B5  .   F#5 B5  D6  -   B5  .   |"
    "G5  .   B5  D6  E6  -   G6  .   | F#6 -   E6  -   C#6 -   A5  .   |"
    "F#6 .   D6  F#6 A6  -   F#6 .   | D#6 -   B5  -   F#5 -   A5  -   |"
    "G5  .   E6  .   C#6 .   A5  G5  | F#5 .   D5  .   E5  F#5 G5  G#5";
// The answer has a slower line under it.
constexpr std::string_view BonbonsUnder =
    "F#4 -   -   -   A4  -   -   -   | F#4 -   -   -   D4  -   -   -   |"
    ".   .   .   .   B4  -   D5  -   | C#5 -   -   -   E5  -   -   -   |"
    "A4  -   -   -   C#5 -   -   -   | B4  -   -   -   D5  -   -   -   |"
    "B4  -   -   -   C#5 -   -   -   | D5  -   C#5 -   B4  -   A4  -";
// Under the song, the toy organ skips about between its long notes.
constexpr std::string_view BonbonsSkips =
    ".   .   .   .   .   5'  3'  1'  | .   .   .   .   .   1'  3'  5'  |"
    ".   .   .   .   .   5'  3'  1'  | .   .   .   .   .   3'  5'  1'' |"
    ".   .   .   .   .   5'  3'  1'  | .   .   .   .   .   1'  3'  5'  |"
    ".   .   .   .   .   5'  3'  1'  | .   1'  3'  5'  1'' .   .   .";
constexpr std::string_view BonbonsThirds =
    "F#5 .   D5  F#5 A5  -   F#5 .   | D5  .   D5  D5  F#5 -   D5  .   |"
    "B4  .   D5  G5  G5  -   B5  .   | A5  -   C#6 -   A5  -   E5  .   |"
    "D6  .   A5  D6  F#6 -   D6  .   | B5  -   F#5 -   D#5 -   F#5 -   |"
    "E5  .   G5  .   A5  .   E5  C#5 | D5  .   A4  .   .   .   .   .";

// Instrument, line, first bar, bars, gain, pan, lowest key.
constexpr Track BonbonsTracks[] = {
    {Toy, BonbonsTune, 0, 16, 0.45f, -0.1f},
    {Marimba, BonbonsUnder, 8, 8, 0.42f, 0.4f},
    {Bell, BonbonsSong, 16, 8, 0.6f, 0.1f},
    {Toy, BonbonsSkips, 16, 8, 0.17f, -0.35f, 62},
    {Toy, BonbonsReturn, 24, 8, 0.45f, -0.1f},
    {Marimba, BonbonsThirds, 24, 8, 0.38f, 0.4f},
    // A sprinkle of bells at the end of each phrase.
    {Bell, ". . . . . . . . | . . . . . . . . | . . . . . . . . | . . . . . 1' 3' 5'", 4, 4, 0.25f, 0.5f, 74},
    {Bell, ". . . . . . . . | . . . . . . . . | . . . . . . . . | . . . . . 5 3' 1''", 12, 4, 0.25f, 0.5f,
     74},
    // The bounce: bass on the beat, chords off it.
    {Bass, "1 . 5 . 1 . 5 . | 1 . 5 . 1 3 5 .", 0, 16, 0.5f, 0, 38},
    {Piano, ". c . c . c . c | . c . c . c c .", 0, 16, 0.2f, 0.35f, 62},
    {Bass, "1 - . 1 5 - . 5", 16, 8, 0.48f, 0, 38},
    {Marimba, "1 3 5 1' 5 3 1 3", 16, 8, 0.2f, 0.4f, 62},
    {Pad, "c - - - - - - -", 16, 8, 0.1f, -0.3f, 62},
    {Bass, "1 . 5 . 1' . 5 5 | 1 . 5 . 1 3 5 3", 24, 8, 0.5f, 0, 38},
    {Piano, ". c . c . c . c | . c . c c . c .", 24, 8, 0.2f, 0.35f, 62},
    // Drums, lighter in the bridge, with a fill into each section.
    {Kick, "x . . . x . . . | x . . x x . . .", 0, 16, 0.42f},
    {Clap, ". . x . . . x . | . . x . . . x x", 0, 16, 0.3f, 0.1f},
    {HiHat, ". x . x . x . x", 0, 7, 0.22f, -0.4f},
    {Clap, ". . . . x x x x", 7, 1, 0.16f, -0.2f},
    {HiHat, ". x . x . x x x", 7, 1, 0.22f, -0.4f},
    {HiHat, ". x . x . x . x", 8, 7, 0.22f, -0.4f},
    {Woodblock, ". x . x x x x x", 15, 1, 0.3f, -0.5f},
    {Shaker, "x x x x x x x x", 16, 8, 0.18f, 0.45f},
    {Kick, "x . . . . . . . | x . . . x . . .", 16, 8, 0.36f},
    {Clap, ". . . . x . . . | . . . . x . . . | . . . . x . . . | . . . . x . x x", 16, 8, 0.26f, 0.1f},
    {Kick, "x . . . x . . . | x . . x x . x .", 24, 8, 0.42f},
    {Clap, ". . x . . . x . | . . x . . x x .", 24, 8, 0.3f, 0.1f},
    {HiHat, ". x . x . x . x", 24, 7, 0.22f, -0.4f},
    {Woodblock, "x . x . x x x x", 31, 1, 0.3f, -0.5f},
};

}  // namespace

constexpr Score BonbonsTheme{
    .beatsPerMinute = 150, .swing = 0, .reverb = 0.2f, .chords = BonbonsChords, .tracks = BonbonsTracks};

}  // namespace pelmora::synth
