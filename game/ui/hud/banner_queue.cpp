#include "game/ui/hud/banner_queue.h"

#include <algorithm>

#include "engine/runtime/time.h"
#include "game/ui/toolkit/ui_anim.h"
#include "game/ui/toolkit/ui_factory.h"

namespace pelmora {

using namespace UiFactory;

void BannerQueue::Build(UiRect& root) {
    _layer = UiFactory::Rect(root, "Banners");
}

void BannerQueue::Show(Banner banner) {
    _lastTitle = banner.title;
    _queue.push_back(std::move(banner));
    if (!_player) _player = Run(PlayQueue());
}

bool BannerQueue::Crosses(const UiRect& rect) const {
    return !_covered && std::ranges::any_of(_lines, [&](const Handle<UiText>& line) {
        if (!line) return false;
        const auto other = rect.ScreenBounds();
        const Vec2 gap = glm::abs(line->Rect().ScreenPosition() - other.Center());
        const Vec2 reach = (line->Layout().Size() * _layer->ScreenScale() + other.Size()) / 2.0f;
        return gap.x < reach.x && gap.y < reach.y;
    });
}

Routine BannerQueue::PlayQueue() {
    for (; !_queue.empty(); _queue.pop_front()) co_await Play(_queue.front());
}

Routine BannerQueue::Play(Banner banner) {
    const Handle<UiRect> holder = UiFactory::Rect(*_layer, "Banner", UiArea::Band(0.62f, 0.78f));
    const Handle<UiGroup> group = FadeGroup(*holder);
    UiText& title =
        Caption(*holder, "Title", {{0, 0.35f}, {1, 1}, {30, 0}, {-30, 0}}, "", {.color = banner.color});
    SetOneLine(title, banner.title, 110, 50);
    UiText& subtitle = Caption(*holder, "Subtitle", UiArea::Band(0, 0.4f), banner.subtitle,
                               {.size = 50, .color = UiTheme::Mustard});
    _lines = {title, subtitle};

    co_await UiAnim::PopIn(holder, PopInSeconds);
    for (float t = 0; t < HoldSeconds; t += _covered ? 0 : Time::UnscaledDelta()) co_await NextFrame();
    for (float t = 0; t < FadeSeconds; t += Time::UnscaledDelta()) {
        group->alpha = 1 - t / FadeSeconds;
        co_await NextFrame();
    }
    holder->Object().Destroy();
}

}  // namespace pelmora
