/*
 * Runs background jobs on threads that are started as the work demands. `Submit` queues a job, and
 * each thread takes jobs from the front, stores what they throw and marks them done, which wakes
 * whoever is in `JobState::Wait`.
 */
#include "engine/runtime/workers.h"

#include <algorithm>

namespace pelmora {

Workers::~Workers() {
    {
        const std::lock_guard lock(_mutex);
        _closing = true;
    }
    _wake.notify_all();
    for (std::thread& thread : _threads) thread.join();
}

void Workers::Submit(std::shared_ptr<detail::JobState> job) {
    // One core is left to the main thread.
    static const std::size_t mostThreads = std::max(std::thread::hardware_concurrency(), 2u) - 1;
    const std::lock_guard lock(_mutex);
    _queue.push_back(std::move(job));
    // With one idle thread, a second waiting job starts another thread, up to the limit.
    if (_queue.size() > _idle && _threads.size() < mostThreads) _threads.emplace_back(&Workers::Work, this);
    _wake.notify_one();
}

void Workers::Work() {
    std::unique_lock lock(_mutex);
    while (true) {
        ++_idle;
        _wake.wait(lock, [this] { return _closing || !_queue.empty(); });
        --_idle;
        // The queue is empty here only when closing, so jobs already queued still run before the
        // destructor's joins return.
        if (_queue.empty()) return;
        auto job = std::move(_queue.front());
        _queue.pop_front();
        lock.unlock();
        try {
            job->Run();
        } catch (...) {
            job->error = std::current_exception();
        }
        // Set after the result or error is stored, so that whoever sees it may read them.
        job->done = true;
        job->done.notify_all();
        // Lets the job and its inputs go now, outside the lock, and not when the next job arrives.
        job.reset();
        lock.lock();
    }
}

namespace detail {

void JobState::Submit(std::shared_ptr<JobState> job) {
    Workers::Get().Submit(std::move(job));
}

bool JobState::Poll() const {
    if (Workers::Get().pollsWait) Wait();
    return done;
}

void JobState::Wait() const {
    done.wait(false);
}

Routine PollEachFrame(std::shared_ptr<const JobState> state) {
    while (!state->Poll()) co_await NextFrame();
}

}  // namespace detail

}  // namespace pelmora
