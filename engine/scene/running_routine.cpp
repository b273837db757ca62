#include "engine/scene/running_routine.h"

#include "engine/runtime/clock.h"
#include "engine/runtime/log.h"

namespace pelmora {

namespace {

/// The reading of the clock that a wait of this kind goes by.
double Reading(Wait::Kind kind) {
    const Clock& clock = Clock::Get();
    switch (kind) {
        case Wait::Kind::GameSeconds: return clock.game;
        case Wait::Kind::RealSeconds: return clock.source->SecondsSinceStart();
        default: return static_cast<double>(clock.frame);
    }
}

}  // namespace

RunningRoutine::RunningRoutine(Routine routine, std::string_view ownerName)
    : _routine(std::move(routine)), _innermost(_routine->_frame), _ownerName(ownerName) {}

void RunningRoutine::Resume() {
    if (IsOver()) return;
    _executing = true;
    RunToNextWait();
    _executing = false;
    if (_routine->_frame.done()) {
        _failed = !Log::Guarded(_ownerName, [this] { _routine->await_resume(); });
        Expire();
    }
    if (!IsAlive(Id())) Stop();
}

// A loop, because handing over from one coroutine to the next is no tail call in unoptimised builds.
void RunningRoutine::RunToNextWait() {
    while (_innermost && IsAlive(Id())) {
        _innermost.resume();
        Routine::promise_type& promise = _innermost.promise();
        if (_innermost.done()) {
            _innermost = promise.caller;
        } else if (promise.callee) {
            _innermost = std::exchange(promise.callee, nullptr);
        } else {
            return BeginWait(promise.wait);
        }
    }
}

void RunningRoutine::BeginWait(Wait wait) {
    _waitKind = wait.kind;
    _waitFrame = Clock::Get().frame;
    _deadline = Reading(wait.kind) + wait.amount - Clock::Tolerance;
}

void RunningRoutine::Stop() {
    Expire();
    // Taken out first: a destructor in the routine may well stop it again.
    if (!_executing) std::exchange(_routine, std::nullopt).reset();
}

bool RunningRoutine::IsDue() const {
    return !IsOver() && Clock::Get().frame > _waitFrame && Reading(_waitKind) >= _deadline;
}

}  // namespace pelmora
