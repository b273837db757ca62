/*
 * Keeps a life bar in step with the chef in two stages: `Update` finds the chef, fades the last
 * hit and sets the fill, the trail and the number, then `LateUpdate` places the bar on the canvas.
 * The chef's `Hit` event acts through `_shake` and `_flash`, which it sets to 1. `Build` has to
 * come first, as both stages use its handles unchecked.
 */
#include "game/ui/hud/life_bar.h"

#include "engine/runtime/time.h"
#include "game/play/chef/player_vitals.h"
#include "game/play/health.h"
#include "game/ui/toolkit/ui_factory.h"
#include "game/ui/toolkit/ui_projection.h"

namespace pelmora {
namespace {

using namespace UiFactory;

constexpr Color FillColor{0.35f, 0.85f, 0.3f};
constexpr Color TrailColor{1, 0.85f, 0.7f};
constexpr float TrailBarsPerSecond = 0.5f;
constexpr float ShakeReach = 9;  // canvas units
constexpr float ShakeFadePerSecond = 4;
constexpr float FlashFadePerSecond = 6;

}  // namespace

void LifeBar::Build(UiRect& root) {
    _bar = Box(root, "Vitals", {Anchor::BottomLeft, {0, 0}, {160, 34}});
    _back = RoundedPanel(*_bar, "HpBack", UiTheme::Leather);
    UiRect& inner = UiFactory::Rect(_back->Rect(), "Inner", UiArea::Inset(5));
    _trail = RoundedPanel(inner, "HpTrail", TrailColor).Rect();
    _fill = RoundedPanel(inner, "HpFill", FillColor).Rect();
    RoundedPanel(*_fill, "Shine", Colors::White.WithAlpha(0.3f), {{0, 0.55f}, {1, 1}, {6, 0}, {-6, -4}});
    _number = Label(_back->Rect(), "", {.size = 26});
}

void LifeBar::Update() {
    if (!_chef) FindChef();
    FadeHit();
    if (_chef) ShowLife();
}

void LifeBar::FindChef() {
    // Called while the handle is empty, so a chef that has been found is not listened to twice.
    _chef = PlayerVitals::Instance();
    if (_chef) Listen(_chef->Hit, [this](float /*damage*/) { _shake = _flash = 1; });
}

void LifeBar::FadeHit() {
    _shake = MoveTowards(_shake, 0, ShakeFadePerSecond * Time::UnscaledDelta());
    _flash = MoveTowards(_flash, 0, FlashFadePerSecond * Time::UnscaledDelta());
    _back->color = Lerp(UiTheme::Leather, Colors::White, _flash);
}

void LifeBar::ShowLife() {
    const Health& health = _chef->Health();
    const float ratio = health.Ratio();
    _fill->anchorMax.x = ratio;
    // The trail loses half a bar a second but stops at the fill: a drop from 1 to 0.4 takes 1.2 s
    // to close. Healing lifts it at once.
    _trail->anchorMax.x = std::max(ratio, _trail->anchorMax.x - TrailBarsPerSecond * Time::Delta());

    // Rounded up, so that a chef with 0.3 life left reads 1 and not 0.
    const float life = std::ceil(health.Current());
    if (std::exchange(_lifeShown, life) != life) _number->text = Number(life);
}

void LifeBar::LateUpdate() {
    // Comes before the return below, so that the bar is also hidden when there is no chef.
    _bar->Object().SetActive(_chef && !_chef->Health().IsDead());
    if (!_chef) return;

    const std::optional<Vec3> point =
        ProjectOnCanvas(*_bar->Parent(), _chef->Position() + Axis::Up * BarHeight);
    if (!point) return;
    const float now = Time::Unscaled();
    _bar->anchoredPosition =
        Vec2(*point) + _shake * ShakeReach * Vec2(std::sin(70 * now), std::cos(55 * now));
}

}  // namespace pelmora
