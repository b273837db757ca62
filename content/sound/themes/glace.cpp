#include "content/sound/themes.h"

namespace pelmora::synth {

namespace {

using enum Instrument;

// The lake's piece is in E minor and slow, in four sections of four bars: the tune, its answer, which climbs
// and settles on G, a bridge that moves on off the beat, and the tune once more, turning back to the start.
constexpr std::string_view GlaceChords =
    "Em    | Cmaj7 | Am7     | Bm7      |"
    "Em    | Cmaj7 | Am7 D   | Gmaj7    |"
    "Cmaj7 | D     | Bm7 Em  | Am7 B7   |"
    "Em    | Cmaj7 | Am7 Bm7 | Cmaj7 B7";

constexpr std::string_view GlaceTune =
    "E5 -  -  -  B4 -  E5 F#5 | G5 -  -  -  B5 -  -  -  | A5 -  G5 -  E5 -  C5 -  | D5 -  -  -  F#5 - -  .  |"
    "E5 -  -  -  B4 -  E5 F#5 | G5 -  -  -  B5 -  E6 -  | C6 -  B5 -  A5 -  F#5 - | G5 -  -  -  -  -  .  .  |"
    "E5 -  -  G5 -  -  B5 -   | A5 -  -  F#5 - -  D5 -  | F#5 - -  D5 B4 -  G5 -  | A5 -  G5 -  F#5 - D#5 - |"
    "E5 -  -  -  B4 -  E5 G5  | B5 -  -  -  C6 -  B5 G5 | A5 -  -  E5 F#5 - -  -  | G5 -  -  -  F#5 - D#5 -";
// High over the tune, a little busier in each section; the bridge has its own low harp instead.
constexpr std::string_view GlaceSparkle =
    ".  .  5  1' .  .  3' .  | .  .  5  1' .  .  5' .  | .  .  5  1' .  .  3' .  | .  .  5  3' 1' .  .  .  |"
    "1  5  1' 5  3' 5  1' 5  | 1  5  1' 5  3' 5  1' 3' | 1  5  1' 5  1  5  1' 5  | 1  5  1' 3' 5' 3' 1' 5  |"
    "3' 1' 5  1' 3' 5' 3' 1' | 5' 3' 1' 5  1' 3' 5' .  | 3' 1' 5  .  3' 1' 5  .  | 5' 3' 1' 5  3' 1' 5  .";
constexpr std::string_view GlaceHarp =
    "1 5 1' 3' . . . . | 1 5 1' 3' 5' . . . | 1 5 3' . 1 5 3' . | 1 3 5 1' 1 3 5 1'";
constexpr std::string_view GlacePad =
    "c - - - - - - - | c - - - - - - - | c - - - - - - - | c - - - - - - - |"
    "c - - - - - - - | c - - - - - - - | c - - - c - - - | c - - - - - - - |"
    "c - - - - - - - | c - - - - - - - | c - - - c - - - | c - - - c - - - |"
    "c - - - - - - - | c - - - - - - - | c - - - c - - - | c - - - c - - -";
constexpr std::string_view GlaceBass =
    "1 - - - - - 5 - | 1 - - - - - 5 - | 1 - - - 5 - - - | 1 - - - - - . . |"
    "1 - - - - - 5 - | 1 - - - 3 - 5 - | 1 - - - 1 - - - | 1 - - - 5 - 3 - |"
    "1 - - 5 - - 1' - | 1 - - 5 - - 3 - | 1 - - - 1 - 5 - | 1 - - - 1 - - - |"
    "1 - - - - - 5 - | 1 - - - 5 - - - | 1 - - - 1 - - - | 1 - - - 1 - 5 -";
// After the first section's light backbeat, the drums come in by degrees, and roll into the bridge and into
// the loop's return.
constexpr std::string_view GlaceBrush =
    ". . x . . . x . | . . x . . . x . | . . x . . . x . | . . x . x x x x |"
    ". . x . . . x x | . . x . . . x . | . . x . . . x x | x . x . x x x x |"
    ". . x . . . x . | . . x . . . x x | . . x . . . x . | . . x . x x x x";
constexpr std::string_view GlaceKick =
    "x . . . . . . . | . . . . . . . . | x . . . . . . . | . . . . . . . . |"
    "x . . . . . . . | x . . . . . . . | x . . . . . . . | x . . . . . x . |"
    "x . . . . . x . | x . . . . . . . | x . . . . . x . | x . . . x . . . |"
    "x . . . . . x . | x . . . . . x . | x . . . . . x . | x . . . x . x .";

// Instrument, line, first bar, bars, gain, pan, lowest key.
constexpr Track GlaceTracks[] = {
    {.instrument = Glass, .line = GlaceTune, .gain = 0.8f},
    {.instrument = Celesta, .line = GlaceSparkle, .gain = 0.34f, .pan = 0.4f, .lowestKey = 76},
    {Pluck, GlaceHarp, 8, 4, 0.32f, -0.35f, 52},
    {.instrument = Pad, .line = GlacePad, .gain = 0.17f, .pan = -0.2f, .lowestKey = 52},
    {.instrument = Bass, .line = GlaceBass, .gain = 0.55f, .lowestKey = 40},
    // From the start a light backbeat, which the roll at the loop's end comes back to.
    {Brush, ". . x . . . x . | . . x . . . x . | . . x . . . x . | . . x . . . x x", 0, 4, 0.18f, 0.3f},
    {Brush, GlaceBrush, 4, 12, 0.3f, 0.3f},
    {.instrument = Kick, .line = GlaceKick, .gain = 0.4f},
    {.instrument = Triangle,
     .line = "x . . . . . . . | . . . . . . . . | . . . . x . . . | . . . . . . . .",
     .gain = 0.16f,
     .pan = -0.5f},
    {Shaker, "x x x x x x x x", 8, 7, 0.14f, 0.5f},
    {Shaker, "x x x . x . . .", 15, 1, 0.14f, 0.5f},
};

}  // namespace

constexpr Score GlaceTheme{
    .beatsPerMinute = 68, .swing = 0, .reverb = 0.45f, .chords = GlaceChords, .tracks = GlaceTracks};

}  // namespace pelmora::synth
