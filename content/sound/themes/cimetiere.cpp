/*
 * Lays out a forty-bar waltz as constant text, six steps to the bar, and gathers it into one
 * Score. The melodies name their notes outright, while the bass, organ and plucked parts give
 * chord degrees or whole chords and so follow the chord string. The track table hands the tune
 * from voice to voice by section, and those bar ranges have to agree with the eight-bar rows of
 * chords. Including the header also gives the Score external linkage, which a constexpr object
 * would otherwise lack.
 */
#include "content/sound/themes.h"

namespace pelmora::synth {

namespace {

using enum Instrument;

// The graveyard's piece is a waltz in G minor, in five sections of eight bars. A music box states the tune, a
// wavering voice takes it up and leads it to B flat, the major section dances there on a lighter step, the
// tune returns with the box an octave above the voice, and an organ interlude under a tolling bell turns
// back.
constexpr std::string_view CimetiereChords =
    "Gm | D7 | D7    | Gm | Gm | Cm | D7       | Gm |"
    "Gm | D7 | D7    | Gm | Eb | Cm | F7       | Bb |"
    "Bb | F  | F7    | Bb | Eb | Bb | Cm D7    | D7 |"
    "Gm | D7 | D7    | Gm | Eb | Cm | D7       | Gm |"
    "Cm | Cm | F#dim | Gm | Eb | Cm | Adim D7  | D7";

// The closing D5 is a pickup to the answer, which starts on the same note.
constexpr std::string_view CimetiereTune =
    "D5 -  -  -  G5 A5  | Bb5 - -  -  A5 G5 | F#5 - -  -  A5 C6  | Bb5 - -  -  -  -  |"
    "G5 -  -  -  Bb5 D6 | Eb6 - -  -  D6 C6 | D6 -  C6 -  A5 F#5 | G5 -  -  -  D5 -";
// Opens with the tune's first bar. The F5 at the end, the fifth of B flat, prepares the dance's
// first Bb5.
constexpr std::string_view CimetiereAnswer =
    "D5 -  -  -  G5 A5  | Bb5 - A5 -  G5 F#5 | A5 -  -  -  C6 Eb6 | D6 -  -  -  -  -  |"
    "Bb5 - -  -  G5 Bb5 | C6 -  -  -  Eb6 D6 | C6 -  -  -  A5 Eb5 | D5 -  -  -  F5 -";
// Bar seven splits into three steps for each chord: Eb5 G5 C6 on Cm, then A5 and F#5 on D7. That F
// sharp pulls the music back to G minor.
constexpr std::string_view CimetiereDance =
    "Bb5 - -  -  C6 D6  | C6 -  -  -  A5 F5  | A5 -  C6 -  Eb6 -  | D6 -  -  -  Bb5 - |"
    "G5 -  Bb5 - Eb6 -  | D6 -  -  -  F5 -   | Eb5 G5 C6 A5 -  F#5 | A5 -  F#5 - D5 C5";
// Repeats the tune's first three bars, then goes its own way to a G5 held for the whole last bar.
constexpr std::string_view CimetiereReturn =
    "D5 -  -  -  G5 A5  | Bb5 - -  -  A5 G5 | F#5 - -  -  A5 C6  | Bb5 - -  -  A5 Bb5 |"
    "G5 -  -  -  Bb5 Eb6 | D6 - -  -  C6 Bb5 | A5 -  C6 -  F#5 A5 | G5 -  -  -  -  -";
// Copies the return note for note an octave up, D5 as D6 and C6 as C7, so a change to either line
// has to be made in both.
constexpr std::string_view CimetiereReturnAbove =
    "D6 -  -  -  G6 A6  | Bb6 - -  -  A6 G6 | F#6 - -  -  A6 C7  | Bb6 - -  -  A6 Bb6 |"
    "G6 -  -  -  Bb6 Eb7 | D7 - -  -  C7 Bb6 | A6 -  C7 -  F#6 A6 | G6 -  -  -  -  -";
// Ends on A5 and F#5 over D7, left open until the G minor bar at the start of the loop resolves
// it.
constexpr std::string_view CimetiereInterlude =
    "C6 -  -  -  -  -  | Eb6 - -  -  D6 C6 | A5 -  -  -  -  -  | Bb5 - -  -  D6 -  |"
    "Eb6 - -  -  -  -  | D6 -  C6 -  G5 -  | C6 -  -  A5 -  F#5 | A5 -  -  -  F#5 -";
// The box answers the dancing voice from above.
constexpr std::string_view CimetiereTwinkle =
    ". . 1' 3' 5' . | . . 5' 3' 1' . | . . 1' 3' 5' 3' | 1'' - . . . .";
// Bar seven strikes the root twice, since Adim gives way to D7 on step four. Adjacent literals
// join into one string, so the space before a closing quote keeps two steps apart.
constexpr std::string_view CimetiereBassLine =
    "1 - - - - - | 5 - - - - - | 1 - - - - - | 1 - . . 5 - | 1 - - - - - | 1 - - - 5 - | 1 - - 1 - - | 1 - 3 "
    "- 5 -";
// One chord is held through each bar, except in bar seven, where a second stroke on step four
// brings in the D7.
constexpr std::string_view CimetiereOrgan =
    "c - - - - - | c - - - - - | c - - - - - | c - - - - - | c - - - - - | c - - - - - | c - - c - - | c - - "
    "- - -";
// Five rows of eight bars, silent but for the last bar of each, which leads into the next section.
// The silent bars have to stay: dropping one from the first row would bring every fill a bar
// early.
constexpr std::string_view CimetiereToms =
    ". . . . . . | . . . . . . | . . . . . . | . . . . . . | . . . . . . | . . . . . . | . . . . . . | . . x "
    "x x x |"
    ". . . . . . | . . . . . . | . . . . . . | . . . . . . | . . . . . . | . . . . . . | . . . . . . | x . x "
    ". x x |"
    ". . . . . . | . . . . . . | . . . . . . | . . . . . . | . . . . . . | . . . . . . | . . . . . . | . . . "
    ". x x |"
    ". . . . . . | . . . . . . | . . . . . . | . . . . . . | . . . . . . | . . . . . . | . . . . . . | x . . "
    ". . . |"
    ". . . . . . | . . . . . . | . . . . . . | . . . . . . | . . . . . . | . . . . . . | . . . . . . | x . x "
    "x x x";

// Instrument, line, first bar, bars, gain, pan, lowest key.
constexpr Track CimetiereTracks[] = {
    {Celesta, CimetiereTune, 0, 8, 0.62f, 0.15f},
    {Wisp, CimetiereAnswer, 8, 8, 0.7f},
    {Wisp, CimetiereDance, 16, 8, 0.7f},
    {Celesta, CimetiereTwinkle, 16, 8, 0.22f, 0.45f, 67},
    {Wisp, CimetiereReturn, 24, 8, 0.66f},
    {Celesta, CimetiereReturnAbove, 24, 8, 0.24f, 0.35f},
    {Wisp, CimetiereInterlude, 32, 8, 0.66f},
    {Bell, "G4 - - - - - | . . . . . . | . . . . . . | . . . . . .", 32, 8, 0.55f, -0.3f},
    {Bass, "1 - . . . . | 5 - . . . .", 0, 16, 0.6f, 0, 43},
    {Bass, "1 - . . 5 . | 3 - . . 1 .", 16, 8, 0.6f, 0, 43},
    {Bass, "1 - . . . . | 5 - . . . .", 24, 8, 0.6f, 0, 43},
    {Bass, CimetiereBassLine, 32, 8, 0.6f, 0, 43},
    {Pluck, ". . c . c .", 0, 16, 0.3f, -0.35f},
    {Pluck, ". . c . c .", 16, 8, 0.26f, -0.35f, 62},
    {Pluck, ". . c . c .", 24, 8, 0.3f, -0.35f},
    {Organ, CimetiereOrgan, 32, 8, 0.16f, -0.25f},
    {Kick, "x . . . . .", 0, 32, 0.26f},
    {Kick, "x . . . . . | . . . . . .", 32, 8, 0.26f},
    {Brush, ". . x . x .", 0, 32, 0.22f, 0.3f},
    {Brush, ". . . . x .", 32, 8, 0.18f, 0.3f},
    {.instrument = Tom, .line = CimetiereToms, .gain = 0.3f, .pan = -0.2f},
    {.instrument = Triangle,
     .line = "x . . . . . | . . . . . . | . . . . . . | . . . . . .",
     .gain = 0.14f,
     .pan = 0.5f},
};

}  // namespace

// 40 bars of three beats make 120 beats, or 50 seconds at 144 a minute. The meter is named because
// the lines have six steps to the bar, not eight.
constexpr Score CimetiereTheme{.beatsPerMinute = 144,
                               .swing = 0,
                               .reverb = 0.4f,
                               .chords = CimetiereChords,
                               .tracks = CimetiereTracks,
                               .meter = ThreeFour};

}  // namespace pelmora::synth
