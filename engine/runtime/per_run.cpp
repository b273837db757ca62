/*
 * Lists how to free the values of a run, and frees them on request.
 */
#include "engine/runtime/per_run.h"

#include <vector>

namespace pelmora::detail {

namespace {
constinit std::vector<void (*)()> releases;
}

void AtEndOfRun(void (*release)()) {
    releases.push_back(release);
}

void EndRun() {
    while (!releases.empty()) {
        const auto release = releases.back();
        // Taken off before the call, so that a release may add new entries, which this loop then
        // frees too.
        releases.pop_back();
        release();
    }
}

}  // namespace pelmora::detail
