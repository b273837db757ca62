#pragma once

#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace pelmora {

/// The CPU time that the calling thread has used, in milliseconds.
double ThreadMilliseconds();

/// The memory that the process has resident now, in megabytes.
double ResidentMegabytes();

/// Shows a figure beside the most that it may be, as the counters `name` and `name_budget`. `scripts/bench`
/// lists every such pair, and which are over.
void ReportAgainst(benchmark::State& state, const std::string& name, double figure, double budget);

/// The milliseconds of work of a run of frames.
class FrameTimes {
public:
    /// Times the work on the calling thread's CPU clock.
    template <class Work>
    void Time(Work&& work) {
        const double start = ThreadMilliseconds();
        work();
        Add(ThreadMilliseconds() - start);
    }
    void Add(double milliseconds) { _frames.push_back(milliseconds); }

    /// The frame below which that share of the frames lie, from 0 to 1.
    double Percentile(double share);
    double Median() { return Percentile(0.5); }
    double Worst() { return Percentile(1); }
    /// How many frames took longer than that.
    int Over(double milliseconds) const;
    std::size_t Count() const { return _frames.size(); }

private:
    std::vector<double> _frames;
};

}  // namespace pelmora
