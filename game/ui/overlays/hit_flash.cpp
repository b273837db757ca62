/*
 * Keeps one strength, _alpha, which hits raise and Update lowers in real time before writing it to
 * the ring's image. Update also looks for PlayerVitals until it can listen for hits.
 */
#include "game/ui/overlays/hit_flash.h"

#include "engine/runtime/time.h"
#include "game/play/chef/player_vitals.h"
#include "game/ui/toolkit/ui_factory.h"

namespace pelmora {

namespace {

/// The ring reaches this far past the screen, so that only its inner edge shows.
constexpr float Overhang = 300;

constexpr float AlphaPerHit = 0.25f;
constexpr float AlphaPerFullHealth = 2;
constexpr float MaxAlpha = 0.7f;
constexpr float FadePerSecond = 1.6f;

}  // namespace

void HitFlash::Build(UiRect& root) {
    _image = UiFactory::Picture(root, "HitFlash", UiFactory::Ring(), {0.9f, 0.1f, 0.05f, 0},
                                UiArea::Inset(-Overhang));
}

void HitFlash::Update() {
    if (!_vitals) FindVitals();
    _alpha = std::max(0.0f, _alpha - FadePerSecond * Time::UnscaledDelta());
    _image->color.a = _alpha;
}

void HitFlash::FindVitals() {
    _vitals = PlayerVitals::Instance();
    if (_vitals) Listen(_vitals->Hit, &HitFlash::OnHit);
}

void HitFlash::OnHit(float damage) {
    const float share = damage / _vitals->Health().Max();
    // A hit for a tenth of full health adds 0.25 + 2 * 0.1 = 0.45, which takes about 0.28 s to
    // fade; the cap limits a quick run of hits.
    _alpha = std::min(MaxAlpha, _alpha + AlphaPerHit + AlphaPerFullHealth * share);
}

}  // namespace pelmora
