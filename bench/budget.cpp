/*
 * Reads the thread's CPU clock and the resident memory for benchmarks, and sums up a run of frame
 * times.
 */
#include "bench/budget.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "engine/platform/device.h"

namespace pelmora {

double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double ResidentMegabytes() {
    return static_cast<double>(Device::ResidentBytes()) / 1e6;
}

void ReportAgainst(benchmark::State& state, const std::string& name, double figure, double budget) {
    state.counters[name] = figure;
    state.counters[name + "_budget"] = budget;
}

double FrameTimes::Percentile(double share) {
    if (_frames.empty()) return 0;
    // Sorts the stored frames in place, so their order of arrival is lost.
    std::ranges::sort(_frames);
    // The nearest rank, counted from 1: of 5 frames, a share of 0.5 gives ceil(2.5), the third.
    // The clamp lifts a share of 0 to the first.
    const auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(_frames.size())));
    return _frames[std::clamp<std::size_t>(rank, 1, _frames.size()) - 1];
}

int FrameTimes::Over(double milliseconds) const {
    return static_cast<int>(
        std::ranges::count_if(_frames, [&](double frame) { return frame > milliseconds; }));
}

}  // namespace pelmora
