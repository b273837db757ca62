#pragma once

#include <deque>
#include <string>

#include "engine/canvas/ui_rect.h"
#include "engine/maths/color.h"

namespace pelmora {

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

private:
    Routine PlayQueue();
    Routine Play(Banner banner);

    Handle<UiRect> _layer;
    std::deque<Banner> _queue;
    RoutineHandle _player;
    std::string _lastTitle;
};

}  // namespace pelmora
