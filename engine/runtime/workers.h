#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/runtime/job.h"
#include "engine/runtime/service.h"

namespace pelmora {

/// The threads that run jobs, started as they are needed. Destruction finishes every job submitted.
class Workers : public Service<Workers> {
public:
    explicit Workers(bool repeatable) : pollsWait(repeatable) {}
    ~Workers();

    void Submit(std::shared_ptr<detail::JobState> job);

    /// Whether asking if a job is done waits until it is.
    bool pollsWait;

private:
    void Work();

    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<std::shared_ptr<detail::JobState>> _queue;
    std::vector<std::thread> _threads;
    std::size_t _idle = 0;
    bool _closing = false;
};

}  // namespace pelmora
