#include <fstream>

#include <benchmark/benchmark.h>

#include "tests/engine/support/test_ui.h"
#include "tests/game/support/updating_phone.h"

namespace pelmora {
namespace {

constexpr std::size_t PackageBytes = 200'000'000;

/// The most memory that the process has had resident since `ResetPeakMemory`.
double PeakMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != "VmHWM:") continue;
    double kibibytes = 0;
    status >> kibibytes;
    return kibibytes * 1024 / 1e6;
}

void ResetPeakMemory() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

/// From the tap to the hand-over, over HTTPS and onto the real disk. The server's memory is counted too.
void DownloadAndCheckPackage(benchmark::State& state) {
    UpdatingPhone phone({.packageBlocks = PackageBytes / UpdatingPhone::BlockBytes});
    phone.StartInterface();
    if (!phone.AwaitOffer()) return state.SkipWithError("No release was offered");

    ResetPeakMemory();
    const double before = PeakMegabytes();
    for (auto _ : state) {
        TestUi::Tap(phone.engine, TestUi::Named("Update"));
        if (!phone.AwaitEndOfDownload() || !phone.bridge.HasStartedActivity())
            state.SkipWithError("The package was not handed over");
    }
    state.counters["added_MB"] = PeakMegabytes() - before;
    state.SetBytesProcessed(PackageBytes);
}
BENCHMARK(DownloadAndCheckPackage)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace pelmora
