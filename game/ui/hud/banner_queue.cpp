#include "game/ui/hud/banner_queue.h"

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

Routine BannerQueue::PlayQueue() {
    for (; !_queue.empty(); _queue.pop_front()) co_await Play(_queue.front());
}

Routine BannerQueue::Play(Banner banner) {
    const Handle<UiRect> holder = UiFactory::Rect(*_layer, "Banner", UiArea::Band(0.62f, 0.78f));
    const Handle<UiGroup> group = FadeGroup(*holder);
    UiText& title =
        Caption(*holder, "Title", {{0, 0.35f}, {1, 1}, {30, 0}, {-30, 0}}, "", {.color = banner.color});
    SetOneLine(title, banner.title, 110, 50);
    Caption(*holder, "Subtitle", UiArea::Band(0, 0.4f), banner.subtitle,
            {.size = 50, .color = UiTheme::Mustard});

    co_await UiAnim::PopIn(holder, PopInSeconds);
    co_await RealSeconds(HoldSeconds);
    for (float t = 0; t < FadeSeconds; t += Time::UnscaledDelta()) {
        group->alpha = 1 - t / FadeSeconds;
        co_await NextFrame();
    }
    holder->Object().Destroy();
}

}  // namespace pelmora
