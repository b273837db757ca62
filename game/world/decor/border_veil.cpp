/*
 * Draws a bank of soft sprites in two staggered layers, each puff drifting and breathing around a
 * fixed home. Create poses the object and builds the puffs; after that, SetOpen with animate
 * changes only the wanted state, and Update moves _alpha towards it and repaints through Apply.
 * Without animate, SetOpen jumps to the end of the fade itself. The layout comes from a generator
 * seeded by the object's name, so the order of the draws is part of the look: adding or swapping
 * one changes the existing layouts.
 */
#include "game/world/decor/border_veil.h"

#include "core/chests/subtractive_random.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime/time.h"
#include "game/play/chef/player_vitals.h"
#include "game/ui/toolkit/ui_factory.h"

namespace pelmora {

namespace {

constexpr float FaintestAlpha = 0.002f;
constexpr float TintPaleness = 0.55f;
constexpr float UsualCameraPitch = 55;
constexpr int PuffSortingOrder = 5;

/// A value that each puff draws for itself.
struct Spread {
    float least;
    float range;

    float Draw(SubtractiveRandom& random) const {
        // The second number is a range, not an upper end: DepthShift runs from -0.8 to 0.8.
        return least + range * static_cast<float>(random.NextUnit());
    }
};

constexpr Spread ColumnShift{0, 0.5f};
constexpr Spread DepthShift{-0.8f, 1.6f};
constexpr Spread PuffHeight{1.1f, 0.6f};
constexpr Spread PuffWidth{4.6f, 2.2f};
constexpr Spread PuffPhase{0, 6.28f};
constexpr Spread PuffOpacity{0.16f, 0.1f};

// From the first layer to the second.
constexpr float LayerStagger = 0.5f;  ///< In columns.
constexpr float LayerRise = 1.3f;
constexpr float LayerGap = 1.4f;

/// FNV-1a, brought into the range of seeds that the generator is made for.
std::int32_t SeedOf(std::string_view name) {
    constexpr std::uint32_t SeedCount = 161803398;
    std::uint32_t hash = 2166136261u;
    for (const unsigned char byte : name) hash = (hash ^ byte) * 16777619u;
    // The remainder is below 161803398, so it fits a signed 32-bit integer and is never negative.
    return static_cast<std::int32_t>(hash % SeedCount);
}

Vec3 DrawHome(int layer, int column, SubtractiveRandom& random) {
    // 62 / 20 puts the columns 3.1 apart. The lowest x is 0 * 3.1 - 31 = -31 and the highest nears
    // (0.5 + 19 + 0.5) * 3.1 - 31 = 31, so homes stay within the length.
    constexpr float Spacing = BorderVeil::Length / BorderVeil::PerLayer;
    const float x =
        (LayerStagger * layer + column + ColumnShift.Draw(random)) * Spacing - BorderVeil::Length / 2;
    const float z = LayerGap * (layer - 0.5f) + DepthShift.Draw(random);
    const float y = LayerRise * layer + PuffHeight.Draw(random);
    return {x, y, z};
}

// An offset worked out from the time, not a step added each frame, so a puff never strays more
// than 0.9 sideways or 0.25 up or down from its home.
Vec3 Drift(float time, float phase) {
    return {0.9f * std::sin(0.21f * time + phase), 0.25f * std::sin(0.33f * time + 1.7f * phase), 0};
}

// Swings between 0.5 and 1, so breathing alone never puts a puff out.
float Breath(float time, float phase) {
    return 0.75f + 0.25f * std::sin(0.55f * time + phase);
}

}  // namespace

BorderVeil& BorderVeil::Create(SceneObject& parent, Vec3 center, Quat rotation, std::string name) {
    SceneObject& object = parent.CreateChild(std::move(name));
    object.SetPose(center, rotation);
    auto& veil = object.Add<BorderVeil>();
    veil.Build();
    return veil;
}

void BorderVeil::Build() {
    const Ref<Sprite>& sprite = UiFactory::Soft();
    const auto camera = Camera::Main();
    const Quat facing = camera ? camera->Rotation() : Euler(UsualCameraPitch, 0, 0);
    SubtractiveRandom random(SeedOf(Object().Name()));
    for (int i = 0; i < Layers * PerLayer; ++i) {
        Puff& puff = _puffs[i];
        puff.home = DrawHome(i / PerLayer, i % PerLayer, random);
        SceneObject& object = Object().CreateChild("Bouffee", puff.home);
        object.SetRotation(facing);
        puff.renderer = object.Add<SpriteRenderer>(sprite);
        puff.renderer->sortingOrder = PuffSortingOrder;
        // Dividing by the sprite's own width makes the drawn value the puff's width.
        object.SetLocalScale(PuffWidth.Draw(random) / puff.renderer->Size().x);
        puff.phase = PuffPhase.Draw(random);
        puff.opacity = PuffOpacity.Draw(random);
    }
    Apply(0);
}

void BorderVeil::SetOpen(bool open, bool animate) {
    _open = open;
    if (animate) return;
    _alpha = TargetAlpha();
    Apply(Time::Now());
}

void BorderVeil::SetTint(Color tint) {
    _tint = Lerp(tint, Colors::White, TintPaleness);
}

int BorderVeil::VisiblePuffs() const {
    return static_cast<int>(std::ranges::count_if(
        _puffs, [](const Puff& puff) { return puff.renderer && puff.renderer->IsEnabled(); }));
}

void BorderVeil::Update() {
    // A settled veil rests when it is invisible or the chef is far, but a fade under way goes on
    // at any distance. The exact comparison counts on MoveTowards landing on its target.
    if (_alpha == TargetAlpha() && (!IsLit() || IsChefFar())) return;
    _alpha = MoveTowards(_alpha, TargetAlpha(), Time::UnscaledDelta() / FadeSeconds);
    Apply(Time::Now());
}

void BorderVeil::Apply(float time) {
    for (const Puff& puff : _puffs) {
        if (!puff.renderer) continue;
        puff.renderer->SetEnabled(IsLit());
        if (!IsLit()) continue;
        puff.renderer->color = _tint.WithAlpha(Breath(time, puff.phase) * puff.opacity * _alpha);
        puff.renderer->Object().SetLocalPosition(puff.home + Drift(time, puff.phase));
    }
}

bool BorderVeil::IsLit() const {
    return _alpha > FaintestAlpha;
}

bool BorderVeil::IsChefFar() const {
    const Handle<PlayerVitals> chef = PlayerVitals::Instance();
    // Without a chef the veil counts as near and keeps moving.
    return chef && GroundDistance(chef->Position(), Position()) > AnimateRadius;
}

}  // namespace pelmora
