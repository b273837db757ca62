/*
 * Keeps a set of holders for the run and sets the time scale to 0 while it has any, else to 1;
 * `Hold` and `Release` change the set, then call `Apply`.
 */
#include "game/ui/toolkit/game_pause.h"

#include <set>

#include "engine/runtime/per_run.h"
#include "engine/runtime/time.h"

namespace pelmora::GamePause {

namespace {

struct State {
    std::set<Handle<Component>> holders;
};

std::set<Handle<Component>>& Holders() {
    return PerRun<State>().holders;
}

void Prune() {
    std::erase_if(Holders(), [](const Handle<Component>& holder) { return !holder; });
}

}  // namespace

void Hold(Handle<Component> owner) {
    Holders().insert(owner);
    Apply();
}

void Release(Handle<Component> owner) {
    Holders().erase(owner);
    Apply();
}

void Apply() {
    Time::SetScale(Paused() ? 0 : 1);
}

bool Paused() {
    // Destroyed holders are dropped first, so that they do not count.
    Prune();
    return !Holders().empty();
}

}  // namespace pelmora::GamePause
