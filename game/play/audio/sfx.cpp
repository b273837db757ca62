/*
 * Lets any code play an effect without knowing the player: the handle and the optional log live in
 * per-run state, and a call made while the handle is empty does nothing.
 */
#include "game/play/audio/sfx.h"

#include "engine/runtime/per_run.h"
#include "game/play/audio/sfx_player.h"

namespace pelmora::Sfx {

namespace {

struct Routing {
    Handle<SfxPlayer> player;
    std::optional<std::vector<SfxId>> log;
};

}  // namespace

void Play(SfxId id, std::optional<Vec3> position) {
    if (Player()) Player()->Play(id, std::move(position));
}

Handle<SfxPlayer>& Player() {
    return PerRun<Routing>().player;
}

std::optional<std::vector<SfxId>>& Log() {
    return PerRun<Routing>().log;
}

}  // namespace pelmora::Sfx
