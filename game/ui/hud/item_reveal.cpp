/*
 * Plays the flight of a won item from the chef to the bag. `Show` picks one of two paths: a new or
 * evolved item joins a queue that one routine empties card by card, while a mere copy gets a
 * routine of its own with a delay before it starts. Both paths take their ends from `ChefPoint`
 * and `BagPoint`, step on the unscaled clock, destroy what they built and then call `_arrived`.
 * `Build` has to run first, as the routines use the layer, the bag and the callbacks that it
 * stores.
 */
#include "game/ui/hud/item_reveal.h"

#include <fmt/core.h>

#include "base/number_text.h"
#include "engine/runtime/time.h"
#include "game/play/chef/player_vitals.h"
#include "game/play/data/piece_factory.h"
#include "game/play/session/game_session.h"
#include "game/ui/toolkit/ui_anim.h"
#include "game/ui/toolkit/ui_factory.h"
#include "game/ui/toolkit/ui_projection.h"

namespace pelmora {
namespace {

using namespace UiFactory;
using Grant = ItemReveal::Grant;

constexpr Vec2 CardSize{560, 470};
constexpr Vec2 CardPlace{0.5f, 0.58f};  // fractions of the screen
constexpr int RayCount = 12;
constexpr float RayDegreesPerSecond = 40;

// Dereferences the lookup unchecked, so it relies on `Show` having turned away an id that has no
// definition.
const ItemDefinition& DefinitionOf(const Grant& grant) {
    return *GameSession::Instance()->Equipment().Item(grant.id);
}

bool Evolves(const Grant& grant) {
    const ItemDefinition& item = DefinitionOf(grant);
    return item.EvolutionOf(grant.level) > item.EvolutionOf(grant.before);
}

// A first copy is tested before an evolution, while `LevelLineOf` tests them the other way round.
// An item won from 0 copies straight to evolution 1 therefore reads "Nouvel objet !" above
// "Évolution 1".
std::string_view TitleOf(const Grant& grant) {
    if (grant.before <= 0) return "Nouvel objet !";
    return Evolves(grant) ? "ÉVOLUTION !" : "Objet amélioré !";
}

std::string LevelLineOf(const Grant& grant) {
    if (Evolves(grant)) return fmt::format("Évolution {}", DefinitionOf(grant).EvolutionOf(grant.level));
    if (grant.copies >= 2) return fmt::format("+{} copies", grant.copies);
    return CountText(grant.level, "copie", "copies");
}

// Without an asset or an icon of its own, the item is drawn as the icon of its slot, in plain ink
// instead of its tint.
void AddPicture(UiRect& parent, const Grant& grant, float size) {
    const ItemAsset* item = GameSession::Instance()->FindItem(grant.id);
    if (item && item->icon) {
        Icon(parent, item->icon, PieceFactory::TintOf(grant.id), {.size = size});
    } else {
        Icon(parent, Theme().SlotIcon(DefinitionOf(grant).Slot()), UiTheme::Ink, {.size = size});
    }
}

UiRect& BuildRays(UiRect& parent, Color color) {
    UiRect& rays = Box(parent, "Rays", {});
    for (int i = 0; i < RayCount; ++i) {
        const Color tint = Lerp(color, Colors::White, 0.25f).WithAlpha(i % 2 == 0 ? 0.8f : 0.5f);
        // Each picture is a long bar through the centre that reaches out both ways, so half a turn
        // is enough: 12 bars stand 15 degrees apart and look like 24 rays. An even count keeps the
        // strong and faint bars alternating where the last meets the first.
        Picture(rays, "Ray", Soft(), tint, UiBox{.size = {150, 1300}}).Rect().SetAngle(i * 180.0f / RayCount);
    }
    return rays;
}

/// The big reveal's objects, around a point of no size.
struct Showcase {
    // Everything hangs from `root`, which sits at `center`, so the positions of the parts are
    // offsets from that point and destroying `root` removes the whole reveal.
    Showcase(UiRect& layer, Vec2 center, const Grant& grant) {
        const Color color = UiTheme::RarityColor(DefinitionOf(grant).Rarity());
        root = Box(layer, "Reveal", {Anchor::BottomLeft, center});
        FadeGroup(*root);
        rays = BuildRays(*root, color);
        glow = Icon(*root, Soft(), Lerp(color, Colors::White, 0.35f), {.size = 1000}).Rect();
        card = RoundedPanel(*root, "Card", color, UiBox{.size = CardSize}).Rect();

        UiRect& inner = RoundedPanel(*card, "Inner", UiTheme::WoodDark, UiArea::Inset(12)).Rect();
        Caption(inner, "Title", UiArea::AlongTop({0, -95}, {0, -15}), TitleOf(grant),
                {.size = 64, .color = UiTheme::Mustard});
        UiImage& badge = RoundedPanel(inner, "Badge", color, UiSquare{.position = {0, 10}, .size = 190});
        AddPicture(badge.Rect(), grant, 130);
        UiText& name =
            Caption(inner, "Name", UiArea::AlongBottom({10, 70}, {-10, 140}), "", {.color = UiTheme::Cream});
        SetOneLine(name, DefinitionOf(grant).Name(), 52, 22);
        UiText& level = Caption(inner, "Level", UiArea::At(Anchor::Bottom, {-120, 10}, {120, 70}),
                                LevelLineOf(grant), {.size = 46, .color = UiTheme::Mustard});
        level.style.wraps = false;
        levelLine = level.Rect();
    }

