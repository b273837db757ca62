#pragma once

#include <span>
#include <string_view>

#include "content/sound/score.h"
#include "engine/audio/audio_clip.h"

namespace pelmora {

/// A piece of the game's music.
struct Piece {
    std::string_view name;   ///< As the audio library and the ambience records name it.
    std::string_view title;  ///< As the credits give it.
    const synth::Score& score;
};

/// The title screen's "Menu", the default track "Garden", which is the Potager's, then each other island's
/// under the zone's name, in the order of the zones.
std::span<const Piece> Pieces();

/// Those that a zone may play: all but the title screen's.
std::span<const Piece> ZonePieces();

/// The piece's samples as its clip holds them, made in 16 bits straight from the performance's two sides.
HeldSamples PerformHeld(const synth::Score& score);

/// The clip of this run for the piece of that name, or null. Its samples are made in the background when it
/// is first played, and can be let go (`AudioClip::Release`).
Ref<AudioClip> PieceClip(std::string_view name);

}  // namespace pelmora
