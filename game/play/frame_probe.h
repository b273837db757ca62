#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace pelmora {

/// Records frame times during a profiling run, with a note of what happened in each frame.
class FrameProbe final : public Component {
public:
    static constexpr std::size_t Capacity = 65536;

    /// Times are in milliseconds.
    struct Stats {
        int Frames = 0;
        float Max = 0;
        float P50 = 0;
        float P99 = 0;
        float Mean = 0;
        int Over33 = 0;
        int Over50 = 0;
        int Over100 = 0;
    };

    /// The probe that is recording, if any.
    static Handle<FrameProbe> Active();

    /// Labels this frame. Does nothing unless a probe is recording.
    static void Tag(std::string_view what);

    static std::string Format(const Stats& stats);

    /// Starts afresh, from the frame after next.
    void Begin();
    void End();

    int Count() const { return static_cast<int>(_frames.size()); }

    /// Both cover the frames from `from` up to but not including `to`.
    Stats Summarize(int from, int to) const;
    std::string Worst(int from, int to, int count) const;

private:
    struct Frame {
        float milliseconds;
        std::string tag;
    };

    void OnCreate() override { _frames.reserve(Capacity); }
    void Update() override;
    void OnDestroy() override { End(); }
    void LogHeartbeat(float milliseconds) const;
    std::vector<Frame> SlowestFirst(int from, int to) const;

    std::vector<Frame> _frames;
    std::string _pending;
    bool _skipFirst = true;
    float _nextLog = 0;
};

}  // namespace pelmora
