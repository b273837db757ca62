#pragma once

#include <array>
#include <deque>
#include <string>

#include "engine/canvas/ui_rect.h"
#include "engine/maths/color.h"

namespace pelmora {

class UiText;

struct Banner {
    std::string title;
    std::string subtitle;
    Color color;  ///< Of the title.
};

/// Plays large announcements across the upper middle of the screen, one at a time and on real time.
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
    Routine PlayQueue();
    Routine Play(Banner banner);

    Handle<UiRect> _layer;
    std::array<Handle<UiText>, 2> _lines;  ///< Of the banner that is playing.
    std::deque<Banner> _queue;
    RoutineHandle _player;
    std::string _lastTitle;
    bool _covered = false;
};

}  // namespace pelmora
