#include "engine/launch/launch.h"

#include <atomic>
#include <csignal>
#include <cstdlib>

#include <malloc.h>

#include "engine/launch/frame_pacer.h"
#include "engine/launch/switches.h"
#include "engine/platform/application.h"
#include "engine/platform/application_state.h"
#include "engine/runtime/clock.h"
#include "engine/runtime/log.h"

namespace pelmora {

namespace {

/// While one exists, SIGINT and SIGTERM are only noted, so that the game can finish its frame and save.
class StopSignals {
public:
    StopSignals() {
        _received = false;
        struct sigaction note {};
        note.sa_handler = [](int) { _received = true; };
        note.sa_flags = SA_RESTART;
        sigaction(SIGINT, &note, &_formerInterrupt);
        sigaction(SIGTERM, &note, &_formerTerminate);
    }
    ~StopSignals() {
        sigaction(SIGINT, &_formerInterrupt, nullptr);
        sigaction(SIGTERM, &_formerTerminate, nullptr);
    }
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    bool Received() const { return _received; }

private:
    static inline std::atomic<bool> _received = false;

    struct sigaction _formerInterrupt {};
    struct sigaction _formerTerminate {};
};

bool IsTimeUp(std::optional<double> seconds) {
    return seconds && Clock::Get().unscaled >= *seconds - Clock::Tolerance;
}

int Run(const Program& program, const LaunchOptions& options) {
    const StopSignals signals;
    Engine engine(options.config);
    engine.Start(program);
    FramePacer pacer;
    while (!Application::IsQuitRequested() && !signals.Received() && !IsTimeUp(options.quitAfterSeconds)) {
        engine.RunFrame();
        pacer.Wait(FrameRateLimit(options.config));
    }
    ApplicationState::Get().NotifyQuitting();
    return Application::ExitStatus();
}

/// The workers free on one thread what another made, and each thread would have an allocator arena of its
/// own: what is freed stays spread among them, and the memory resident creeps up as the zones come and go.
/// One arena keeps it in one place, where `Device::ReturnFreedMemory` hands all of it back: of a second
/// arena, the free room at its end would stay, as the drawing keeps freed memory. Small blocks come from
/// each thread's own cache, so the threads seldom wait for each other.
void ShareAllocatorArenas() {
#ifdef __GLIBC__
    mallopt(M_ARENA_MAX, 1);
#endif
}

}  // namespace

int Launch(const ProductInfo& product, Program (*makeProgram)(), std::span<const std::string> arguments) {
    ShareAllocatorArenas();
    try {
        LaunchOptions options = ParseSwitches(arguments);
        options.config.product = product;
        if (options.showHelp) {
            fmt::print("{}", HelpText(product.shortName, makeProgram().switches));
        } else if (options.showVersion) {
            fmt::print("{} {}\n", product.title, product.versionName);
        } else {
            return Run(makeProgram(), options);
        }
        return EXIT_SUCCESS;
    } catch (const UsageError& error) {
        Log::Error("{}: {}", product.shortName, error.what());
        return UsageExitStatus;
    } catch (const std::exception& error) {
        Log::Error("{}: {}", product.shortName, error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace pelmora
