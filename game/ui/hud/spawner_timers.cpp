/*
 * Shows a countdown over spawners that are empty and know when they will refill. `LateUpdate`
 * first lines the tags up with `Spawner::All` and then refreshes them, an order that matters
 * because `Refresh` dereferences the spawner of its tag. Until `Build` has made the layer, it does
 * nothing.
 */
#include "game/ui/hud/spawner_timers.h"

#include <algorithm>

#include <fmt/core.h>

#include "base/numeric.h"
#include "core/interface/number_format.h"
#include "core/respawn/daily_charges.h"
#include "engine/runtime/time.h"
#include "game/play/monsters/spawner.h"
#include "game/ui/toolkit/ui_factory.h"
#include "game/ui/toolkit/ui_projection.h"

namespace pelmora {
namespace {

using namespace UiFactory;

constexpr Vec2 TagSize{260, 110};

}  // namespace

void SpawnerTimers::Build(UiRect& root) {
    _layer = UiFactory::Rect(root, "SpawnerTimers");
    Sync();
}

// Adds the time left until the reset to the local time of day and wraps at midnight. At 22:30 with
// 9000 s to go, 81000 + 9000 is 90000, which wraps to 3600 and reads "01:00".
std::string SpawnerTimers::ResetClock() {
    const UnixSeconds now = Time::UtcNow();
    const std::int64_t localSeconds = Time::LocalSecondOfDay() + DailyCharges::NextReset(now) - now;

    // To the nearest minute, since a second may begin between the readings of the two clocks.
    const std::int64_t minutes = (localSeconds + SecondsPerMinute / 2) % SecondsPerDay / SecondsPerMinute;
    return fmt::format("{:02}:{:02}", minutes / 60, minutes % 60);
}

void SpawnerTimers::LateUpdate() {
    if (!_layer) return;
    Sync();
    for (const Tag& tag : _tags) Refresh(tag);
}

void SpawnerTimers::Sync() {
    // Compares the order as well, so a mere change of order goes on to rebuild the list, out of
    // the same tags.
    if (std::ranges::equal(_tags, Spawner::All(), {}, &Tag::spawner)) return;

    std::vector<Tag> leftOver = std::exchange(_tags, {});
    for (const Handle<Spawner>& spawner : Spawner::All()) {
        const auto known = std::ranges::find(leftOver, spawner, &Tag::spawner);
        // A tag that is taken over leaves an empty one in `leftOver`. The loop below tells by the
        // null holder which tags are still in use and must not be destroyed.
        _tags.push_back(known != leftOver.end() ? std::exchange(*known, {}) : MakeTag(spawner));
    }
    for (const Tag& tag : leftOver) {
        if (tag.holder) tag.holder->Object().Destroy();
    }
}

SpawnerTimers::Tag SpawnerTimers::MakeTag(Handle<Spawner> spawner) {
    UiRect& holder = Box(*_layer, "Timer_" + spawner->Object().Name(), {Anchor::BottomLeft, {0, 0}, TagSize});
    FadeGroup(holder).alpha = 0.9f;
    const Tag tag{.spawner = spawner,
                  .holder = holder,
                  .caption = Label(holder, "", {30, TextAlign::Top}),
                  .time = Label(holder, "", {52, TextAlign::Bottom, UiTheme::Mustard})};
    tag.caption->style.wraps = false;  // a second line would run into the countdown
    Icon(holder, Theme().timer, UiTheme::Mustard, {Anchor::BottomLeft, {20, 26}, 44});
    // Stays hidden until `Refresh` has a place and a time for it.
    holder.Object().SetActive(false);
    return tag;
}

void SpawnerTimers::Refresh(const Tag& tag) const {
    const Spawner& spawner = *tag.spawner;
    // No value here, for a spawner that still has monsters or has no time to tell, also leaves
    // `point` empty and so hides the tag.
    const auto seconds = spawner.IsEmpty() ? spawner.SecondsUntilNextSpawn() : std::nullopt;
    const std::optional<Vec3> point =
        seconds ? ProjectOnCanvas(*_layer, spawner.Position() + Axis::Up * Height) : std::nullopt;
    const bool visible = point && point->z > 0 && OnScreen(Vec2(*point), TagSize);
    tag.holder->Object().SetActive(visible);
    if (!visible) return;

    tag.holder->anchoredPosition = Vec2(*point);
    tag.caption->text = spawner.IsOutOfCharges() ? "Épuisé · revient à " + ResetClock() : "Revient dans";
    tag.time->text = NumberFormat::Countdown(*seconds);
}

// The whole tag has to fit, clear of the top band. On a layer 1920 high its top may reach 1590, so
// the centre of a tag 110 high may be at 1535 at most.
bool SpawnerTimers::OnScreen(Vec2 position, Vec2 size) const {
    const Vec2 min = position - size / 2.0f;
    const Vec2 max = position + size / 2.0f;
    const Vec2 layer = _layer->Size();
    return min.x >= 0 && min.y >= 0 && max.x <= layer.x && max.y <= layer.y - TopBand;
}

}  // namespace pelmora
