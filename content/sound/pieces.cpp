/*
 * Links each score to a name, a title and a playable clip. A lookup by name finds the entry in a
 * constant table, and the entry's index picks the slot where this run keeps its clip: the first
 * request fills the slot, later ones return the same clip. A clip is given only its length and a
 * function that performs the samples.
 */
#include "content/sound/pieces.h"

#include <algorithm>
#include <vector>

#include "content/sound/themes.h"
#include "engine/runtime/per_run.h"

namespace pelmora {

namespace {

// The title screen's piece must stay first, since `ZonePieces` drops the first entry.
const Piece AllPieces[] = {
    {"Menu", "Avant le service", synth::TitleTheme},
    {"Garden", "La Ronde du potager", synth::GardenTheme},
    {"Glace", "Le Lac de givre", synth::GlaceTheme},
    {"Sable", "La Caravane des dunes", synth::SableTheme},
    {"Ville", "Swing sur la place", synth::VilleTheme},
    {"Lave", "La Forge du volcan", synth::LaveTheme},
    {"Cimetiere", "La Valse des feux follets", synth::CimetiereTheme},
    {"Bonbons", "La Fête des bonbons", synth::BonbonsTheme},
    {"Asie", "Le Jardin de thé", synth::AsieTheme},
    {"Foret", "Sous les grands arbres", synth::ForetTheme},
};

Ref<AudioClip> ClipOf(const Piece& piece) {
    // The closure keeps its own copy of the score, but its chords, tracks and metre are views:
    // what they point to must outlive the clip.
    const synth::Score score = piece.score;
    return std::make_shared<AudioClip>(std::string(piece.name), static_cast<float>(synth::SecondsOf(score)),
                                       [score] { return PerformHeld(score); });
}

/// Each clip is made when first asked for: a clip holds nothing until it is played.
struct PieceClips {
    std::vector<Ref<AudioClip>> clips = std::vector<Ref<AudioClip>>(std::size(AllPieces));
};

}  // namespace

HeldSamples PerformHeld(const synth::Score& score) {
    // Interleaved floats would take as much room again as the two sides, while the 16 bits are made.
    synth::Sides sides = synth::PerformSides(score);
    return HeldSamples::Stereo(std::move(sides.left), std::move(sides.right), synth::SampleRate);
}

std::span<const Piece> Pieces() {
    return AllPieces;
}

std::span<const Piece> ZonePieces() {
    return Pieces().subspan(1);
}

Ref<AudioClip> PieceClip(std::string_view name) {
    const auto piece = std::ranges::find(AllPieces, name, &Piece::name);
    if (piece == std::end(AllPieces)) return nullptr;
    Ref<AudioClip>& clip = PerRun<PieceClips>().clips[piece - std::begin(AllPieces)];
    if (!clip) clip = ClipOf(*piece);
    return clip;
}

}  // namespace pelmora
