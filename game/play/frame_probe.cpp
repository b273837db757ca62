/*
 * Records how long each frame took, with the tags gathered for it, and turns ranges of those
 * frames into statistics and lists of the slowest. Begin makes a probe the active one, other code
 * tags whichever probe is active, and Update closes the frame. The summaries then read the stored
 * frames by index.
 */
#include "game/play/frame_probe.h"

#include "base/number_text.h"
#include "engine/runtime/log.h"
#include "engine/runtime/per_run.h"
#include "engine/runtime/time.h"
#include "game/play/chef/player_vitals.h"
#include "game/play/monsters/enemy_brain.h"

namespace pelmora {

namespace {
constexpr float HeartbeatSeconds = 3;
}

Handle<FrameProbe> FrameProbe::Active() {
    return PerRun<Handle<FrameProbe>>();
}

void FrameProbe::Tag(std::string_view what) {
    // Several tags in one frame are joined: "a" and then "b" become "a+b".
    if (FrameProbe* probe = Active().Get())
        probe->_pending.append(probe->_pending.empty() ? "" : "+").append(what);
}

void FrameProbe::Begin() {
    // Takes over from a probe that was still recording. That one keeps its frames but stores no
    // more, since its Update finds another handle here.
    PerRun<Handle<FrameProbe>>() = this;
    _pending.clear();
    _frames.clear();
    _skipFirst = true;
}

void FrameProbe::End() {
    // Compares first, so that destroying a replaced probe does not stop its successor.
    if (Active() == this) PerRun<Handle<FrameProbe>>() = {};
}

void FrameProbe::Update() {
    if (Active() != this) return;
    // Taken before the skip below, so that the tags of a dropped frame do not stick to the next
    // one.
    std::string tag = std::exchange(_pending, {});
    if (std::exchange(_skipFirst, false)) return;
    const float milliseconds = Time::UnscaledDelta() * 1000;
    if (Time::Unscaled() > _nextLog) {
        _nextLog = Time::Unscaled() + HeartbeatSeconds;
        LogHeartbeat(milliseconds);
    }
    // Once full, it keeps the earliest frames and drops the rest. At 60 frames a second that is
    // after some 18 minutes.
    if (_frames.size() < Capacity) _frames.push_back({milliseconds, std::move(tag)});
}

void FrameProbe::LogHeartbeat(float milliseconds) const {
    const Handle<PlayerVitals> chef = PlayerVitals::Instance();
    const Vec3 at = chef ? chef->Position() : Vec3();
    Log::Info("[Sonde] t={} s images={} dt={} ms chef=({},{}) ennemis={}", FixedText(Time::Unscaled(), 0),
              Count(), FixedText(milliseconds, 1), FixedText(at.x, 0), FixedText(at.z, 0),
              EnemyBrain::AliveCount());
}

std::vector<FrameProbe::Frame> FrameProbe::SlowestFirst(int from, int to) const {
    // Ranges are cut to what exists: with 10 frames, 8 to 50 gives the last two, and 5 to 2 gives
    // none.
    from = std::clamp(from, 0, Count());
    std::vector<Frame> frames(_frames.begin() + from, _frames.begin() + std::clamp(to, from, Count()));
    std::ranges::sort(frames, std::greater(), &Frame::milliseconds);
    return frames;
}

FrameProbe::Stats FrameProbe::Summarize(int from, int to) const {
    const std::vector<Frame> frames = SlowestFirst(from, to);
    if (frames.empty()) return {};
    const int count = static_cast<int>(frames.size());
    // The list runs slowest first, so ranks count from its end. With 200 frames the P99 rank is
    // 198, which is the second slowest.
    const auto fromFastest = [&](int rank) { return frames[count - 1 - rank].milliseconds; };
    Stats stats{.Frames = count,
                .Max = frames.front().milliseconds,
                .P50 = fromFastest(count / 2),
                .P99 = fromFastest(std::min(count - 1, static_cast<int>(count * 0.99)))};
    double total = 0;
    for (const Frame& frame : frames) {
        total += frame.milliseconds;
        // The counts overlap: a frame of 120 ms adds one to all three.
        stats.Over33 += frame.milliseconds > 33.4f;
        stats.Over50 += frame.milliseconds > 50;
        stats.Over100 += frame.milliseconds > 100;
    }
    stats.Mean = static_cast<float>(total / count);
    return stats;
}

std::string FrameProbe::Worst(int from, int to, int count) const {
    std::string lines;
    for (const Frame& frame : SlowestFirst(from, to)) {
        // A count of zero or less gives an empty text.
        if (count-- <= 0) break;
        lines += fmt::format("      {} ms  {}\n", FixedText(frame.milliseconds, 1),
                             frame.tag.empty() ? "-" : frame.tag);
    }
    return lines;
}

std::string FrameProbe::Format(const Stats& stats) {
    return fmt::format(
        "{} images, moyenne {} ms, médiane {}, p99 {}, max {} ms, > 33 ms : {}, > 50 ms : {}, > 100 ms : {}",
        stats.Frames, FixedText(stats.Mean, 1), FixedText(stats.P50, 1), FixedText(stats.P99, 1),
        FixedText(stats.Max, 1), stats.Over33, stats.Over50, stats.Over100);
}

}  // namespace pelmora
