#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

#include "engine/scene/routine.h"

namespace pelmora {

namespace detail {

struct JobState {
    virtual ~JobState() = default;
    virtual void Run() = 0;

    static void Submit(std::shared_ptr<JobState> job);
    bool Poll() const;
    void Wait() const;

    std::atomic<bool> done = false;
    std::exception_ptr error;
};

Routine PollEachFrame(std::shared_ptr<const JobState> state);

}  // namespace detail

/// Work on a background thread that makes a `Result`. The work owns its inputs, and touches no handle,
/// asset, log or clock. Dropping the job does not stop it; the engine waits for it at shutdown.
template <class Result>
class Job {
public:
    explicit Job(std::function<Result()> work) : _state(std::make_shared<State>(std::move(work))) {
        State::Submit(_state);
    }

    /// In a repeatable run this waits, so that the result comes on the same frame every time.
    bool IsDone() const { return _state->Poll(); }

    /// `co_await job.Finished();` lets frames pass until it is done.
    Routine Finished() const { return detail::PollEachFrame(_state); }

    /// Hands over the result, once, waiting if need be. Throws what the work threw.
    Result Take() {
        _state->Wait();
        if (_state->error) std::rethrow_exception(_state->error);
        return std::move(*_state->result);
    }

private:
    struct State final : detail::JobState {
        explicit State(std::function<Result()> toDo) : work(std::move(toDo)) {}
        void Run() override { result.emplace(work()); }

        std::function<Result()> work;
        std::optional<Result> result;
    };

    std::shared_ptr<State> _state;
};

}  // namespace pelmora
