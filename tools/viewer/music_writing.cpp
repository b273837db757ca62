/*
 * Looks up a piece by name, performs it in full or with one instrument alone, and writes the
 * samples as a WAV file. Performed filters the score's tracks before synthesis, and WriteWave then
 * writes the header and samples byte by byte through Put. An unknown piece or instrument throws a
 * UsageError, before any file is opened.
 */
#include "tools/viewer/music_writing.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

#include <fmt/core.h>

#include "content/sound/themes.h"
#include "engine/launch/switches.h"

namespace pelmora {

namespace {

struct NamedScore {
    std::string_view name;
    const synth::Score& score;
};

const NamedScore Scores[] = {
    {"title", synth::TitleTheme},         {"potager", synth::GardenTheme},  {"glace", synth::GlaceTheme},
    {"sable", synth::SableTheme},         {"ville", synth::VilleTheme},     {"lave", synth::LaveTheme},
    {"cimetiere", synth::CimetiereTheme}, {"bonbons", synth::BonbonsTheme}, {"asie", synth::AsieTheme},
    {"foret", synth::ForetTheme},
};

// The position of a name is cast to synth::Instrument, so this order must match the enumerators.
// "bass", at index 3, selects the instrument whose value is 3.
constexpr std::string_view InstrumentNames[] = {"pluck", "marimba", "bell",   "bass",
                                                "pad",   "kick",    "shaker", "woodblock"};

/// The piece with only the lines of the instrument named, or whole.
synth::Wave Performed(synth::Score score, std::string_view instrument) {
    if (instrument.empty()) return synth::Perform(score);
    const auto named = std::ranges::find(InstrumentNames, instrument);
    if (named == std::end(InstrumentNames))
        throw UsageError(fmt::format("no instrument is called {}", instrument));
    const auto wanted = static_cast<synth::Instrument>(named - std::begin(InstrumentNames));
    std::vector<synth::Track> tracks;
    std::ranges::copy_if(score.tracks, std::back_inserter(tracks),
                         [wanted](const synth::Track& track) { return track.instrument == wanted; });
    if (tracks.empty()) throw UsageError(fmt::format("the piece has no {}", instrument));
    score.tracks = tracks;
    return synth::Perform(score);
}

template <typename Number>
void Put(std::ofstream& file, Number value) {
    // Writes the lowest byte first, as WAV requires, whatever the machine's own order. Negative
    // samples keep their two's complement bytes through the widening: -2 as 16 bits goes out as FE
    // FF.
    for (std::size_t byte = 0; byte < sizeof(Number); ++byte)
        file.put(static_cast<char>((static_cast<std::uint64_t>(value) >> (8 * byte)) & 0xFF));
}

void WriteWave(const std::string& path, const synth::Wave& stereo) {
    constexpr std::uint16_t Channels = 2;
    constexpr std::uint16_t Bits = 16;
    // The wave holds the samples of both channels, so its size is not multiplied by Channels: 1000
    // values take 1000 * 16 / 8 = 2000 bytes.
    const auto dataBytes = static_cast<std::uint32_t>(stereo.size() * Bits / 8);
    std::ofstream file(path, std::ios::binary);
    file.write("RIFF", 4);
    // Counts everything after this field: 4 bytes for "WAVE", 24 for the format chunk and 8 for
    // the data chunk's header, then the samples.
    Put<std::uint32_t>(file, 36 + dataBytes);
    file.write("WAVEfmt ", 8);
    Put<std::uint32_t>(file, 16);
    Put<std::uint16_t>(file, 1);  // plain samples
    Put(file, Channels);
    Put<std::uint32_t>(file, synth::SampleRate);
    Put<std::uint32_t>(file, synth::SampleRate * Channels * Bits / 8);
    Put<std::uint16_t>(file, Channels * Bits / 8);
    Put(file, Bits);
    file.write("data", 4);
    Put(file, dataBytes);
    // Clamping first keeps loud peaks from overflowing 16 bits: 1.3 becomes 32767, and 0.5 becomes
    // 16384 after rounding.
    for (const float value : stereo)
        Put(file, static_cast<std::int16_t>(std::lround(std::clamp(value, -1.0f, 1.0f) * 32767)));
    // A file that could not be opened leaves the stream failed through all the writes, so this one
    // test covers that case too.
    if (!file) throw std::runtime_error("cannot write " + path);
}

}  // namespace

void WriteMusic(const ViewerOptions& options) {
    const std::string& name = options.names.front();
    const auto found = std::ranges::find(Scores, name, &NamedScore::name);
    if (found == std::end(Scores)) throw UsageError(fmt::format("no piece is called {}", name));
    const auto start = std::chrono::steady_clock::now();
    const synth::Wave stereo = Performed(found->score, options.instrument);
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    // The default output ends in .png, so it falls through to the piece's name, as in title.wav.
    // So does any -out that lacks the .wav ending.
    const std::string path = options.output.ends_with(".wav") ? options.output : name + ".wav";
    WriteWave(path, stereo);
    fmt::print("{}: {:.1f} s, performed in {:.0f} ms\n", path, synth::SecondsOf(found->score), took.count());
}

}  // namespace pelmora
