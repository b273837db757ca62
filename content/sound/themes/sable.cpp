#include "content/sound/themes.h"

namespace pelmora::synth {

namespace {

using enum Instrument;

// The caravan keeps to a scale on D with a sharp third over a flat second and sixth, D Eb F# G A Bb C.
// The lute sets out alone, the flute takes the tune, the lute answers it in the low register, and the two
// play the tune together, higher, before the lute sets out again.
constexpr std::string_view SableChords =
    "D  | D  | Cm | D  |"
    "D  | Eb | D  | D  | Gm | Cm | Eb | D  |"
    "Gm | Gm | Cm | D  | Gm | Eb D | Cm | D  |"
    "D  | Eb | Cm | D";

constexpr std::string_view SableSetOut =
    "D4  -   .   D4  Eb4 F#4 G4  -   | A4  -   G4  F#4 Eb4 -   D4  -   |"
    "C4  -   Eb4 G4  F#4 -   Eb4 -   | D4  -   -   -   .   .   .   .";
constexpr std::string_view SableTune =
    "D5  -   -   -   Eb5 -   F#5 -   | G5  -   -   -   F#5 -   Eb5 -   |"
    "F#5 -   -   -   -   -   D5  -   | Eb5 -   D5  -   C5  -   D5  -   |"
    "G5  -   -   -   A5  -   Bb5 -   | C6  -   -   Bb5 A5  -   G5  -   |"
    "Bb5 -   G5  -   F#5 -   Eb5 -   | D5  -   -   -   -   -   .   .";
constexpr std::string_view SableLowAnswer =
    "G4  A4  Bb4 A4  G4  -   D4  .   | G4  A4  Bb4 C5  D5  -   .   .   |"
    "Eb5 D5  C5  Bb4 A4  G4  A4  Bb4 | A4  -   F#4 -   D4  -   .   .   |"
    "D5  -   Bb4 D5  G5  -   F#5 G5  | A5  G5  F#5 Eb5 D5  -   .   .   |"
    "C5  Eb5 D5  C5  Bb4 A4  G4  F#4 | Eb4 -   D4  -   -   -   .   .";
constexpr std::string_view SableFlutesCalls =
    ".   .   .   .   .   .   .   .   | .   .   .   .   .   .   D6  -   |"
    "-   -   -   -   .   .   .   .   | .   .   .   .   .   .   A5  -   |"
    ".   .   .   .   .   .   .   .   | .   .   .   .   .   .   G5  A5  |"
    "Bb5 -   -   -   .   .   .   .   | .   .   .   .   .   .   .   .";
constexpr std::string_view SableHigh =
    "D6  -   -   C6  Bb5 -   A5  -   | G5  -   -   A5  Bb5 -   G5  -   |"
    "G5  -   F#5 -   Eb5 -   D5  -   | D5  -   -   -   -   -   .   .";
// While the flute sings, the lute keeps the caravan's step.
constexpr std::string_view SableStep =
    "D4  .   D4  Eb4 F#4 .   Eb4 .   | Eb4 .   G4  Eb4 Bb4 .   G4  .   |"
    "D4  .   D4  Eb4 F#4 .   A4  .   | D4  .   C4  .   D4  .   .   .   |"
    "G3  .   G3  A3  Bb3 .   D4  .   | C4  .   Eb4 C4  G4  .   Eb4 .   |"
    "Eb4 .   G4  Bb4 G4  .   Eb4 .   | D4  .   A3  .   D4  .   F#4 .";

// Instrument, line, first bar, bars, gain, pan, lowest key.
constexpr Track SableTracks[] = {
    {Oud, SableSetOut, 0, 4, 0.75f, 0.2f},
    // Each section's last bar, where the lute rests, leads into the next on the flute.
    {Ney, ". . . . A4 - C5 -", 3, 1, 0.5f, -0.15f},
    {Ney, SableTune, 4, 8, 0.5f, -0.15f},
    {Oud, SableStep, 4, 8, 0.38f, 0.35f},
    {Oud, SableLowAnswer, 12, 8, 0.8f, 0.15f},
    {Ney, SableFlutesCalls, 12, 8, 0.36f, -0.3f},
    {Ney, ". . . G5 A5 - C6 -", 19, 1, 0.45f, -0.15f},
    {Ney, SableHigh, 20, 4, 0.48f, -0.15f},
    {Oud, SableHigh, 20, 4, 0.32f, 0.3f},
    // The drone under it all, and the chords held in the middle sections.
    {Bass, "1 - - - - - - - | 1 - - - 5 - - -", 0, 4, 0.55f, 0, 38},
    {Bass, "1 - . 1 5 - 1 . | 1 - . 1 5 - . 5", 4, 16, 0.55f, 0, 38},
    {Bass, "1 - . 1 5 - 1 . | 1 - . 1 5 - 5 .", 20, 4, 0.55f, 0, 38},
    {Pad, "1 - - - - - - - | 5 - - - - - - -", 0, 4, 0.1f, -0.3f, 50},
    {Pad, "c - - - - - - -", 4, 20, 0.14f, -0.3f, 55},
    // The hand drums: the deep stroke and the rim, then the jingles, with a roll before each section.
    {Doum, "x . . . . . . . | x . . . x . . .", 0, 3, 0.65f, -0.1f},
    {Tek, ". . . x . . x . | . . x . . . x x", 0, 3, 0.45f, 0.2f},
    {Tek, "x x x x x x x x", 3, 1, 0.45f, 0.2f},
    {Doum, "x . . . . . x .", 3, 1, 0.55f, -0.1f},
    {Doum, "x . . . x . . . | x x . . x . . . | x . . . x . . . | x . . . x . x .", 4, 8, 0.65f, -0.1f},
    {Tek, ". x . x . . x . | . . . x . . x . | . x . x . . x . | . x x x . x x x", 4, 8, 0.45f, 0.2f},
    {Riq, ". . x . . . x . | . . x . . x x .", 4, 8, 0.3f, 0.45f},
    {Doum, "x . . x . . x . | x . . x . . x .", 12, 8, 0.65f, -0.1f},
    {Tek, ". . x . x . . x | . . x . x . x x", 12, 7, 0.45f, 0.2f},
    {Tek, ". x x x x x x x", 19, 1, 0.45f, 0.2f},
    {Riq, "x . x x x . x x", 12, 8, 0.24f, 0.45f},
    {Doum, "x . . . x . . . | x x . . x . . .", 20, 4, 0.65f, -0.1f},
    {Tek, ". x . x . . x . | . x x x . x . .", 20, 4, 0.45f, 0.2f},
    {Riq, ". . x . . . x . | . . x . . x x x", 20, 4, 0.3f, 0.45f},
};

}  // namespace

constexpr Score SableTheme{
    .beatsPerMinute = 96, .swing = 0.08f, .reverb = 0.35f, .chords = SableChords, .tracks = SableTracks};

}  // namespace pelmora::synth
