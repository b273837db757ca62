#include "content/sound/themes.h"

namespace pelmora::synth {

namespace {

using enum Instrument;

// The tea garden's piece keeps to the five notes of G, in five sections of four bars: the koto's tune, the
// flute's answer, which rises, a plucked dance off the beat, a slow flute song high above, and the tune once
// more, ending on a run that leads back to its first note. A gong opens the sections.
constexpr std::string_view AsieChords =
    "G     | Em7 | Am7   | Dsus4 D |"
    "G     | Em7 | Asus2 | Dsus2   |"
    "Em7   | Am7 | G6    | Dsus4   |"
    "Asus4 | G   | Am7   | Dsus2   |"
    "G     | Em7 | Am7   | Dsus4 D";

constexpr std::string_view AsieTune =
    "G5 -  -  A5 B5 -  A5 G5 | E5 -  -  -  D5 -  E5 -  | A5 -  -  G5 E5 -  D5 E5 | D5 -  -  -  -  -  .  .";
constexpr std::string_view AsieAnswer =
    "G5 -  -  A5 B5 -  D6 -  | E6 -  -  D6 B5 -  A5 G5 | E5 -  G5 -  A5 -  G5 E5 | D5 -  -  -  -  -  B4 D5";
constexpr std::string_view AsieDance =
    "E5 .  E5 G5 .  A5 B5 .  | A5 .  A5 G5 .  E5 D5 .  | E5 .  G5 B5 .  A5 G5 .  | A5 -  -  G5 -  -  D5 -";
constexpr std::string_view AsieSong =
    "E6 -  -  -  D6 -  -  -  | B5 -  -  A5 G5 -  -  -  | A5 -  -  -  E5 -  G5 A5 | A5 -  -  -  -  -  .  .";
constexpr std::string_view AsieReturn =
    "G5 -  -  A5 B5 -  A5 G5 | E5 -  -  G5 A5 -  B5 -  | D6 -  -  B5 A5 -  G5 E5 | A5 -  -  -  .  B4 D5 E5";
// The flute's song is echoed a beat late, and two octaves down the koto keeps the time.
constexpr std::string_view AsieEcho =
    ".  .  E5 -  -  -  D5 -  | -  -  B4 -  -  A4 G4 -  | -  -  A4 -  -  -  E4 -  | G4 A4 -  -  -  -  .  .";
constexpr std::string_view AsieRipple = "1 5 1' 3' 5' 3' 1' 5";
constexpr std::string_view AsieLowKoto = "1 . 5 . 1' . 5 . | 1 . 5 1' . 5 1 .";
constexpr std::string_view AsieBass =
    "1 - - - - - 5 - | 1 - - - - - 5 - | 1 - - - 5 - - - | 1 - - - 1 - 5 - |"
    "1 - - - - - 5 - | 1 - - - 5 - - - | 1 - - - - - 5 - | 1 - - - 5 - 1 - |"
    "1 - . 1 5 - . . | 1 - . 1 5 - . . | 1 - . 1 5 - . . | 1 - . 5 1' - 5 - |"
    "1 - - - - - - - | 1 - - - 5 - - - | 1 - - - - - - - | 1 - - - 1 - - - |"
    "1 - - - 5 - 1 - | 1 - - - 5 - 1 - | 1 - - - 5 - - - | 1 - - - 1 - 5 -";
constexpr std::string_view AsieDrum =
    "x . . . . . . . | x . . . . . . . | x . . . . . . . | x . . . x . x . |"
    "x . . . x . . . | x . . . x . . . | x . . . x . . . | x . . . x x x x |"
    "x . . x . . x . | x . . x . . x x | x . . x . . x . | x . x x . x x x |"
    "x . . . . . . . | . . . . x . . . | x . . . . . . . | . . . . x . x x |"
    "x . . . x . . . | x . . . x . x . | x . . . x . . . | x . x . x x x x";
constexpr std::string_view AsieBlock =
    ". . . . . . . . | . . . . . . . . | . . . . . . . . | . . . . . . . . |"
    ". . x . . . x . | . . x . . . x . | . . x . . . x . | . . x . . x x . |"
    ". x . . x . . x | . x . . x . . x | . x . . x . . x | . x . . x . x x |"
    ". . . . . . . . | . . . . . . . . | . . . . . . . . | . . . . . . . . |"
    ". . x . . . x . | . . x . . . x . | . . x . . . x . | . . x . x . x x";

// Instrument, line, first bar, bars, gain, pan, lowest key.
constexpr Track AsieTracks[] = {
    {Koto, AsieTune, 0, 4, 0.7f, 0.1f},
    {BambooFlute, AsieAnswer, 4, 4, 0.62f, 0.1f},
    {Koto, AsieDance, 8, 4, 0.66f, 0.15f},
    {BambooFlute, AsieSong, 12, 4, 0.6f, 0.05f},
    {Koto, AsieEcho, 12, 4, 0.3f, -0.45f},
    {Koto, AsieReturn, 16, 4, 0.62f, 0.1f},
    {BambooFlute, AsieReturn, 16, 4, 0.32f, -0.2f},
    {Koto, AsieLowKoto, 0, 4, 0.24f, -0.35f, 50},
    {Koto, AsieRipple, 4, 4, 0.2f, -0.4f, 55},
    {Pad, "c - - - - - - -", 8, 4, 0.13f, -0.3f, 52},
    {Koto, AsieRipple, 12, 4, 0.18f, 0.4f, 55},
    {Koto, AsieLowKoto, 16, 4, 0.24f, -0.35f, 50},
    {.instrument = Bass, .line = AsieBass, .gain = 0.4f, .lowestKey = 40},
    {.instrument = Tom, .line = AsieDrum, .gain = 0.28f, .pan = -0.15f},
    {.instrument = Woodblock, .line = AsieBlock, .gain = 0.22f, .pan = 0.55f},
    {.instrument = Gong,
     .line = "x . . . . . . . | . . . . . . . . | . . . . . . . . | . . . . . . . .",
     .gain = 0.22f},
};

}  // namespace

constexpr Score AsieTheme{
    .beatsPerMinute = 84, .swing = 0, .reverb = 0.35f, .chords = AsieChords, .tracks = AsieTracks};

}  // namespace pelmora::synth
