#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/handle.h"
#include "engine/scene/routine.h"

namespace pelmora {

/// A routine under way, with the routines it has awaited. Its handles die when it ends or is stopped.
class RunningRoutine final : public Tracked {
public:
    /// `ownerName` heads the log line of an error, and outlives this.
    RunningRoutine(Routine routine, std::string_view ownerName);

    /// Runs up to the next wait.
    void Resume();

    /// Frees what the routine holds. One that stops itself first runs on to its next wait.
    void Stop();

    bool IsOver() const { return !_routine; }
    bool HasFailed() const { return _failed; }
    bool IsDue() const;
    bool WaitsForEndOfFrame() const { return !IsOver() && _waitKind == Wait::Kind::EndOfFrame; }

private:
    void RunToNextWait();
    void BeginWait(Wait wait);

    std::optional<Routine> _routine;
    Routine::Frame _innermost;
    std::string_view _ownerName;
    Wait::Kind _waitKind = Wait::Kind::Frames;
    std::int64_t _waitFrame = -1;
    double _deadline = 0;
    bool _executing = false;
    bool _failed = false;
};

}  // namespace pelmora
