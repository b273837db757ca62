#pragma once

#include <optional>

#include "engine/maths/vectors.h"
#include "game/play/audio/audio_library.h"

namespace pelmora {

class SfxPlayer;

/// How any code plays an effect.
namespace Sfx {

/// With a position, it is quieter the farther that is from the main camera. Silent while there is no player.
void Play(SfxId id, std::optional<Vec3> position = {});

/// The player in charge, which `GameAudio` sets.
Handle<SfxPlayer>& Player();

/// Absent unless someone wants to know: then every effect that its rules let through is appended, even muted.
std::optional<std::vector<SfxId>>& Log();

}  // namespace Sfx

}  // namespace pelmora
