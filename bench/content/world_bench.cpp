#include <chrono>
#include <functional>
#include <numeric>
#include <thread>

#include <malloc.h>

#include "bench/allocations.h"
#include "bench/budget.h"
#include "content/program.h"
#include "content/sound/pieces.h"
#include "engine/audio/mixer.h"
#include "engine/input/input.h"
#include "engine/navigation/navigation_agent.h"
#include "game/world/fitting/zone_conformer.h"
#include "game/world/zone_space.h"
#include "tests/game/support/plain_world.h"

namespace pelmora {
namespace {

double ThreadSeconds() {
    return ThreadMilliseconds() / 1e3;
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
    /// With sound, the sound card is one that only the benchmark could listen to, and the music is made.
    explicit Tour(bool withSound = false)
        : _world({.arguments = {"-world-unlock"},
                  .scenes = GameProgram().scenes,
                  .engine = {.time = _time, .recordSound = withSound}}) {
        PlayerVitals::Invulnerable() = true;
    }

    /// Gives the milliseconds of work of each frame, which `afterEach` is also given.
    FrameTimes Lap(const std::function<void(double)>& afterEach = {}) {
        // Over each of the twelve frontiers, from the Potager and back.
        constexpr WorldCell Route[] = {{1, 0},  {1, 1},  {0, 1}, {0, 0}, {1, 0},  {1, -1},  {0, -1}, {0, 0},
                                       {-1, 0}, {-1, 1}, {0, 1}, {0, 0}, {0, -1}, {-1, -1}, {-1, 0}, {0, 0}};
        constexpr float Stride = 8.0f / 60;
        constexpr int RestFrames = 10 * 60;

        FrameTimes frames;
        for (const WorldCell cell : Route) {
            const Vec3 goal = ZoneSpace::GridOrigin(*WorldLayout::At(cell.column, cell.row));
            while (_place != goal) frames.Add(Frame(MoveTowards(_place, goal, Stride), afterEach));
        }
        // Long enough for the zones left behind to go, so that every lap ends alike.
        for (int i = 0; i < RestFrames; ++i) frames.Add(Frame(_place, afterEach));
        return frames;
    }

private:
    double Frame(Vec3 place, const std::function<void(double)>& afterEach) {
        WorldManager::Teleport(_place = place);
        _world.Step();
        const double milliseconds = _time->WorkedThisFrame() * 1000;
        if (afterEach) afterEach(milliseconds);
        return milliseconds;
    }

    std::shared_ptr<WorkTime> _time = std::make_shared<WorkTime>();
    PlainWorld _world;
    Vec3 _place;
};

/// From nothing to the world being ready, at sixty frames a second on the real clock, without graphics.
void StartTheWorld(benchmark::State& state) {
    constexpr std::chrono::microseconds FrameLength(16667);
    constexpr double Budget = 1000;  // milliseconds
    FrameTimes starts;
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
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        starts.Add(seconds * 1000);
    }
    ReportAgainst(state, "median_ms", starts.Median(), Budget);
}
BENCHMARK(StartTheWorld)
    ->Iterations(5)
    ->UseManualTime()
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

/// The counters are milliseconds of CPU time on the game's thread, over a first lap, without graphics.
void StreamALapOfTheWorld(benchmark::State& state) {
    constexpr double FrameBudget = 8;
    for (auto _ : state) {
        FrameTimes frames = Tour().Lap();
        state.counters["median"] = frames.Median();
        state.counters["frames_over_8"] = frames.Over(FrameBudget);
        ReportAgainst(state, "worst", frames.Worst(), FrameBudget);
    }
}
BENCHMARK(StreamALapOfTheWorld)->Iterations(1)->Unit(benchmark::kMillisecond);

/// What the process holds of each piece of music now, in bytes: the clip's own samples and the sound card's
/// copy.
std::vector<std::size_t> MusicHeld() {
    std::vector<std::size_t> bytes;
    for (const Piece& piece : Pieces()) {
        AudioClip& clip = *PieceClip(piece.name);
        bytes.push_back(clip.HeldBytes() + Mixer::Get().BytesOf(clip));
    }
    return bytes;
}

/// The most that making each piece holds at once, in bytes, measured here on this thread.
std::vector<std::size_t> MakingPeaks() {
    std::vector<std::size_t> bytes;
    for (const Piece& piece : Pieces()) {
        const HeapPeak peak;
        benchmark::DoNotOptimize(PerformHeld(piece.score));
        bytes.push_back(static_cast<std::size_t>(peak.Megabytes() * 1e6));
    }
    return bytes;
}

/// Each piece being made on a worker now, as its making's most.
std::size_t MusicBeingMade(const std::vector<std::size_t>& makingPeaks) {
    std::size_t bytes = 0;
    for (std::size_t i = 0; i < Pieces().size(); ++i) {
        if (PieceClip(Pieces()[i].name)->IsBeingMade()) bytes += makingPeaks[i];
    }
    return bytes;
}

/// A first lap with the sound card on, so that each island's piece is made as the chef comes near it and let
/// go once its island has gone. The counters are the megabytes of music in memory at the fullest moment,
/// counting each piece that a worker is making at its making's most, those held alone then, how many pieces
/// were held at once then and at the end, how many times a piece came to the sound card or was let go, and
/// the milliseconds of CPU time on the game's thread of the worst frame in which that happened.
void HoldTheMusicOverALap(benchmark::State& state) {
    constexpr double MusicBudget = 48, FrameBudget = 8;
    const std::vector<std::size_t> makingPeaks = MakingPeaks();
    for (auto _ : state) {
        Tour tour(true);
        std::vector<std::size_t> before = MusicHeld();
        double most = 0, mostHeld = 0;
        int mostPieces = 0, made = 0, dropped = 0;
        FrameTimes changes;
        tour.Lap([&](double milliseconds) {
            const std::vector<std::size_t> now = MusicHeld();
            const double held = static_cast<double>(std::reduce(now.begin(), now.end())) / 1e6;
            const double megabytes = held + static_cast<double>(MusicBeingMade(makingPeaks)) / 1e6;
            const auto pieces =
                static_cast<int>(std::ranges::count_if(now, [](std::size_t b) { return b > 0; }));
            if (megabytes > most) std::tie(most, mostHeld, mostPieces) = std::tuple(megabytes, held, pieces);
            bool changed = false;
            for (std::size_t i = 0; i < now.size(); ++i) {
                if ((now[i] > 0) == (before[i] > 0)) continue;
                (now[i] > 0 ? made : dropped) += 1;
                changed = true;
            }
            if (changed) changes.Add(milliseconds);
            before = now;
        });
        state.counters["held_at_the_most_mb"] = mostHeld;
        state.counters["pieces_at_the_most"] = mostPieces;
        state.counters["pieces_at_the_end"] =
            static_cast<double>(std::ranges::count_if(before, [](std::size_t b) { return b > 0; }));
        state.counters["made"] = made;
        state.counters["dropped"] = dropped;
        ReportAgainst(state, "most_music_mb", most, MusicBudget);
        ReportAgainst(state, "worst_frame_of_a_change", changes.Count() ? changes.Worst() : 0, FrameBudget);
    }
}
BENCHMARK(HoldTheMusicOverALap)->Iterations(1)->Unit(benchmark::kMillisecond);

/// The counters are megabytes: the heap in use and the memory resident after the tenth lap, and what the
/// laps after the second added to each, which is what the world fails to give back. The resident memory
/// counts whatever the benchmarks before this one left; scripts/bench measures the real program's alone.
void KeepMemoryOverTenLaps(benchmark::State& state) {
    constexpr double GrowthBudget = 5;  // megabytes
    for (auto _ : state) {
        Tour tour;
        double heapAfter2 = 0, residentAfter2 = 0;
        for (int lap = 1; lap <= 10; ++lap) {
            tour.Lap();
            if (lap != 2) continue;
            heapAfter2 = HeapMegabytes();
            residentAfter2 = ResidentMegabytes();
        }
        state.counters["heap"] = HeapMegabytes();
        state.counters["resident"] = ResidentMegabytes();
        ReportAgainst(state, "heap_growth", HeapMegabytes() - heapAfter2, GrowthBudget);
        ReportAgainst(state, "resident_growth", ResidentMegabytes() - residentAfter2, GrowthBudget);
    }
}
BENCHMARK(KeepMemoryOverTenLaps)->Iterations(1)->Repetitions(1)->Unit(benchmark::kSecond);

/// The real world settled round the chef on the Potager, with nothing drawn.
class SettledPotager {
public:
    SettledPotager() {
        PlayerVitals::Invulnerable() = true;
        // The neighbours load, and the spawners fill.
        const auto still = [&] {
            return std::ranges::none_of(AllZones, [&](ZoneId zone) {
                const WorldManager::State state = world.StateOf(zone);
                return state == WorldManager::State::Loading || state == WorldManager::State::Unloading;
            });
        };
        do {
            if (!world.PlayUntil(still, 120)) throw std::runtime_error("the world never settled");
            world.Play(SettlingSeconds);
        } while (!still());
    }

