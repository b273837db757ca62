#include <chrono>
#include <ctime>
#include <thread>

#include <benchmark/benchmark.h>
#include <malloc.h>

#include "content/program.h"
#include "game/world/zone_space.h"
#include "tests/game/support/plain_world.h"

namespace pelmora {
namespace {

double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

double HeapMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1e6;
}

/// Sixty frames to a second, inside which real time is the CPU time of the game's thread. Work that is cut
/// into slices is then cut as on an idle machine, however busy this one is.
class WorkTime final : public SteppedTime {
public:
    WorkTime() : SteppedTime(TestStartUtc) {}

    double NextFrameSeconds() override {
        _frameStart = ThreadSeconds();
        return SteppedTime::NextFrameSeconds();
    }
    double SecondsSinceStart() const override { return SteppedTime::SecondsSinceStart() + WorkedThisFrame(); }
    double WorkedThisFrame() const { return ThreadSeconds() - _frameStart; }

private:
    double _frameStart = ThreadSeconds();
};

/// Carries the chef round the nine islands at a brisk run.
class Tour {
public:
    Tour() { PlayerVitals::Invulnerable() = true; }

    /// Gives the milliseconds of work of each frame.
    std::vector<double> Lap() {
        constexpr WorldCell Route[] = {{1, 0},   {1, 1},  {0, 1},  {-1, 1}, {-1, 0},
                                       {-1, -1}, {0, -1}, {1, -1}, {1, 0},  {0, 0}};
        constexpr float Stride = 8.0f / 60;
        constexpr int RestFrames = 10 * 60;

        std::vector<double> frames;
        for (const WorldCell cell : Route) {
            const Vec3 goal = ZoneSpace::GridOrigin(*WorldLayout::At(cell.column, cell.row));
            while (_place != goal) frames.push_back(Frame(MoveTowards(_place, goal, Stride)));
        }
        // Long enough for the zones left behind to go, so that every lap ends alike.
        for (int i = 0; i < RestFrames; ++i) frames.push_back(Frame(_place));
        return frames;
    }

private:
    double Frame(Vec3 place) {
        WorldManager::Teleport(_place = place);
        _world.Step();
        return _time->WorkedThisFrame() * 1000;
    }

    std::shared_ptr<WorkTime> _time = std::make_shared<WorkTime>();
    PlainWorld _world{
        {.arguments = {"-world-unlock"}, .scenes = GameProgram().scenes, .engine = {.time = _time}}};
    Vec3 _place;
};

/// From nothing to the world being ready, at sixty frames a second on the real clock, without graphics.
void StartTheWorld(benchmark::State& state) {
    constexpr std::chrono::microseconds FrameLength(16667);
    for (auto _ : state) {
        const TemporaryFolder folder;
        const auto start = std::chrono::steady_clock::now();
        Engine engine({.folders = UserFolders::Under(folder.Path())});
        engine.Start(GameProgram());
        while (!WorldManager::Instance()->Ready()) {
            const auto frameEnd = std::chrono::steady_clock::now() + FrameLength;
            engine.RunFrame();
            std::this_thread::sleep_until(frameEnd);
        }
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}
BENCHMARK(StartTheWorld)
    ->Iterations(3)
    ->UseManualTime()
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

/// The counters are milliseconds of CPU time on the game's thread, over a first lap, without graphics.
void StreamALapOfTheWorld(benchmark::State& state) {
    constexpr double FrameAllowance = 8;
    for (auto _ : state) {
        std::vector<double> frames = Tour().Lap();
        std::ranges::sort(frames);
        state.counters["median"] = frames[frames.size() / 2];
        state.counters["worst"] = frames.back();
        state.counters["frames_over_8"] =
            static_cast<double>(frames.end() - std::ranges::upper_bound(frames, FrameAllowance));
    }
}
BENCHMARK(StreamALapOfTheWorld)->Iterations(1)->Unit(benchmark::kMillisecond);

/// The counters are the megabytes of heap in use.
void KeepMemoryOverTenLaps(benchmark::State& state) {
    for (auto _ : state) {
        Tour tour;
        for (int lap = 1; lap <= 10; ++lap) {
            tour.Lap();
            if (lap == 2) state.counters["after_2"] = HeapMegabytes();
        }
        state.counters["after_10"] = HeapMegabytes();
    }
}
BENCHMARK(KeepMemoryOverTenLaps)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace pelmora
