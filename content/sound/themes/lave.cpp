#include "content/sound/themes.h"

namespace pelmora::synth {

namespace {

using enum Instrument;

// The forge is in A minor, in four sections: the drums alone, the horns' call, a wider answer over the
// flat sixth, and the call again an octave up, cut short so that the drums take over.
constexpr std::string_view LaveChords =
    "Am | Am | F  | E    |"
    "Am | F  | G  | E    | Am | F  | Dm E | Am |"
    "Dm | Am | Bb | E    | Dm | Am | Bb   | E7 |"
    "Am | F  | Dm E | Am";

constexpr std::string_view LaveCall =
    "A3  -   -   C4  E4  -   -   -   | F4  -   E4  -   C4  -   A3  -   |"
    "B3  -   -   D4  G4  -   -   F4  | E4  -   -   -   -   -   G#3 -   |"
    "A3  -   -   C4  E4  -   A4  -   | C5  -   -   B4  A4  -   F4  -   |"
    "D4  -   F4  -   E4  -   G#4 -   | A4  -   -   -   -   -   .   .";
constexpr std::string_view LaveAnswer =
    "F5  -   -   -   E5  -   D5  -   | E5  -   -   -   C5  -   A4  -   |"
    "D5  -   -   -   F5  -   Bb5 -   | G#5 -   -   -   -   -   .   E5  |"
    "A5  -   -   -   G5  -   F5  -   | E5  -   -   -   A5  -   C6  -   |"
    "D6  -   -   -   C6  -   Bb5 -   | B5  -   -   -   G#5 -   D5  B4";
constexpr std::string_view LaveClimax =
    "A4  -   -   -   E4  -   A4  C5  | C5  -   -   B4  A4  -   F4  -   |"
    "D4  -   F4  A4  G#4 -   E4  -   | A4  -   -   -   .   .   .   .";
// Under the answer, the horns hold the roots and lean on the leading tone.
constexpr std::string_view LaveHorns =
    "D4 -  -  -  -  -  F4 -  | E4 -  -  -  -  -  C4 -  | D4 -  -  -  -  -  F4 -  | E4 -  -  -  -  -  -  -  |"
    "F4 -  -  -  -  -  A4 -  | A4 -  -  -  -  -  E4 -  | F4 -  -  -  -  -  D4 -  | D4 -  -  -  B3 -  -  -";
constexpr std::string_view LaveHammer =
    "A4 .  .  .  A4 .  .  .  | .  .  .  .  A4 .  A4 .  | A4 .  .  A4 .  .  A4 .  | E5 .  E5 .  E5 .  E5 E5";
constexpr std::string_view LaveHornsLow =
    "A3 -  -  -  -  -  E3 -  | A3 -  -  C4 B3 -  -  -  | F3 -  -  -  A3 -  C4 -  | B3 -  -  -  -  -  -  -";

// Instrument, line, first bar, bars, gain, pan, lowest key.
constexpr Track LaveTracks[] = {
    // The intro: a low drone, the anvil, the drums building and the horns low, hinting at their call.
    {Saw, "c - - - - - - -", 0, 4, 0.13f, 0, 52},
    {Anvil, LaveHammer, 0, 4, 0.4f, 0.35f},
    {Horn, LaveHornsLow, 0, 4, 0.5f, -0.2f},
    {Taiko, "x . . x x . . . | x . . . x . x . | x . x . x . x . | x x x x x x x x", 0, 4, 0.8f},
    {Snare, ". . . . x . . . | . . x . x x x x", 2, 2, 0.6f, 0.15f},
    {Bass, "1 - - - - - - - | 1 - - - - - 1 1 | 1 - - - 1 - - - | 1 - - - 1 1 1 1", 0, 4, 0.6f, 0, 33},
    // The call.
    {Horn, LaveCall, 4, 8, 0.75f, -0.1f},
    {Saw, "c - . c - . c - | c - . c - . c c", 4, 8, 0.11f, 0.4f, 67},
    {Bass, "1 . 1 1 1' . 5 . | 1 . 1 1 5 . 3 .", 4, 8, 0.62f, 0, 33},
    {Taiko, "x . . x x . . . | x . . x x . x .", 4, 7, 0.62f},
    {Taiko, "x . . x x . x . | x . x x x x x x", 11, 1, 0.62f},
    {Snare, ". . x . . . x . | . . x . . . x x", 4, 8, 0.75f, 0.15f},
    {Anvil, ". . . . . . . . | . . . . . . . . | . . . . . . . . | . . . . . . E5 .", 4, 8, 0.25f, 0.35f},
    // The answer, in half time.
    {Saw, LaveAnswer, 12, 8, 0.48f, 0.15f},
    {Horn, LaveHorns, 12, 8, 0.32f, -0.35f},
    {Pad, "c - - - - - - -", 12, 8, 0.16f, -0.2f, 50},
    {Bass, "1 - - 1 5 - 1 - | 1 - 5 - 1' - 5 -", 12, 8, 0.6f, 0, 33},
    {Taiko, "x . . . . . . . | x . . . x . . . | x . . . . . . . | x . . . x . x x", 12, 8, 0.65f},
    {Snare, ". . . . x . . . | . . . . x . . x", 12, 7, 0.75f, 0.15f},
    {Snare, ". . . . x . x x", 19, 1, 0.75f, 0.15f},
    {Anvil, ". . . . . . A5 . | . . . . . . . . | . . . . . . A5 . | . . . . . . . .", 12, 8, 0.2f, 0.35f},
    // The call again, higher, over the whole kit.
    {Horn, LaveClimax, 20, 4, 0.7f, -0.1f},
    {Saw, LaveClimax, 20, 4, 0.18f, 0.3f},
    {Saw, "c - . c - . c - | c - . c c . c .", 20, 4, 0.11f, 0.4f, 67},
    {Bass, "1 1 1 1 1 1 1 1 | 1 1 1 1 5 5 5 5 | 1 1 1 1 1 1 1 1 | 1 - . . 1 - . .", 20, 4, 0.6f, 0, 33},
    {Taiko, "x . x x x . x x | x . x x x x x x | x . x x x . x x | x . . . x x x x", 20, 4, 0.66f},
    {Snare, ". . x . . . x . | . . x . . x x x | . . x . . . x . | . . . . x . x x", 20, 4, 0.75f, 0.15f},
    {Kick, "x . . . x . . . | x . . . x . x .", 20, 4, 0.5f},
    {Anvil, "A4 . . . A4 . . . | A4 . . . A4 . A4 . | A4 . . . A4 . . . | A4 . . . . . . .", 20, 4, 0.22f,
     0.35f},
};

}  // namespace

constexpr Score LaveTheme{
    .beatsPerMinute = 90, .swing = 0, .reverb = 0.3f, .chords = LaveChords, .tracks = LaveTracks};

}  // namespace pelmora::synth
