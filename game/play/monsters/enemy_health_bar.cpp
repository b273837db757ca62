/*
 * Builds a floating bar from two rounded strips and shows it for a while after a blow. Attach
 * makes it a child of the monster, Show sets its width and colour and restarts the timer, and
 * LateUpdate turns it to the camera until the time is up. It then deactivates its own object,
 * which the next Show wakes.
 */
#include "game/play/monsters/enemy_health_bar.h"

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene_object.h"
#include "game/play/monsters/enemy_brain.h"
#include "game/ui/toolkit/ui_factory.h"

namespace pelmora {

namespace {

constexpr Color Backing{0.15f, 0.05f, 0.03f, 0.85f};
constexpr Color Normal{1, 0.35f, 0.25f};
constexpr Color Effective{0.55f, 0.95f, 0.3f};
constexpr Color Resisted{0.6f, 0.68f, 0.8f};

/// The sprites are sized in tenths of a metre, so that their round corners come out small enough.
constexpr float Zoom = 10;
constexpr float BackHeight = 2.2f;
constexpr float BackMargin = 0.8f;
constexpr float FillHeight = 1.4f;
constexpr float LiftMetres = 0.45f;

SpriteRenderer& AddStrip(SceneObject& bar, std::string name, Color color, Vec2 size, int sortingOrder) {
    auto& strip = bar.CreateChild(std::move(name)).Add<SpriteRenderer>(UiFactory::Rounded());
    strip.color = color;
    strip.sortingOrder = sortingOrder;
    strip.SetSlicedSize(size);
    return strip;
}

}  // namespace

EnemyHealthBar& EnemyHealthBar::Attach(EnemyBrain& enemy) {
    SceneObject& object = enemy.Object().CreateChild("HealthBar", Axis::Up * (enemy.Height() + LiftMetres));
    // Cancels the monster's own scale: at scale 2 the bar gets 1/20, so ten units still span one
    // metre. The floor prevents a division by zero.
    object.SetLocalScale(1 / (std::max(enemy.Object().LocalScale().x, 0.01f) * Zoom));
    auto& bar = object.Add<EnemyHealthBar>();
    // A radius of 0.4 is narrower than Width and gives 11 units, a radius of 1 gives 20.
    bar._full = std::max(2 * enemy.Radius(), Width) * Zoom;
    AddStrip(object, "Back", Backing, {bar._full + BackMargin, BackHeight}, 0);
    bar._fill = AddStrip(object, "Fill", Normal, {bar._full, FillHeight}, 1);
    return bar;
}

void EnemyHealthBar::Show(float ratio, float typeMultiplier) {
    Object().SetActive(true);
    _hideAt = Time::Now() + HideAfter;
    if (const Handle<Camera> camera = Camera::Main()) Object().SetRotation(camera->Rotation());
    if (!_fill) return;
    // Never narrower than it is high, so even an empty bar shows a stub of 1.4 units.
    const float width = std::max(FillHeight, Clamp01(ratio) * _full);
    _fill->color = typeMultiplier > 1.01f ? Effective : typeMultiplier < 0.99f ? Resisted : Normal;
    _fill->SetSlicedSize({width, FillHeight});
    // The strip grows from its centre, so it is shifted to hold its left end: 5.5 of 11 units
    // moves by -2.75.
    _fill->Object().SetLocalPosition({(width - _full) / 2, 0, -0.1f});
}

void EnemyHealthBar::LateUpdate() {
    if (Time::Now() > _hideAt) return Object().SetActive(false);
    if (const Handle<Camera> camera = Camera::Main()) Object().SetRotation(camera->Rotation());
}

}  // namespace pelmora
