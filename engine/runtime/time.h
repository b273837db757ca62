#pragma once

#include <cstdint>

#include "base/calendar.h"

/// The clocks, in seconds. All but `Real` and the wall clock stand still within a frame.
namespace pelmora::Time {

/// After a long frame, game time advances by no more than this.
inline constexpr float MaxDelta = 1.0f / 3;

/// Game time, which follows the time scale.
float Now();
float Delta();

/// These go on through a pause.
float Unscaled();
float UnscaledDelta();

/// Since the engine started, at this very moment.
double Real();

/// 1 in play and 0 in a pause. A change shows from the next frame.
float Scale();
void SetScale(float scale);

/// 0 while the first scene loads, 1 in the first frame.
std::int64_t FrameCount();

UnixSeconds UtcNow();
int LocalSecondOfDay();

}  // namespace pelmora::Time

namespace pelmora {

/// Cuts long work into slices of real time: `if (budget.IsSpent()) { co_await NextFrame(); budget.Renew(); }`
class FrameBudget {
public:
    explicit FrameBudget(double seconds) : _seconds(seconds) {}

    bool IsSpent() const { return Time::Real() - _start > _seconds; }
    void Renew() { _start = Time::Real(); }

private:
    double _seconds;
    double _start = Time::Real();
};

}  // namespace pelmora
