/*
 * Runs banners through pop-in, hold and fade, with one set of texts reused for the queue. `Show`
 * appends and, when idle, begins at once; from then on `Update` moves the phases along and, once a
 * fade ends, drops the front banner and begins the next or goes idle. An uncovered banner lasts
 * about 0.45 + 2.2 + 0.6 = 3.25 seconds.
 */
#include "game/ui/hud/banner_queue.h"

#include <algorithm>

#include "engine/runtime/time.h"
#include "game/ui/toolkit/ui_anim.h"
#include "game/ui/toolkit/ui_factory.h"

namespace pelmora {

using namespace UiFactory;

void BannerQueue::Build(UiRect& root) {
    _layer = UiFactory::Rect(root, "Banners");
    _holder = UiFactory::Rect(*_layer, "Banner", UiArea::Band(0.62f, 0.78f));
    _group = FadeGroup(*_holder);
    _lines = {
        Caption(*_holder, "Title", {{0, 0.35f}, {1, 1}, {30, 0}, {-30, 0}}, "", {}),
        Caption(*_holder, "Subtitle", UiArea::Band(0, 0.4f), "", {.size = 50, .color = UiTheme::Mustard})};
    _holder->Object().SetActive(false);
}

void BannerQueue::Show(Banner banner) {
    // Copied before the banner is moved from below.
    _lastTitle = banner.title;
    _queue.push_back(std::move(banner));
    if (_phase == Phase::Idle) Begin();
}

bool BannerQueue::Crosses(const UiRect& rect) const {
    return !_covered && _phase != Phase::Idle && std::ranges::any_of(_lines, [&](const Handle<UiText>& line) {
        const auto other = rect.ScreenBounds();
        const Vec2 gap = glm::abs(line->Rect().ScreenPosition() - other.Center());
        // Two boxes overlap when their centres are closer than half their summed sizes: words 600
        // wide and a button 140 wide meet within 370. The layer's scale is used, since the pop-in
        // scales only the holder under it.
        const Vec2 reach = (line->Layout().Size() * _layer->ScreenScale() + other.Size()) / 2.0f;
        return gap.x < reach.x && gap.y < reach.y;
    });
}

void BannerQueue::Begin() {
    const Banner& banner = _queue.front();
    _holder->Object().SetActive(true);
    UiText& title = *_lines[0];
    title.color = banner.color;
    SetOneLine(title, banner.title, 110, 50);
    _lines[1]->text = banner.subtitle;
    _group->alpha = 1;
    Enter(Phase::PoppingIn);
    _begunOnFrame = Time::FrameCount();
    UiAnim::SetScale(_holder->Object(), UiAnim::BackOut(0));
}

void BannerQueue::Enter(Phase phase) {
    _phase = phase;
    // Time past the end of a phase is dropped, so a long frame cannot skip a phase.
    _elapsed = 0;
}

void BannerQueue::Update() {
    const float step = Time::UnscaledDelta();
    switch (_phase) {
        case Phase::Idle: return;
        case Phase::PoppingIn:
            // Shown at nothing in the frame it begins, whichever of the frame's updates asked for it.
            if (Time::FrameCount() == _begunOnFrame) return;
            _elapsed += step;
            UiAnim::SetScale(_holder->Object(),
                             _elapsed < PopInSeconds ? UiAnim::BackOut(_elapsed / PopInSeconds) : 1);
            if (_elapsed >= PopInSeconds) Enter(Phase::Holding);
            return;
        case Phase::Holding:
            _elapsed += _covered ? 0 : step;
            if (_elapsed >= HoldSeconds) Enter(Phase::Fading);
            return;
        case Phase::Fading:
            _elapsed += step;
            _group->alpha = std::max(0.0f, 1 - _elapsed / FadeSeconds);
            if (_elapsed < FadeSeconds) return;
            _queue.pop_front();
            // `Begin` reads the front of the queue, so the finished banner has to be popped first.
            if (!_queue.empty()) return Begin();
            _holder->Object().SetActive(false);
            _phase = Phase::Idle;
    }
}

}  // namespace pelmora
