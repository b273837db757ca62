#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string>

#include "engine/canvas/ui_rect.h"
#include "engine/maths/color.h"

namespace pelmora {

class UiGroup;
class UiText;

struct Banner {
    std::string title;
    std::string subtitle;
    Color color;  ///< Of the title.
};

/// Plays large announcements across the upper middle of the screen, one at a time and on real time. The one
/// banner that it builds shows each of them in turn, so that its words keep what they were set with.
class BannerQueue final : public Component {
public:
    static constexpr float PopInSeconds = 0.45f;
    static constexpr float HoldSeconds = 2.2f;
    static constexpr float FadeSeconds = 0.6f;

    void Build(UiRect& root);
    SceneObject& Layer() const { return _layer->Object(); }

    void Show(Banner banner);

    /// Of the last one queued, which may still be waiting.
    const std::string& LastTitle() const { return _lastTitle; }

    /// While something covers it, a banner waits rather than use up its time.
    void SetCovered(bool covered) { _covered = covered; }
    bool IsCovered() const { return _covered; }

    /// Whether the words of a banner in view, at their full size, run over that rectangle.
    bool Crosses(const UiRect& rect) const;

private:
    enum class Phase : std::uint8_t { Idle, PoppingIn, Holding, Fading };

    void Update() override;

    /// Sets out the banner at the front of the queue.
    void Begin();
    void Enter(Phase phase);

    Handle<UiRect> _layer;
    Handle<UiRect> _holder;
    Handle<UiGroup> _group;
    std::array<Handle<UiText>, 2> _lines;  ///< The title, then the subtitle.
    std::deque<Banner> _queue;             ///< The front one is in view, unless the phase is `Idle`.
    Phase _phase = Phase::Idle;
    std::int64_t _begunOnFrame = -1;
    float _elapsed = 0;  ///< Real seconds into the phase, which the hold counts only while uncovered.
    std::string _lastTitle;
    bool _covered = false;
};

}  // namespace pelmora