    // Moves the card alone. The rays and the glow stay at the centre while it flies.
    void PoseCard(Vec2 position, float scale, float degrees) const {
        card->anchoredPosition = position;
        card->Object().SetLocalScale(scale);
        card->SetAngle(degrees);
    }

    /// Once a frame, for it also turns the rays.
    void Shine(float glowScale, float raysScale) {
        // The angle adds up here instead of coming from the caller's `t`, which starts again at 0
        // in each phase; the rays would jump back otherwise.
        raysDegrees += RayDegreesPerSecond * Time::UnscaledDelta();
        rays->SetAngle(raysDegrees);
        rays->Object().SetLocalScale(raysScale);
        glow->Object().SetLocalScale(glowScale);
    }

    Handle<UiRect> root, rays, glow, card, levelLine;
    float raysDegrees = 0;
};

// A lift that is 0 at both ends of a flight and `height` halfway, so it bends the path without
// moving its start or its end.
Vec2 Arc(float progress, float height) {
    return {0, height * std::sin(Pi * progress)};
}

}  // namespace

void ItemReveal::Build(UiRect& root, UiRect& bag, std::function<void()> arrived,
                       std::function<bool()> bagWiggling) {
    _layer = UiFactory::Rect(root, "ItemReveal");
    _bag = bag;
    _arrived = std::move(arrived);
    _bagWiggling = std::move(bagWiggling);
}

void ItemReveal::Show(std::string id, int level, int copies, int before) {
    // With `before` at -1, a level of 5 that includes 2 new copies gives 3 owned before.
    Grant grant{std::move(id), level, copies, before < 0 ? level - copies : before};
    if (!GameSession::Instance()->Equipment().Item(grant.id)) return;

    // Set before anything plays, so that `LastStyle` is right as soon as `Show` returns. An
    // unknown id leaves the style of the item before it.
    _lastStyle = grant.before <= 0 || Evolves(grant) ? RevealStyle::Big : RevealStyle::Discreet;
    if (_lastStyle == RevealStyle::Big) {
        // Pushed before the player is looked at, since `PlayQueue` ends on an empty queue. A
        // player that is already running comes to this grant after those ahead of it.
        _queue.push_back(std::move(grant));
        if (!_player) _player = Run(PlayQueue());
    } else {
        // `_nextDiscreet` is the earliest start still free. Three copies shown at second 10 get
        // delays of 0, 0.15 and 0.3, and leave it at 10.45.
        const float delay = std::max(0.0f, _nextDiscreet - Time::Unscaled());
        _nextDiscreet = Time::Unscaled() + delay + DiscreetGap;
        Run(PlayDiscreet(std::move(grant), delay));
    }
}

Routine ItemReveal::PlayQueue() {
    // The grant is popped after its card is over, not before, because `ShowsCard` reads the queue
    // and has to stay true while the last card plays.
    for (; !_queue.empty(); _queue.pop_front()) co_await PlayBig(_queue.front());
}

Routine ItemReveal::PlayBig(Grant grant) {
    const Vec2 center = _layer->Size() * CardPlace;
    Showcase showcase(*_layer, center, grant);

    // The card's position is relative to the centre of the reveal, so both ends of its path have
    // the centre taken off.
    const Vec2 start = ChefPoint() - center;
    for (float t = 0; t < FlyIn; t += Time::UnscaledDelta()) {
        const float progress = t / FlyIn;
        const float growth = UiAnim::BackOut(progress);
        showcase.PoseCard(Lerp(start, Vec2(0), 1.6f * progress), 0.15f + 0.85f * growth,
                          Lerp(-25, 0, progress));
        showcase.Shine(growth, growth);
        co_await NextFrame();
    }

    // The loop stops before `progress` gets to 1, so the resting pose is set exactly here.
    showcase.PoseCard({0, 0}, 1, 0);
    Run(UiAnim::Punch(showcase.levelLine, 0.45f, 0.35f));
    for (float t = 0; t < Hold; t += Time::UnscaledDelta()) {
        // The glow swells between 0.94 and 1.06 of its size, a little less than once a second.
        showcase.Shine(1 + 0.06f * std::sin(6 * t), 1);
        co_await NextFrame();
    }

    // Read after the hold, so the card heads for where the bag is by then.
    const Vec2 end = BagPoint() - center;
    for (float t = 0; t < FlyOut; t += Time::UnscaledDelta()) {
        const float progress = t / FlyOut;
        // Squaring makes the card leave slowly and speed up. Halfway through the time it has gone
        // a quarter of the way, at a scale of 0.795 and a tilt of -5 degrees, with the full lift
        // of 220.
        const float travel = Square(progress);
        showcase.PoseCard(end * travel + Arc(progress, 220), 1 - 0.82f * travel, -20 * travel);
        showcase.Shine(1 - progress, 1 - progress);
        co_await NextFrame();
    }
    showcase.root->Object().Destroy();
    // The grant is still at the front of the queue here, so `ShowsCard` is true for whatever the
    // callback does.
    _arrived();
}

// Nothing waits for the end of this flight: at 0.15 s between starts and 0.6 s in the air, about
// four copies can be on their way together.
Routine ItemReveal::PlayDiscreet(Grant grant, float delay) {
    if (delay > 0) co_await RealSeconds(delay);

    // Both ends are read after the delay and then kept, so the copy leaves from where the chef
    // stands at that moment.
    const Vec2 from = ChefPoint();
    const Vec2 to = BagPoint();
    const Handle<UiRect> copy = Box(*_layer, "Duplicate", {Anchor::BottomLeft, from, {150, 150}});
    FadeGroup(*copy);
    AddPicture(*copy, grant, 150);
    // A grant that counts no copies still reads "+1".
    const Handle<UiText> label =
        Caption(*copy, "Text", UiBox{.position = {0, 110}, .size = {560, 64}},
                fmt::format("{} +{}", DefinitionOf(grant).Name(), std::max(1, grant.copies)),
                {.size = 54, .color = UiTheme::Cream});
    label->style.wraps = false;

    for (float t = 0; t < Flight; t += Time::UnscaledDelta()) {
        const float progress = t / Flight;
        const float travel = SmoothStep(progress);
        copy->anchoredPosition = Lerp(from, to, travel) + Arc(progress, 160);
        // Pops up to size in the first quarter of the flight, then shrinks to half by the landing.
        // Midway `travel` is 0.5, which gives a scale of 0.75.
        copy->Object().SetLocalScale(UiAnim::BackOut(Clamp01(4 * progress)) * (1 - travel / 2));
        // The bounds are given backwards to fade out: the alpha is 1 at 0.4 of the flight, 0.5 at
        // 0.55 and 0 at 0.7.
        label->color.a = InverseLerp(0.7f, 0.4f, progress);
        co_await NextFrame();
    }
    copy->Object().Destroy();
    _arrived();
    // Asked after `_arrived`, so that a wiggle which that callback starts is taken into account.
    if (!_bagWiggling()) Run(UiAnim::Punch(_bag, 0.18f, 0.22f));
}

// Aims a little above the chef's position. With no chef, or no projection for that point, the
// flight starts from the middle of the layer.
Vec2 ItemReveal::ChefPoint() const {
    const Handle<PlayerVitals> chef = PlayerVitals::Instance();
    const std::optional<Vec3> point =
        chef ? ProjectOnCanvas(*_layer, chef->Position() + Axis::Up) : std::nullopt;
    return point ? Vec2(*point) : _layer->Size() / 2.0f;
}

Vec2 ItemReveal::BagPoint() const {
    // Dividing by the scale turns screen units into canvas units: at a scale of 2, a bag centred
    // on (800, 200) gives (400, 100).
    return _bag->ScreenBounds().Center() / _layer->ScreenScale();
}

}  // namespace pelmora
