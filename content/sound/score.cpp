/*
 * Turns a score written as text into two finished channels of sound. The chords and the tracks'
 * lines are cut into bars and words, whose steps become notes with a key, a length and a place in
 * time. Each note's sound is made or reused, then mixed into both sides, wrapping round the loop's
 * end. Reverb follows, then gain and limiting, which come last because they depend on the peak and
 * loudness of the full mix.
 */
#include "content/sound/score.h"

#include <algorithm>
#include <array>
#include <map>
#include <stdexcept>
#include <tuple>

#include "base/text.h"
#include "engine/maths/random.h"

namespace pelmora::synth {

namespace {

constexpr int Octave = 12;
constexpr double StrumSeconds = 0.011;
constexpr float Unevenness = 0.08f;  ///< Of a note's strength, as from a player's hand.
constexpr float RightRoomSize = 1.07f;
/// No more than this many decibels are taken off the loudest moments: a piece so uneven plays quieter.
constexpr float MostLimiting = 6;

using Words = std::vector<std::string_view>;
using Chord = std::vector<int>;  ///< Root, third, fifth and any seventh, in semitones above a C.

void Require(bool holds, std::string_view notation) {
    if (!holds) throw std::invalid_argument("Partition illisible : " + std::string(notation));
}

// Repeated spaces leave empty words, which are dropped. A bar with no words throws, so callers may
// divide by a bar's word count.
std::vector<Words> BarsOf(std::string_view line) {
    std::vector<Words> bars;
    for (std::string_view bar : Split(line, '|')) {
        std::erase(bars.emplace_back(Split(bar, ' ')), "");
        Require(!bars.back().empty(), line);
    }
    return bars;
}

/// Takes a letter and its accidental off the front of `word`. In semitones above C.
int TakePitch(std::string_view& word) {
    // A letter's position in this string is its semitone: C is 0, F is 5, B is 11. An empty word
    // would be found at 0, hence the separate check.
    const std::size_t natural = std::string_view("C D EF G A B").find(word.substr(0, 1));
    Require(!word.empty() && natural != std::string_view::npos, word);
    word.remove_prefix(1);
    const int accidental = word.starts_with('#') - word.starts_with('b');
    if (accidental != 0) word.remove_prefix(1);
    return static_cast<int>(natural) + accidental;
}

/// In semitones above the root; an added tone (a sixth or a seventh) of 0 is none.
struct Quality {
    std::string_view name;
    int third;
    int fifth;
    int added = 0;
};

constexpr Quality Qualities[] = {{"", 4, 7},         {"m", 3, 7},    {"7", 4, 7, 10}, {"m7", 3, 7, 10},
                                 {"maj7", 4, 7, 11}, {"6", 4, 7, 9}, {"m6", 3, 7, 9}, {"dim", 3, 6},
                                 {"sus2", 2, 7},     {"sus4", 5, 7}};

// "Am7" gives root 9, then quality "m7": {9, 12, 16, 19}. Tones may pass 11 here; `KeysOf` folds
// them into an octave.
Chord ParseChord(std::string_view word) {
    const int root = TakePitch(word);
    const Quality* quality = std::ranges::find(Qualities, word, &Quality::name);
    Require(quality != std::end(Qualities), word);
    Chord chord{root, root + quality->third, root + quality->fifth};
    if (quality->added != 0) chord.push_back(root + quality->added);
    return chord;
}

/// From the lowest up.
std::vector<int> KeysOf(std::string_view word, Chord chord, int lowestKey) {
    // Each trailing "'" is taken off by one more call, so "5''" ends up 24 semitones higher.
    if (word.ends_with('\'')) {
        std::vector<int> keys = KeysOf(word.substr(0, word.size() - 1), chord, lowestKey);
        for (int& key : keys) key += Octave;
        return keys;
    }
    // Folds each tone into the octave from `lowestKey`. From 55, a C chord {0, 4, 7} becomes {60,
    // 64, 55}. Adding an octave first keeps the remainder from going negative, even for the -1 of
    // a Cb.
    for (int& tone : chord) tone = lowestKey + (tone + Octave - lowestKey % Octave) % Octave;
    if (word == ".") return {};
    if (word == "x") return {0};
    if (word == "1" || word == "3" || word == "5") return {chord[(word[0] - '1') / 2]};
    if (word == "c") {
        // Folding can put the fifth below the root, and the strum goes by this order.
        std::sort(chord.begin(), chord.end());
        return chord;
    }
    const int pitch = TakePitch(word);
    Require(word.size() == 1 && word[0] >= '0' && word[0] <= '8', word);
    // C4 is 0 + 12 * 5 = 60.
    return {pitch + Octave * (word[0] - '0' + 1)};
}

// A step is half a beat: 0.25 s at 120 beats a minute.
double StepSeconds(const Score& score) {
    return 30.0 / score.beatsPerMinute;
}

/// What a note sounds like depends on its instrument, key and length alone: a piece has few distinct ones.
using SoundKey = std::tuple<Instrument, int, int>;

/// Every track's notes into the two sides. A note's sound is made once, and kept only until the last note
/// like it has played.
void PlayTracks(const Score& score, Wave& left, Wave& right) {
    std::vector<std::pair<const Track*, Note>> notes;
    for (const Track& track : score.tracks) {
        for (const Note& note : NotesOf(score, track)) notes.emplace_back(&track, note);
    }
    const auto keyOf = [](const std::pair<const Track*, Note>& played) {
        return SoundKey{played.first->instrument, played.second.key, played.second.steps};
    };
    // Later indices overwrite earlier ones, leaving the last use of each sound. The notes go track
    // by track, not by time, so "last" means last in that order.
    std::map<SoundKey, std::size_t> lastOfItsKind;
    for (std::size_t i = 0; i < notes.size(); ++i) lastOfItsKind[keyOf(notes[i])] = i;

    RandomStream random;
    std::map<SoundKey, Wave> sounds;
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const auto& [track, note] = notes[i];
        const SoundKey key = keyOf(notes[i]);
        Wave& sound = sounds[key];
        if (sound.empty()) sound = PlayNote(track->instrument, note.key, note.steps * StepSeconds(score));
        // Maps the pan to a quarter circle, so that the squares of the two gains add up to the
        // same whatever the pan. In the centre each side gets about 0.71.
        const float angle = (track->pan + 1) * Pi / 4;
        // Only odd steps are delayed: with a swing of 0.3, step 3 falls at 3.3 and step 2 stays
        // put.
        const double step = note.step + note.step % 2 * double{score.swing};
        const std::size_t start = SampleCount(step * StepSeconds(score) + note.strumOrder * StrumSeconds);
        const float gain = track->gain * score.meter[note.step % score.StepsPerBar()] *
                           (1 + random.Range(-Unevenness, Unevenness));
        MixLooped(left, sound, start, gain * std::cos(angle));
        MixLooped(right, sound, start, gain * std::sin(angle));
        // The erasure must follow both mixes, as `sound` refers to the map's entry.
        if (lastOfItsKind[key] == i) sounds.erase(key);
    }
}

}  // namespace

