/*
 * Supplies the engine's time, from the machine or in even steps. `Clock::BeginFrame` asks its
 * source once a frame how much time has passed and adds that to its totals. The `Time` functions
 * read those totals, so that they agree throughout the frame, or ask the source directly for real
 * and wall-clock time.
 */
#include "engine/runtime/clock.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <utility>

#include "base/numeric.h"
#include "engine/runtime/time.h"

namespace pelmora {

namespace {

// A steady clock does not jump when the machine's wall clock is set.
double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

SystemTime::SystemTime() : _start(SteadySeconds()) {}

double SystemTime::NextFrameSeconds() {
    const double now = SecondsSinceStart();
    // `_lastFrame` starts at 0, so the first frame is measured from the making of this source.
    return now - std::exchange(_lastFrame, now);
}

double SystemTime::SecondsSinceStart() const {
    return SteadySeconds() - _start;
}

UnixSeconds SystemTime::UtcNow() const {
    return std::time(nullptr);
}

int SystemTime::LocalSecondOfDay() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return (local.tm_hour * 60 + local.tm_min) * 60 + local.tm_sec;
}

double SteppedTime::NextFrameSeconds() {
    _seconds += frameSeconds;
    return frameSeconds;
}

UnixSeconds SteppedTime::UtcNow() const {
    // Sixty steps of 1/60 s may add up to just under 1, which the floor would turn into 0 without
    // the tolerance.
    return SaturatingAdd(_utc, FloorToInt<UnixSeconds>(_seconds - _utcSetAt + Clock::Tolerance));
}

int SteppedTime::LocalSecondOfDay() const {
    // A remainder takes the sign of the dividend. The second step brings a moment before the epoch
    // into range, so that -1 gives the last second of a day.
    return static_cast<int>((UtcNow() % SecondsPerDay + SecondsPerDay) % SecondsPerDay);
}

void SteppedTime::SetUtc(UnixSeconds moment) {
    _utc = moment;
    _utcSetAt = _seconds;
}

void Clock::BeginFrame() {
    const double elapsed = source->NextFrameSeconds();
    // Capped before it is scaled: a frame of 2 s at scale 0.5 moves game time by 1/6 s, and
    // unscaled time by the full 2 s.
    const double played = std::min<double>(elapsed, Time::MaxDelta) * scale;
    unscaled += elapsed;
    game += played;
    unscaledDelta = static_cast<float>(elapsed);
    gameDelta = static_cast<float>(played);
    ++frame;
}

float Time::Now() {
    return static_cast<float>(Clock::Get().game);
}

float Time::Delta() {
    return Clock::Get().gameDelta;
}

float Time::Unscaled() {
    return static_cast<float>(Clock::Get().unscaled);
}

float Time::UnscaledDelta() {
    return Clock::Get().unscaledDelta;
}

double Time::Real() {
    return Clock::Get().source->SecondsSinceStart();
}

float Time::Scale() {
    return Clock::Get().scale;
}

void Time::SetScale(float scale) {
    Clock::Get().scale = scale;
}

std::int64_t Time::FrameCount() {
    return Clock::Get().frame;
}

UnixSeconds Time::UtcNow() {
    return Clock::Get().source->UtcNow();
}

int Time::LocalSecondOfDay() {
    return Clock::Get().source->LocalSecondOfDay();
}

}  // namespace pelmora
