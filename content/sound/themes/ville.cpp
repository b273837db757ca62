#include "content/sound/themes.h"

namespace pelmora::synth {

namespace {

using enum Instrument;

// The square swings in F, in a song's four sections: the tune, the tune taken elsewhere, a bridge of
// dominants round the circle of fifths, and the tune an octave up with a turnaround back to the top.
constexpr std::string_view VilleChords =
    "Fmaj7 | Dm7  | Gm7 | C7 | Am7     | D7      | Gm7 C7 | F6      |"
    "Fmaj7 | Dm7  | Gm7 | C7 | F7      | Bb6     | Gm7 C7 | F6      |"
    "A7    | A7   | D7  | D7 | G7      | G7      | C7     | C7      |"
    "Fmaj7 | Dm7  | Gm7 | C7 | Am7 D7  | Gm7 C7  | F6 D7  | Gm7 C7";

constexpr std::string_view VilleTune =
    "A4  C5  D5  F5  -   -   D5  .   | F5  -   E5  D5  C5  -   A4  .   |"
    "Bb4 D5  F5  A5  -   -   G5  F5  | E5  -   C5  -   Bb4 -   G4  .   |"
    "A4  C5  E5  G5  -   -   E5  .   | F#5 -   E5  D5  C5  -   A4  .   |"
    "Bb4 -   D5  -   E5  -   G5  -   | F5  -   -   -   -   -   .   .   |"
    "A4  C5  D5  F5  -   -   D5  .   | F5  -   E5  D5  C5  -   A4  .   |"
    "Bb4 D5  F5  A5  -   -   Bb5 A5  | G5  -   E5  -   C5  -   Bb4 .   |"
    "A4  C5  Eb5 F5  -   A5  -   .   | G5  -   F5  D5  Bb4 -   G4  .   |"
    "A4  -   Bb4 B4  C5  -   E5  G5  | F5  -   D5  -   F5  -   .   .";
// The bridge goes to the trombone's register; the trumpet answers in the gaps.
constexpr std::string_view VilleBridge =
    "E4  -   -   -   C#4 -   E4  -   | G4  -   -   F4  E4  -   C#4 .   |"
    "F#4 -   -   -   D4  -   F#4 -   | A4  -   -   G4  F#4 -   D4  .   |"
    "B3  -   D4  -   F4  -   -   -   | A4  -   G4  -   F4  -   D4  B3  |"
    "C4  -   E4  -   G4  -   Bb4 -   | A4  -   G4  -   E4  -   C4  .";
constexpr std::string_view VilleAnswers =
    ".  .  .  .  .  .  .  .  | .  .  .  .  .  .  E5 G5 | .  .  .  .  .  .  .  .  | .  .  .  .  .  .  A5 C6 |"
    ".  .  .  .  .  .  G5 F5 | .  .  .  .  .  .  .  .  | .  .  .  .  .  .  .  .  | .  .  .  .  .  .  E5 G5";
constexpr std::string_view VilleHigh =
    "C6  -   A5  C6  D6  -   C6  .   | A5  -   F5  A5  C6  -   A5  .   |"
    "Bb5 A5  G5  F5  D5  -   F5  .   | E5  G5  Bb5 C6  -   -   Bb5 .   |"
    "A5  -   G5  -   F#5 -   D5  -   | G5  -   F5  -   E5  -   C5  -   |"
    "F5  -   -   -   .   .   A5  F#5 | G5  -   Bb5 -   E5  -   C5  .";
// The walk: a quarter note to the beat, and a step of approach into each new chord.
constexpr std::string_view VilleWalkA =
    "F2  -   A2  -   C3  -   E3  -   | D3  -   C3  -   A2  -   F2  -   |"
    "G2  -   Bb2 -   D3  -   F3  -   | E3  -   C3  -   Bb2 -   G2  -   |"
    "A2  -   C3  -   E3  -   G3  -   | F#3 -   D3  -   C3  -   A2  -   |"
    "G2  -   D3  -   C3  -   E2  -   | F2  -   A2  -   C3  -   E2  -";
constexpr std::string_view VilleWalkA2 =
    "F2  -   C3  -   A2  -   E2  -   | D2  -   F2  -   A2  -   C3  -   |"
    "G2  -   F2  -   D2  -   F2  -   | C2  -   E2  -   G2  -   B2  -   |"
    "C3  -   A2  -   Eb2 -   E2  -   | F2  -   D2  -   Bb2 -   B2  -   |"
    "C3  -   Bb2 -   C3  -   E2  -   | F2  -   C3  -   A2  -   G#2 -";
constexpr std::string_view VilleWalkBridge =
    "A2  -   C#3 -   E3  -   G3  -   | A3  -   G3  -   E3  -   C#3 -   |"
    "D3  -   F#3 -   A3  -   C3  -   | D3  -   C3  -   A2  -   F#2 -   |"
    "G2  -   B2  -   D3  -   F3  -   | G3  -   F3  -   D3  -   B2  -   |"
    "C3  -   E3  -   G3  -   Bb2 -   | C3  -   G2  -   A2  -   B2  -";
constexpr std::string_view VilleWalkLast =
    "C3  -   A2  -   F2  -   E2  -   | D2  -   E2  -   F2  -   A2  -   |"
    "G2  -   A2  -   Bb2 -   B2  -   | C3  -   E3  -   G2  -   C3  -   |"
    "A2  -   E2  -   D2  -   F#2 -   | G2  -   D2  -   C2  -   E2  -   |"
    "F2  -   A2  -   D2  -   F#2 -   | G2  -   Bb2 -   C3  -   E2  -";

// Instrument, line, first bar, bars, gain, pan, lowest key.
constexpr Track VilleTracks[] = {
    {Brass, VilleTune, 0, 16, 0.5f, -0.1f},
    {Brass, VilleBridge, 16, 8, 0.5f, -0.25f},
    {Brass, VilleAnswers, 16, 8, 0.32f, 0.3f},
    {Brass, VilleHigh, 24, 8, 0.48f, -0.1f},
    // The section holds the chords behind the tune's second time, and hits them under its last.
    {Brass, "c - - - - - . . | c - - - c - - .", 8, 8, 0.09f, 0.45f, 58},
    {Brass, ". . . . . . c - | . . . . . . . . | . . . . . . c - | . . . . c . . .", 24, 8, 0.16f, 0.45f, 58},
    {Bass, VilleWalkA, 0, 8, 0.66f},
    {Bass, VilleWalkA2, 8, 8, 0.66f},
    {Bass, VilleWalkBridge, 16, 8, 0.66f},
    {Bass, VilleWalkLast, 24, 8, 0.66f},
    // The piano comps: the push before the beat, the answer on two and four.
    {Piano, "c . . c - . . . | . . c . . . c . | c . . c - . . . | . c . . . c - .", 0, 16, 0.24f, 0.3f, 57},
    {Piano, "c - - . . . c . | . . . c - . . . | c - - . . c - . | . . . . c . c .", 16, 8, 0.22f, 0.3f, 65},
    {Piano, ". c . . c . . . | c . . c - . . . | . c . . . c . . | c . c . . c - .", 24, 8, 0.24f, 0.3f, 57},
    {Piano, ". . . . . . . . | . . . . . 5' 3' 1'", 4, 4, 0.2f, 0.3f, 69},
    // A light kit: the swing's pattern on the closed hi-hat, then on the ride; the hi-hat's foot on two and
    // four, a feathered kick and the odd snare.
    {HiHat, "x . x x x . x x", 0, 8, 0.3f, 0.4f},
    {Ride, "x . x x x . x x", 8, 24, 0.3f, 0.4f},
    {HiHat, ". . x . . . x .", 0, 32, 0.3f, -0.3f},
    {Kick, "x . x . x . x .", 0, 32, 0.07f},
    {Snare, ". . . . . . . x | . . . x . . . . | . . . . . . . . | . . . x . . x .", 0, 16, 0.16f, -0.15f},
    {Snare, ". . . x . . . x | . . . . . x . .", 16, 8, 0.16f, -0.15f},
    {Snare, ". . . . . . . x | . . . x . . . . | . . . . . . . . | . x . x . x x x", 24, 8, 0.16f, -0.15f},
};

}  // namespace

constexpr Score VilleTheme{
    .beatsPerMinute = 126, .swing = 0.3f, .reverb = 0.25f, .chords = VilleChords, .tracks = VilleTracks};

}  // namespace pelmora::synth