std::vector<Note> NotesOf(const Score& score, const Track& track) {
    const std::vector<Words> chords = BarsOf(score.chords);
    const std::vector<Words> line = BarsOf(track.line);
    const int endBar = track.bars > 0 ? track.fromBar + track.bars : std::ssize(chords);
    Require(endBar <= std::ssize(chords), track.line);
    const int steps = score.StepsPerBar();
    std::vector<Note> notes;
    std::size_t firstHeld = 0;
    for (int step = track.fromBar * steps; step < endBar * steps; ++step) {
        const Words& harmony = chords[step / steps];
        // The line counts from the track's first bar, not the piece's: with `fromBar` 4 and a line
        // of two bars, bar 7 plays the second.
        const Words& bar = line[(step / steps - track.fromBar) % line.size()];
        Require(std::ssize(bar) == steps, track.line);
        const std::string_view word = bar[step % steps];
        if (word == "-") {
            // Lengthens all the notes of the last step that was not a hold, even across a bar
            // line. After a rest there are none to lengthen.
            for (std::size_t i = firstHeld; i < notes.size(); ++i) ++notes[i].steps;
            continue;
        }
        firstHeld = notes.size();
        // With two chords in a bar of eight steps, steps 0 to 3 take the first and 4 to 7 the
        // second. A held note keeps the chord it began on.
        const Chord chord = ParseChord(harmony[step % steps * harmony.size() / steps]);
        for (int order = 0; int key : KeysOf(word, chord, track.lowestKey))
            notes.push_back({.step = step, .key = key, .strumOrder = order++});
    }
    return notes;
}

double SecondsOf(const Score& score) {
    return BarsOf(score.chords).size() * score.StepsPerBar() * StepSeconds(score);
}

Sides PerformSides(const Score& score) {
    Wave left(SampleCount(SecondsOf(score)));
    Wave right(left.size());
    PlayTracks(score, left, right);
    AddLoopedReverb(left, score.reverb, 1);
    // The right side's room is 7% larger, so its echoes fall at other times than the left's and
    // the piece sounds wide.
    AddLoopedReverb(right, score.reverb, RightRoomSize);

    // The total gain may lift the peak to at most 6 dB over `PiecePeak`, which is what the limiter
    // then takes off. A peak of 0.4 allows about 1.4 * 2 = 2.8.
    const float mostGain = PiecePeak / std::max(Peak(left), Peak(right)) * FromDecibels(MostLimiting);
    float gain = 1;
    for (int round = 0; round < 2; ++round) {
        // Limiting takes a little of the loudness away, which the second round gives back.
        const float more = std::min(FromDecibels(PieceLoudness - MeanLoudness(left, right)), mostGain / gain);
        gain *= more;
        for (Wave* side : {&left, &right}) {
            for (float& sample : *side) sample *= more;
        }
        // Needed in each round, since the second gain can push samples back over the ceiling.
        LimitLooped(left, right, PiecePeak);
    }
    return {std::move(left), std::move(right)};
}

Wave Perform(const Score& score) {
    const auto [left, right] = PerformSides(score);
    Wave stereo(2 * left.size());
    for (std::size_t i = 0; i < left.size(); ++i) {
        stereo[2 * i] = left[i];
        stereo[2 * i + 1] = right[i];
    }
    return stereo;
}

}  // namespace pelmora::synth
