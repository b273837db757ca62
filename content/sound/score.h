#pragma once

#include <span>
#include <string_view>

#include "content/sound/instruments.h"

namespace pelmora::synth {

/// How strongly each quaver of a bar falls. This sets the metre: a bar has as many steps.
inline constexpr float FourFour[] = {1, 0.74f, 0.88f, 0.78f, 0.95f, 0.74f, 0.88f, 0.8f};
inline constexpr float ThreeFour[] = {1, 0.72f, 0.86f, 0.72f, 0.84f, 0.76f};
inline constexpr float SixEight[] = {1, 0.72f, 0.8f, 0.93f, 0.72f, 0.8f};

/// Every piece is brought to this `MeanLoudness`, in LUFS, whatever its instruments, so that each island
/// sounds as loud as the next; the ambience's music volume and the player's setting then set how loud it
/// plays.
inline constexpr float PieceLoudness = -15;
/// A piece's loudest moments are held under this, well under the effects' ceiling, which leaves them room.
inline constexpr float PiecePeak = 0.56f;

/// One instrument's line over a stretch of bars. In `line`, "|" parts the bars, and each has the steps of the
/// score's metre:
///
///     F#5      a note (C4 is middle C)       -   holds the step before
///     1 3 5    a tone of the current chord   .   a rest
///     c        the whole chord, strummed     x   a stroke of percussion
///
/// Each "'" after a step raises it by an octave.
struct Track {
    Instrument instrument;
    std::string_view line;
    int fromBar = 0;
    int bars = 0;  ///< The line repeats to fill them. By default it goes on to the end of the piece.
    float gain = 1;
    float pan = 0;       ///< -1 is left, 1 is right.
    int lowestKey = 55;  ///< Chord tones fall in the octave that starts here.
};

/// A piece that loops.
struct Score {
    float beatsPerMinute;  ///< Of crotchets, two steps each, whatever the metre.
    float swing;           ///< How late the off-beats fall, as a share of a step.
    float reverb;          ///< 0 is dry.
    /// "C | Am | Dm G7": the chords of a bar share it equally. This sets the length of the piece. Besides
    /// the major, a chord may be m, 7, m7, maj7, dim, sus2 or sus4.
    std::string_view chords;
    std::span<const Track> tracks;
    std::span<const float> meter = FourFour;

    int StepsPerBar() const { return static_cast<int>(meter.size()); }
};

struct Note {
    int step = 0;  ///< From the start of the piece.
    int steps = 1;
    int key = 0;
    int strumOrder = 0;  ///< How many notes of its chord sound before it.
    bool operator==(const Note&) const = default;
};

/// In order of time. Throws `std::invalid_argument` for a mistake in the notation.
std::vector<Note> NotesOf(const Score& score, const Track& track);

double SecondsOf(const Score& score);

/// The two sides of a piece, at `PieceLoudness` within `PiecePeak`. What rings past the end is heard at the
/// start, so that the loop is seamless.
struct Sides {
    Wave left;
    Wave right;
};
Sides PerformSides(const Score& score);

/// `PerformSides`, interleaved: left and right take turns.
Wave Perform(const Score& score);

}  // namespace pelmora::synth