    std::vector<Handle<EnemyBrain>> Monsters() const {
        std::vector<Handle<EnemyBrain>> alive = world.AllOf<EnemyBrain>(ZoneId::Potager);
        std::erase_if(alive, [](const Handle<EnemyBrain>& brain) {
            return !brain->Object().IsActive() || brain->IsDead();
        });
        return alive;
    }

    static constexpr double SettlingSeconds = 5;
    std::shared_ptr<WorkTime> time = std::make_shared<WorkTime>();
    PlainWorld world{
        {.arguments = {"-world-unlock"}, .scenes = GameProgram().scenes, .engine = {.time = time}}};
};

/// Every monster alive on the Potager, its minor bosses and its boss too, gathered round the chef, who fights
/// them. None of them can die, so that the fight stays at its busiest. The counters are milliseconds of CPU
/// time on the game's thread, a frame.
void FightEveryMonsterOfThePotager(benchmark::State& state) {
    constexpr double MedianBudget = 1, P99Budget = 2;
    SettledPotager potager;
    const Vec3 chef = potager.world.Chef().Position();
    const std::vector<Handle<EnemyBrain>> monsters = potager.Monsters();
    for (std::size_t i = 0; i < monsters.size(); ++i) {
        const Vec3 place =
            chef + Yaw(37.0f * static_cast<float>(i)) * Axis::Forward * (2.5f + static_cast<float>(i % 4));
        monsters[i]->Health().SetMax(1e6f, true);
        monsters[i]->SetHome(place, 6);
        if (const Handle<NavigationAgent> agent = monsters[i]->Object().Get<NavigationAgent>())
            agent->Warp(place);
        else
            monsters[i]->Object().SetPosition(place);
    }
    potager.world.Play(1);

    FrameTimes frames;
    for (auto _ : state) frames.Time([&] { potager.world.Step(); });
    state.counters["monsters"] = static_cast<double>(monsters.size());
    // Those that the chef has hit, and those still at his side: the fight did take place.
    const std::vector<Handle<EnemyBrain>> after = potager.Monsters();
    state.counters["hit"] =
        static_cast<double>(std::ranges::count_if(after, [](const Handle<EnemyBrain>& monster) {
            return monster->Health().Current() < monster->Health().Max();
        }));
    state.counters["close"] =
        static_cast<double>(std::ranges::count_if(after, [&](const Handle<EnemyBrain>& monster) {
            return Distance(monster->Position(), potager.world.Chef().Position()) < 6;
        }));
    ReportAgainst(state, "median_ms", frames.Median(), MedianBudget);
    ReportAgainst(state, "p99_ms", frames.Percentile(0.99), P99Budget);
}
BENCHMARK(FightEveryMonsterOfThePotager)->Iterations(1200)->Unit(benchmark::kMillisecond);

/// The chef walks to and fro across the middle of the Potager, with its monsters gone, after a first round
/// that fills whatever the walk keeps. The walk is short enough that no zone comes or goes: `zone_changes`
/// shows it. The counter is operator new's calls a frame on the game's thread.
void WalkRoundThePotager(benchmark::State& state) {
    constexpr float Reach = 6;  // metres from the middle
    constexpr int MostFramesALeg = 6 * 60;
    SettledPotager potager;
    for (const Handle<Spawner>& spawner : std::vector(Spawner::All())) spawner->SetEnabled(false);
    for (const Handle<EnemyBrain>& monster : potager.Monsters()) monster->Object().Destroy();
    const Vec3 centre = ZoneSpace::GridOrigin(ZoneId::Potager);

    int leg = 0, framesOnLeg = 0, blocked = 0;
    const auto walk = [&] {
        const Vec3 goal = centre + (leg % 2 ? Reach : -Reach) * ZoneConformer::SideVector(Side::East);
        const Vec2 way = XZ(goal - potager.world.Chef().Position());
        if (Length(way) < 0.5f || ++framesOnLeg > MostFramesALeg) {
            blocked += framesOnLeg > MostFramesALeg;
            ++leg;
            framesOnLeg = 0;
        }
        Input::SetOnScreenStick(Normalized(way));
        potager.world.Step();
    };
    const auto zoneStates = [&] {
        std::array<WorldManager::State, ZoneCount> states{};
        for (std::size_t i = 0; i < ZoneCount; ++i) states[i] = potager.world.StateOf(AllZones[i]);
        return states;
    };
    while (leg < 4) walk();
    int zoneChanges = 0;
    {
        auto states = zoneStates();
        const AllocationCounter allocations(state, 0);
        for (auto _ : state) {
            walk();
            zoneChanges += std::exchange(states, zoneStates()) != states;
        }
    }
    Input::SetOnScreenStick({});
    state.counters["legs"] = leg - 4;
    state.counters["blocked_legs"] = blocked;
    state.counters["zone_changes"] = zoneChanges;
}
BENCHMARK(WalkRoundThePotager)->Iterations(1800)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pelmora
