#pragma once

#include <cstdint>
#include <memory>

#include "base/calendar.h"
#include "engine/runtime/service.h"

namespace pelmora {

/// Where the engine's time comes from.
class TimeSource {
public:
    virtual ~TimeSource() = default;

    /// Called once at the start of each frame: how long the previous one lasted.
    virtual double NextFrameSeconds() = 0;

    virtual double SecondsSinceStart() const = 0;
    virtual UnixSeconds UtcNow() const = 0;
    virtual int LocalSecondOfDay() const = 0;
};

/// The machine's own clocks.
class SystemTime : public TimeSource {
public:
    SystemTime();

    double NextFrameSeconds() override;
    double SecondsSinceStart() const override;
    UnixSeconds UtcNow() const override;
    int LocalSecondOfDay() const override;

private:
    double _start;
    double _lastFrame = 0;
};

/// Time that moves only from one frame to the next, by `frameSeconds`. Its time zone is UTC.
class SteppedTime : public TimeSource {
public:
    explicit SteppedTime(UnixSeconds utcAtStart) { SetUtc(utcAtStart); }

    double NextFrameSeconds() override;
    double SecondsSinceStart() const override { return _seconds; }
    UnixSeconds UtcNow() const override;
    int LocalSecondOfDay() const override;

    /// Sets the wall clock, which runs on from there. The other clocks do not notice.
    void SetUtc(UnixSeconds moment);

    double frameSeconds = 1.0 / 60;

private:
    double _seconds = 0;
    double _utcSetAt = 0;
    UnixSeconds _utc = 0;
};

/// What the `Time` functions read, kept in double precision.
class Clock : public Service<Clock> {
public:
    /// Sums of frame times drift by less than this, so that sixty frames of 1/60 s count as a whole second.
    static constexpr double Tolerance = 1e-6;

    explicit Clock(std::shared_ptr<TimeSource> timeSource) : source(std::move(timeSource)) {}

    void BeginFrame();

    std::shared_ptr<TimeSource> source;
    double game = 0;
    double unscaled = 0;
    float gameDelta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    std::int64_t frame = 0;
};

}  // namespace pelmora
