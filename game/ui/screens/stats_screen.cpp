/*
 * Builds a card with three headline figures above a list of rows, and fills both from the
 * session's player stats. `Build` makes the value labels empty and keeps them, and `Refresh`
 * writes the numbers, also whenever the stats report a change. `_values` runs parallel to `Rows`:
 * label i shows the stat of row i.
 */
#include "game/ui/screens/stats_screen.h"

#include "core/stats/player_stats.h"
#include "game/play/chef/auto_attack.h"
#include "game/play/session/game_session.h"
#include "game/ui/toolkit/ui_factory.h"
#include "game/ui/toolkit/ui_icons.h"

namespace pelmora {

namespace {

using UiFactory::Label;
using UiFactory::Number;

constexpr MenuLayout Layout{
    .name = "StatsScreen", .cardSize = {960, 1240}, .title = "STATS", .titleSize = 92};

constexpr int HeadlineSize = 60;
constexpr int LeastHeadlineSize = 40;

struct Row {
    StatType stat;
    std::string_view objectName;
    std::string_view caption;
    std::string_view unit = {};
};

// The order here is both the order on the card and the index into `_values`. The six rows reach
// down to -1130 on a card 1240 high, so another one, 130 lower, would not fit without a taller
// card.
constexpr Row Rows[] = {
    {StatType::Health, "Health", "PV"},
    {StatType::Damage, "Damage", "Dégâts"},
    {StatType::AttackSpeed, "AttackSpeed", "Vitesse d'attaque", "/s"},
    {StatType::Regen, "Regen", "Régénération", "/s"},
    {StatType::Armor, "Armor", "Armure"},
    {StatType::MoveSpeed, "MoveSpeed", "Vitesse de déplacement"},
};

/// Fills one third of the band, and gives the label of the value.
UiText& BuildHeadline(UiRect& band, float third, const std::string& caption, UiIcon icon, Color color) {
    // The anchors are fractions of the band's width, so a `third` of 1 covers it from 1/3 to 2/3.
    UiRect& cell = UiFactory::Rect(band, caption, {{third / 3, 0}, {(third + 1) / 3, 1}});
    UiFactory::Icon(cell, UiIcons::Get(icon), color, {Anchor::Left, {62, 12}, 84});
    UiFactory::Caption(cell, "Caption", UiArea::At(Anchor::BottomLeft, {0, 8}, {124, 52}), caption,
                       {.size = 32, .color = UiTheme::Cream});

    UiText& value = Label(cell, "", {HeadlineSize, TextAlign::Left});
    // Starts the number clear of the icon, which is 84 wide around 62 and so ends at 104.
    value.Rect().SetOffsets({122, 0}, {0, 0});
    return value;
}

void ShowHeadline(UiText& label, double value) {
    UiFactory::SetOneLine(label, Number(value), HeadlineSize, LeastHeadlineSize);
}

/// Gives the label of the value.
UiText& BuildRow(UiRect& plank, const Row& row, std::size_t index) {
    // Rows are 110 high with 20 between them: the first runs from -480 to -370, the second from
    // -610 to -500.
    const float drop = 130.0f * static_cast<float>(index);
    const UiArea area = UiArea::AlongTop({30, -480 - drop}, {-30, -370 - drop});
    UiRect& chip = UiFactory::Chip(plank, std::string(row.objectName), area).Rect();
    UiFactory::Icon(chip, UiTheme::StatUiIcon(row.stat), UiTheme::StatColor(row.stat),
                    {Anchor::Left, {60, 0}, 76});
    Label(chip, row.caption, {46, TextAlign::Left, UiTheme::Cream}).Rect().SetOffsets({115, 0}, {0, 0});

    UiText& value = Label(chip, "", {54, TextAlign::Right});
    value.Rect().SetOffsets({0, 0}, {-30, 0});
    return value;
}

}  // namespace

void StatsScreen::Build(UiRect& root) {
    UiRect& plank = BuildFrame(root, Layout);
    UiRect& band = UiFactory::Chip(plank, "Headline", UiArea::AlongTop({30, -340}, {-30, -170})).Rect();
    _dps = BuildHeadline(band, 0, "DPS", UiIcon::Blade, UiTheme::StatColor(StatType::Damage));
    _health = BuildHeadline(band, 1, "PV", UiIcon::Heart, UiTheme::Tomato);
    _regen = BuildHeadline(band, 2, "Régén.", UiIcon::Flask, UiTheme::StatColor(StatType::Regen));
    // The number of labels made so far serves as the row's index, 0 for the first. This counts on
    // `_values` being empty at the start, so `Build` is to be called once.
    for (const Row& row : Rows) _values.push_back(BuildRow(plank, row, _values.size()));

    // The session must exist by now, as its instance is used without a check.
    Listen(GameSession::Instance()->Stats().Changed, &StatsScreen::Refresh);
}

void StatsScreen::Refresh() {
    // Changes that arrive while the card is closed cost nothing, but they leave the labels as they
    // were.
    if (!IsOpen()) return;
    GameSession& session = *GameSession::Instance();
    const PlayerStats& stats = session.Stats();
    // Attacks per second times the damage of one swing: 2 attacks of 15 make 30.
    ShowHeadline(*_dps, stats.Get(StatType::AttackSpeed) * AutoAttack::SwingDamage(session));
    ShowHeadline(*_health, stats.Get(StatType::Health));
    ShowHeadline(*_regen, stats.Get(StatType::Regen));
    // The unit follows the number directly, as in "2/s", and is empty for stats without one.
    for (std::size_t i = 0; i < _values.size(); ++i)
        _values[i]->text = Number(stats.Get(Rows[i].stat)).append(Rows[i].unit);
}

}  // namespace pelmora
