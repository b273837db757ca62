/*
 * Turns game events into short-lived labels. Build ties the events to the Show methods; these
 * choose a Kind and a Source, get a box from Launch and fill it. The Rise routine then places,
 * scales and fades that box frame by frame and destroys it at the end. No list of labels is kept:
 * a box is in the care of its own routine, so several can be up at once.
 */
#include "game/ui/overlays/floating_text.h"

#include <fmt/core.h>

#include "base/number_text.h"
#include "base/numeric.h"
#include "engine/canvas/ui_group.h"
#include "engine/maths/random.h"
#include "engine/runtime/time.h"
#include "game/play/chef/player_vitals.h"
#include "game/play/monsters/enemy_brain.h"
#include "game/play/session/game_session.h"
#include "game/ui/toolkit/ui_anim.h"
#include "game/ui/toolkit/ui_factory.h"
#include "game/ui/toolkit/ui_projection.h"
#include "game/world/fixtures/hidden_chest.h"

namespace pelmora {

namespace {

using namespace UiFactory;
using Kind = FloatingText::Kind;

constexpr Kind Damage{.name = "Damage", .size = {300, 90}, .jitter = 50, .rise = 90, .seconds = 0.6f};
constexpr Kind Spices{.name = "Spices", .size = {360, 70}, .jitter = 30, .rise = 80, .seconds = 1.8f};
constexpr Kind Alert{.name = "Alert", .size = {120, 120}, .rise = 60, .seconds = 0.7f};
constexpr Kind Enrage{.name = "Enrage", .size = {520, 110}, .rise = 60, .seconds = 1.4f};
constexpr Kind Chest{.name = "Coffre", .size = {620, 100}, .rise = 70, .seconds = 2.4f};
// The box is only 10 high because AddGainRow stacks its rows upwards out of it.
constexpr Kind Gains{.name = "Gains", .size = {420, 10}, .jitter = 40, .rise = 150, .seconds = 2.6f};

// Shares of a label's life.
constexpr float GrownAt = 0.15f;
constexpr float SettledAt = 0.3f;
constexpr float FadesFrom = 0.65f;

// A Damage label, which lasts 0.6 s, swells from 0.4 to 1.25 in its first 0.09 s and is back at 1
// by 0.18 s.
float ScaleAt(float progress) {
    constexpr float Peak = 1.25f;
    return progress < GrownAt ? Lerp(0.4f, Peak, progress / GrownAt)
                              : Lerp(Peak, 1, InverseLerp(GrownAt, SettledAt, progress));
}

// The multiplier decides the colour before the rank does, while a rank enlarges the text in all
// three cases. The margin of 0.01 lets a multiplier that is a rounding error away from 1 count as
// plain.
LabelStyle DamageStyle(const EnemyBrain& enemy) {
    const bool isRanked = enemy.definition->rank != EnemyRank::Normal;
    const float multiplier = enemy.LastDamageMultiplier();
    if (multiplier > 1.01f) return {.size = isRanked ? 74 : 60, .color = {0.6f, 1, 0.4f}};
    if (multiplier < 0.99f) return {.size = isRanked ? 56 : 42, .color = {0.68f, 0.75f, 0.85f}};
    return {.size = isRanked ? 64 : 50, .color = isRanked ? UiTheme::Mustard : Colors::White};
}

void AddGainRow(UiRect& holder, int index, StatType stat, double gain) {
    const Color color = UiTheme::StatColor(stat);
    UiRect& row =
        Box(holder, "Row", {.anchor = Anchor::Bottom, .position = {0, 62 * index}, .size = {300, 60}});
    Icon(row, Theme().StatIcon(stat), color, {.anchor = Anchor::Left, .position = {60, 0}, .size = 50});
    Label(row, "+" + Number(gain), {.size = 50, .alignment = TextAlign::Left, .color = color})
        .Rect()
        .SetOffsets({95, 0}, {0, 0});
}

}  // namespace

std::string FloatingText::Describe(const StatBlock& gains) {
    std::string lines;
    for (const StatType stat : AllStats) {
        // The break goes before a line, except the first, so the text does not end in one. With no
        // gains the result is empty.
        if (gains[stat] > 0)
            lines += fmt::format("{}+{} {}", lines.empty() ? "" : "\n", Number(gains[stat]), StatName(stat));
    }
    return lines;
}

void FloatingText::Build(UiRect& root) {
    _layer = UiFactory::Rect(root, "FloatingTexts");
    // The session must exist before Build. The chef may come later, since ShowGains looks him up
    // at each call.
    Listen(GameSession::Instance()->Progression().Killed, &FloatingText::ShowGains);
    Listen(EnemyBrain::AnyDamaged(), &FloatingText::ShowDamage);
    Listen(EnemyBrain::AnyAlerted(), &FloatingText::ShowAlert);
    Listen(EnemyBrain::AnySpices(), &FloatingText::ShowSpices);
    Listen(EnemyBrain::AnyEnraged(), &FloatingText::ShowEnrage);
    Listen(HiddenChest::AnyOpened(), &FloatingText::ShowChest);
}

void FloatingText::ShowDamage(EnemyBrain& enemy, float amount) {
    // One decimal, with halves to even: 0.25 becomes 2.5, then 2, and shows as 0.2. No followed
    // object is given, so the number rises from where the enemy stood when hit.
    Label(Launch(Damage, {.foot = enemy.Position(), .lift = enemy.Height() + 0.3f}),
          Number(RoundHalfEven(amount * 10) / 10.0), DamageStyle(enemy));
}

void FloatingText::ShowSpices(EnemyBrain& enemy, std::int64_t amount) {
    Label(Launch(Spices, {.foot = enemy.Position(), .lift = 0.4f * enemy.Height()}),
          "+" + CountText(amount, "épice", "épices"), {.size = 40, .color = SpiceColor});
}

void FloatingText::ShowAlert(EnemyBrain& enemy) {
    Label(
        Launch(Alert, {.foot = enemy.Position(), .lift = enemy.Height() + 0.4f, .followed = enemy.Object()}),
        "!", {.size = 96, .color = UiTheme::Mustard});
}

void FloatingText::ShowEnrage(EnemyBrain& boss) {
    Label(Launch(Enrage, {.foot = boss.Position(), .lift = boss.Height() + 0.8f}), "ENRAGÉ !",
          {.size = 84, .color = UiTheme::Tomato});
}

void FloatingText::ShowChest(HiddenChest& chest, std::int64_t spices) {
    Label(Launch(Chest, {.foot = chest.Position(), .lift = 1.6f}),
          fmt::format("Coffre caché ! +{} épices", spices), {.size = 56, .color = UiTheme::Mustard});
}

void FloatingText::ShowGains(const StatBlock& gains) {
    const Handle<PlayerVitals> chef = PlayerVitals::Instance();
    if (!chef) return;
    UiRect& holder = Launch(Gains, {.foot = chef->Position(), .lift = 1.65f, .followed = chef->Object()});
    int rows = 0;
    for (const StatType stat : AllStats) {
        // Only the stats shown are counted, so a skipped one leaves no gap between the rows.
        if (gains[stat] > 0) AddGainRow(holder, rows++, stat, gains[stat]);
    }
}

UiRect& FloatingText::Launch(const Kind& kind, Source source) {
    // Anchored at the bottom left because Rise writes canvas points straight into
    // anchoredPosition.
    UiRect& box = Box(*_layer, kind.name, {.anchor = Anchor::BottomLeft, .size = kind.size});
    Run(Rise(box, kind, std::move(source)));
    return box;
}

// Takes its arguments by value, since they must last across the waits, after the caller has
// returned. The box is a handle because it may be destroyed elsewhere in the meantime.
Routine FloatingText::Rise(Handle<UiRect> box, Kind kind, Source source) {
    // The fade is set on the box, so it covers whatever the caller puts inside.
    const Handle<UiGroup> group = FadeGroup(*box);
    // Drawn once, so that the label keeps its sideways shift instead of shaking.
    const float jitter = kind.jitter > 0 ? Random().Range(-kind.jitter, kind.jitter) : 0;

    for (float elapsed = 0; elapsed < kind.seconds && box; elapsed += Time::Delta()) {
        const float progress = elapsed / kind.seconds;
        // Once the followed object is gone the last foot stays, and the label finishes its rise
        // there.
        if (source.followed) source.foot = source.followed->Position();
        if (const auto point = ProjectOnCanvas(*_layer, source.foot + Axis::Up * source.lift)) {
            // Fast at first, then slower: halfway through its life a Damage label has climbed 67.5
            // of its 90.
            const float climb = kind.rise * (1 - Square(1 - progress));
            box->anchoredPosition = Vec2(*point) + Vec2(jitter, climb);
        }
        UiAnim::SetScale(box->Object(), ScaleAt(progress));
        group->alpha = 1 - InverseLerp(FadesFrom, 1, progress);
        co_await NextFrame();
    }
    if (box) box->Object().Destroy();
}

}  // namespace pelmora
