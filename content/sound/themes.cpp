/*
 * Writes out two looping pieces of music as constant text and tables, with no code that runs. Bars
 * are split by "|" and hold eight steps each: a note name or an "x" starts a sound, "-" holds it,
 * "." rests. Digits and "c" are relative to the chord of the moment, so a change to a chord string
 * also changes the bass and the accompaniment. The track tables place each line on the bars,
 * counted from 0, and each Score joins one chord string to one table.
 */
#include "content/sound/themes.h"

namespace pelmora::synth {

namespace {

using enum Instrument;

// The garden theme is in C, in four sections of eight bars: the tune, which climbs in its second half; its
// answer, on new chords; a bridge; and the tune come back brighter, turning round to the start.
constexpr std::string_view GardenChords =
    "C | Am | F  | G  | C  | Am | Dm    | G    |"
    "C | Em | F  | G  | Am | F  | Dm G  | C    |"
    "F | G  | Em | Am | Dm | Em | F     | G7   |"
    "C | Am | F  | G  | F  | G  | Em Am | Dm G";

// The last three notes, G4 C5 D5, climb into the E5 that opens the answer.
constexpr std::string_view GardenQuestion =
    "E5 G5 .  E5 C5 -  D5 E5 | A5 -  .  G5 E5 -  .  .  | F5 A5 .  F5 C5 -  D5 F5 | G5 -  .  E5 D5 -  .  G4 |"
    "G5 C6 .  G5 E5 -  F5 G5 | C6 -  .  B5 A5 -  E5 .  | F5 .  A5 F5 D5 -  E5 F5 | G5 -  D5 -  .  G4 C5 D5";
// Starts on the question's E5 G5, then leaps to C6. Bar seven follows its two chords, A5 F5 D5 on
// Dm and G5 F5 D5 on G.
constexpr std::string_view GardenAnswer =
    "E5 G5 .  C6 -  B5 G5 E5 | B5 -  .  G5 E5 -  .  .  | F5 A5 C6 A5 F5 -  E5 F5 | G5 -  F5 E5 D5 -  .  G4 |"
    "C5 E5 .  A5 -  G5 E5 .  | F5 -  A5 -  C6 -  A5 .  | A5 F5 .  D5 G5 F5 .  D5 | C5 -  .  G4 C5 -  .  .";
// The long notes leave room for the marimba's broken chords. The last bar, G5 F5 D5 B4, spells out
// the G7 beneath it.
constexpr std::string_view GardenBridge =
    "A5 -  -  -  .  G5 A5 C6 | B5 -  -  G5 D5 -  -  .  | G5 -  -  -  .  E5 G5 B5 | A5 -  -  E5 C5 -  -  .  |"
    "F5 -  -  E5 D5 -  F5 A5 | G5 -  -  E5 B4 -  E5 G5 | A5 -  C6 -  A5 -  F5 -  | G5 .  F5 .  D5 .  B4 D5";
// Its first bar repeats the question's, and its closing B4 C5 D5 leads to the E5 at the top of the
// loop.
constexpr std::string_view GardenReturn =
    "E5 G5 .  E5 C5 -  D5 E5 | A5 -  C6 B5 A5 -  E5 .  | F5 A5 .  F5 C6 -  A5 F5 | G5 -  .  B5 D6 -  .  G5 |"
    "C6 -  .  A5 F5 -  G5 A5 | B5 -  .  G5 D5 -  E5 F5 | G5 -  E5 .  A5 -  C6 .  | A5 -  F5 D5 B4 -  C5 D5";
// It moves where the tune rests.
constexpr std::string_view GardenCounterLine =
    "G4 -  -  -  E4 -  -  -  | B4 -  -  -  .  B4 G4 E4 | A4 -  -  -  F4 -  A4 -  | B4 -  -  -  .  B4 A4 B4 |"
    "C5 -  -  -  A4 -  -  -  | A4 -  -  -  C5 -  A4 -  | D5 -  A4 -  B4 -  G4 -  | E4 -  -  -  .  E4 F4 G4";
// Mostly lies under the tune, but meets it on D5 in bar six and on B4 in bar eight.
constexpr std::string_view GardenReturnCounterLine =
    "C5 -  -  -  G4 -  -  -  | C5 -  -  -  .  C5 B4 A4 | A4 -  -  -  F4 -  A4 -  | B4 -  -  -  .  D5 C5 B4 |"
    "A4 -  -  -  C5 -  -  -  | B4 -  -  -  D5 -  B4 -  | B4 -  G4 -  C5 -  E5 -  | D5 -  A4 -  B4 -  D5 -";
// First it fills bar ends with the current chord, A5 C6 E6 on Am and G5 B5 D6 on G, then turns to
// long notes.
constexpr std::string_view GardenSparkle =
    ".  .  .  .  .  .  .  .  | .  .  .  .  .  A5 C6 E6 | .  .  .  .  .  .  .  .  | .  .  .  .  .  G5 B5 D6 |"
    "C6 -  -  -  .  .  .  .  | .  .  .  .  D6 -  B5 -  | B5 -  -  -  C6 -  -  -  | D6 -  -  -  B5 -  -  -";
// The third bar strikes the root again on step five, where "Dm G" and "Em Am" change chord. The
// table cuts the groove after 15 and 7 bars, so that a one-bar ending can follow.
constexpr std::string_view GardenGroove =
    "1 - . . 5 - . . | 1 - . 1 5 - 3 . | 1 - . . 1 - . 5 | 1 - . 1 5 - 1 .";

// Instrument, line, first bar, bars, gain, pan, lowest key.
constexpr Track GardenTracks[] = {
    {Marimba, GardenQuestion, 0, 8, 0.9f},
    {Marimba, GardenAnswer, 8, 8, 0.9f},
    {Bell, GardenBridge, 16, 8, 0.68f},
    {Marimba, GardenReturn, 24, 8, 0.9f},
    {Pluck, GardenCounterLine, 8, 8, 0.45f, 0.45f},
    {Pluck, GardenReturnCounterLine, 24, 8, 0.45f, 0.45f},
    {Bell, GardenSparkle, 24, 8, 0.25f, -0.3f},
    {Pluck, ". . c . . . c . | . . c . . c c .", 0, 16, 0.27f, -0.4f},
    {Marimba, "1 5 3' 5 1' 5 3' 5", 16, 8, 0.3f, -0.4f, 53},
    {Pluck, ". . c . . . c . | . . c . . c c .", 24, 8, 0.27f, -0.4f},
    {Pad, "c - - - - - - -", 16, 8, 0.15f, 0.3f},
    {Bass, GardenGroove, 0, 15, 0.62f, 0, 40},
    {Bass, "1 - 5 - 1' - 5 3", 15, 1, 0.62f, 0, 40},
    {Bass, "1 - . . 5 - . . | 1 - . . 3 - 5 .", 16, 7, 0.62f, 0, 40},
    {Bass, "1 - 3 - 5 - 3' -", 23, 1, 0.62f, 0, 40},
    {Bass, GardenGroove, 24, 7, 0.62f, 0, 40},
    {Bass, "1 - 1' . 1 - 3 5", 31, 1, 0.62f, 0, 40},
    {Kick, "x . . . x . . . | x . . x x . . .", 0, 31, 0.3f},
    {Kick, "x . . x x . x x", 31, 1, 0.3f},
    {.instrument = Shaker, .line = ". x x x . x x x", .gain = 0.2f, .pan = 0.5f},
    {Woodblock, ". . x . . . x . | . . x . . . x x", 8, 8, 0.16f, -0.6f},
    {Woodblock, ". . x . . . x . | . . x . . . x x", 23, 9, 0.16f, -0.6f},
};

// The title theme is in F, and opens on the garden's first notes, slowed down.
constexpr std::string_view TitleChords =
    "F  | Dm | Bb | C  | F  | Dm | Gm7 | C |"
    "Bb | C  | Am | Dm | Gm | Bb | C   | C7";

// The garden's E5 G5 E5 C5 becomes A4 C5 A4 F4 here, a fifth lower.
constexpr std::string_view TitleTune =
    "A4 -  C5 -  -  A4 F4 -  | D5 -  -  C5 A4 -  -  -  | Bb4 - D5 -  -  Bb4 F4 - | G4 -  -  -  -  -  .  .  |"
    "A4 -  C5 -  -  A4 F4 -  | D5 -  -  E5 F5 -  -  -  | D5 -  Bb4 - G4 -  A4 Bb4| C5 -  -  -  -  -  .  .  |"
    "F5 -  -  -  D5 -  F5 -  | E5 -  -  -  C5 -  -  -  | E5 -  -  -  C5 -  E5 -  | D5 -  -  -  A4 -  -  -  |"
    "Bb4 - -  A4 G4 -  Bb4 - | D5 -  -  -  F5 -  D5 -  | C5 -  -  -  -  -  E5 -  | G4 -  -  -  -  -  .  .";
// Starting at bar 6, this two-bar figure sounds in bars 7, 9, 11, 13 and 15; an odd start would
// move it to the even ones.
constexpr std::string_view TitleEcho = ". . . . . . . . | . . . . . 5 3' 1'";

// C++ wants named fields in the order Track declares them, and does not let one entry mix named
// and positional values.
constexpr Track TitleTracks[] = {
    {.instrument = Bell, .line = TitleTune, .gain = 0.7f},
    {.instrument = Pluck, .line = "1 - 5 3' 1' - 5 -", .gain = 0.36f, .pan = -0.4f, .lowestKey = 48},
    {.instrument = Pad, .line = "c - - - - - - -", .gain = 0.14f, .pan = 0.3f, .lowestKey = 53},
    {.instrument = Bass, .line = "1 - - - - - 5 -", .gain = 0.42f, .lowestKey = 38},
    {Marimba, TitleEcho, 6, 10, 0.2f, 0.5f, 65},
    // A brush keeps the time, barely, and a triangle rings in each phrase.
    {.instrument = Brush, .line = ". . x . . . x . | . . x . . . x x", .gain = 0.1f, .pan = 0.35f},
    {.instrument = Triangle,
     .line = "x . . . . . . . | . . . . . . . . | . . . . x . . . | . . . . . . . .",
     .gain = 0.1f,
     .pan = -0.45f},
};

}  // namespace

// The extern declaration in the header gives this constexpr object external linkage; without it
// the name would stay private to this source. At four beats a bar, 32 bars last 64 seconds.
constexpr Score GardenTheme{
    .beatsPerMinute = 120, .swing = 0.2f, .reverb = 0.22f, .chords = GardenChords, .tracks = GardenTracks};
// 16 bars of four beats at 80 a minute last 48 seconds.
constexpr Score TitleTheme{
    .beatsPerMinute = 80, .swing = 0.04f, .reverb = 0.4f, .chords = TitleChords, .tracks = TitleTracks};

}  // namespace pelmora::synth
