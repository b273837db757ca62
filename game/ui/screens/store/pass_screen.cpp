/*
 * Draws the season pass and turns taps into purchases and claims. The pass held by the session is
 * the source of truth: widgets are filled from it and keep no progress of their own.
 * `AddHudButton` and `Build` each subscribe to its changes, the first to keep the badge current
 * even while the screen is closed, the second to redraw the open screen. Taps go through `TapBuy`
 * or `Claim` to the pass and the store, and the change events bring the result back to the
 * widgets. Both setup methods need a live session.
 */
#include "game/ui/screens/store/pass_screen.h"

#include <algorithm>

#include <fmt/core.h>

#include "base/number_text.h"
#include "core/season/season_rules.h"
#include "engine/canvas/controls/ui_scroll_view.h"
#include "engine/canvas/ui_mask.h"
#include "engine/runtime/time.h"
#include "game/play/session/game_session.h"
#include "game/play/session/store_service.h"
#include "game/ui/hud/hud_column.h"
#include "game/ui/screens/frame/menu_widgets.h"
#include "game/ui/screens/frame/message_line.h"
#include "game/ui/screens/store/shop_screen.h"
#include "game/ui/toolkit/ui_factory.h"
#include "game/ui/toolkit/ui_icons.h"

namespace pelmora {
namespace {

using namespace UiFactory;

constexpr MenuLayout Layout{.name = "PassScreen",
                            .cardSize = {1000, 1800},
                            .title = "PASS GOURMET",
                            .titleSize = 70,
                            .titleMargins = {210, 210}};

// One key for both the confirmation and the store, so the product that gets armed is the one that
// gets bought.
constexpr std::string_view PassProduct = "pass_gourmet";
constexpr float RowHeight = 240;  // from one row to the next
constexpr float RowGap = 8;
// Used when the button is built and again whenever its label changes, so both start from the same
// size.
constexpr int BuyLabelSize = 40;
constexpr Color UnreachedTier{0.2f, 0.12f, 0.08f, 0.9f};

// Dereferences the instance without a check, so a session must exist before anything here runs.
GameSession& Session() {
    return *GameSession::Instance();
}

SeasonPass& Pass() {
    return Session().Pass();
}

// The season ends with the calendar month. December rolls over through the integer division: month
// 12 gives year + 1 and month 1, while month 11 gives year + 0 and month 12. Whole days are
// rounded down, so 47 hours reads as 1 day. Under a day, hours are rounded up, so 61 minutes reads
// as 2 hours, and the floor of 1 keeps the text from reaching zero.
std::string TimeLeftInMonth(UnixSeconds now) {
    const Date today = Date::Of(now);
    const Date nextMonth{.year = today.year + today.month / 12, .month = today.month % 12 + 1};
    const std::int64_t left = nextMonth.At() - now;
    if (left >= SecondsPerDay) return CountText(left / SecondsPerDay, "j restant", "j restants");
    return CountText(std::max<std::int64_t>(1, (left + SecondsPerHour - 1) / SecondsPerHour), "h restante",
                     "h restantes");
}

// Takes the id by value because the fallback edits it: an id with no definition is shown with its
// underscores turned into spaces.
std::string ItemName(std::string id) {
    if (const ItemDefinition* item = Session().Equipment().Item(id)) return item->Name();
    std::ranges::replace(id, '_', ' ');
    return id;
}

// Minutes up to 59, then whole hours: 45 gives "45 min" and 120 gives "2 h".
std::string DurationText(int minutes) {
    return minutes < 60 ? fmt::format("{} min", minutes) : fmt::format("{} h", minutes / 60);
}

// One line for each part the reward holds, since a tier can give several at once. `addLine` puts
// the line break before every line but the first, so the text neither starts nor ends with an
// empty one.
std::string Describe(const PassReward& reward) {
    std::string text;
    const auto addLine = [&](const std::string& line) { text += text.empty() ? line : "\n" + line; };
    if (reward.Spices > 0) addLine(Number(static_cast<double>(reward.Spices)) + " épices");
    if (reward.ItemCopies > 0) addLine(fmt::format("{}× {}", reward.ItemCopies, ItemName(reward.ItemId)));
    if (reward.Stats) addLine(ShopScreen::StatGain(*reward.Stats, reward.ScaleWithZone));
    if (!reward.Booster.empty()) addLine("Épices ×2 pendant " + DurationText(reward.BoosterMinutes));
    if (!reward.Skin.empty()) addLine("Skin exclusif");
    return text;
}

// The order of the tests gives the last line its meaning. Once claimed and claimable rewards are
// ruled out, a tier already reached can only be waiting for the pass, and a tier above the current
// one is locked.
std::string ClaimLabel(int tier, bool paid) {
    if (Pass().IsClaimed(tier, paid)) return "Réclamé";
    if (Pass().CanClaim(tier, paid)) return "Réclamer";
    return tier <= Pass().Tier() ? "Pass requis" : "Verrouillé";
}

// Ownership is tested before the armed state, so a confirmation still pending when the pass
// becomes active is no longer offered.
std::string BuyLabel(bool armed) {
    if (Pass().Purchased) return "Pass Gourmet actif · assistant d'élite";
    if (armed) return fmt::format("Confirmer : {} diamants ?", SeasonRules::PassPrice);
    return fmt::format("Acheter le pass · {} diamants", SeasonRules::PassPrice);
}

}  // namespace

// The badge handles must be set before `UpdateBadge` runs, and the subscription comes last for the
// same reason. It is made here rather than in `Build` because the badge belongs to the HUD and has
// to follow the pass while the screen is closed.
void PassScreen::AddHudButton(UiRect& root) {
    UiRect& button = HudColumn::AddButton(root, HudColumn::Row::Pass, "PassButton", Theme().roundRed,
                                          {UiIcons::Get(UiIcon::Pass)}, this);
    _badge =
        Badge(button, "Badge", UiTheme::Tomato, UiArea::At(Anchor::TopRight, {-60, -50}, {10, 12}), "", 44);
    _badgeText = _badge->GetInChildren<UiText>();
    UpdateBadge();
    Listen(Pass().Changed, &PassScreen::UpdateBadge);
}

void PassScreen::Build(UiRect& root) {
    UiRect& plank = BuildFrame(root, Layout);
    BuildProgress(plank);
    _buy = Button(plank, "BuyPass",
                  {.sprite = Theme().buttonYellow,
                   .text = "Acheter",
                   .fontSize = BuyLabelSize,
                   .onClick = [this] { TapBuy(); },
                   .area = UiArea::At(Anchor::Top, {-300, -470}, {300, -385})});
    BuildTierList(plank);
    _message = MessageLine::Create(plank);

    // A change in the wallet or the pass redraws everything, but `Refresh` ignores both while the
    // screen is closed.
    Listen(Pass().Changed, &PassScreen::Refresh);
    Listen(Session().Wallet().Changed, &PassScreen::Refresh);
}

void PassScreen::BuildProgress(UiRect& plank) {
    _season = Caption(plank, "Season", UiArea::AlongTop({40, -225}, {-40, -160}), "",
                      {.size = 40, .color = MenuWidgets::Parchment});
    _tier = Caption(plank, "Tier", UiArea::AlongTop({40, -300}, {-40, -230}), "",
                    {.size = 54, .color = UiTheme::Mustard});
    UiRect& bar =
        RoundedPanel(plank, "BarBack", UiTheme::Leather, UiArea::AlongTop({60, -370}, {-60, -310})).Rect();
    // The fill lies inside the bar with a margin of 6. `RefreshProgress` then moves only its right
    // anchor.
    _barFill = RoundedPanel(bar, "BarFill", {0.45f, 0.9f, 0.3f}, UiArea::Inset(6)).Rect();
    _points = Label(bar, "", {.size = 34});
}

void PassScreen::BuildTierList(UiRect& plank) {
    Caption(plank, "ColFree", {Anchor::TopLeft, Anchor::Top, {150, -540}, {0, -480}}, "GRATUIT",
            {.size = 34, .color = UiTheme::Cream});
    Caption(plank, "ColPaid", {Anchor::Top, Anchor::TopRight, {0, -540}, {-30, -480}}, "PASS GOURMET",
            {.size = 34, .color = UiTheme::Mustard});

    UiRect& viewport = Panel(plank, "Viewport", Colors::Black.WithAlpha(0.01f),
                             {.offsetMin = {20, 90}, .offsetMax = {-20, -545}})
                           .Rect();
    viewport.Add<UiMask>();
    // The content is as tall as all the rows together, 240 for each tier, and hangs from the top
    // of the viewport. `AddRow` relies on this to place rows by tier number alone.
    _content =
        UiFactory::Rect(viewport, "Content", UiArea::AlongTop({0, -RowHeight * SeasonRules::Tiers}, {0, 0}));
    viewport.Add<UiScrollView>().content = _content;
}

// The pass is given the current time before anything is drawn, so the widgets read its state after
// that update and not before.
void PassScreen::OnShow() {
    _message->Clear();
    Pass().Refresh(Time::UtcNow());
    Refresh();
}

// A confirmation runs out with time and not through an event, so it is polled. Only the buy button
// shows the armed state, so the rows are left alone.
void PassScreen::Update() {
    if (_confirmation.DisarmIfLapsed()) RefreshBuyButton();
}

// Hidden at zero. 99 is written in full, and 100 or more becomes "99+" to stay within the small
// badge.
void PassScreen::UpdateBadge() {
    const int count = Pass().ClaimableCount();
    _badge->SetActive(count > 0);
    _badgeText->text = count < 100 ? std::to_string(count) : "99+";
}

// Skips the work while closed; `OnShow` calls it again, so nothing stale is left on screen.
void PassScreen::Refresh() {
    if (!IsOpen()) return;
    RefreshProgress();
    RefreshBuyButton();
    RebuildRows();
}

void PassScreen::RefreshProgress() {
    const SeasonPass& pass = Pass();
    // The first four characters are split from the rest: an id of "202503" reads "2025-03". An id
    // shorter than four characters would make `substr(4)` throw.
    _season->text = fmt::format("Saison {}-{} · {}", pass.SeasonId.substr(0, 4), pass.SeasonId.substr(4),
                                TimeLeftInMonth(Time::UtcNow()));
    _tier->text = fmt::format("Palier {} / {}", pass.Tier(), SeasonRules::Tiers);
    _points->text = pass.Tier() < SeasonRules::Tiers
                        ? fmt::format("{} / {} points", pass.PointsInTier(), pass.PointsForNextTier())
                        : "Pass terminé";
    // The fill's width is a share of its parent: 30 points out of 120 puts the right anchor at
    // 0.25. The casts keep the division from being done on integers, which would drop the
    // fraction.
    _barFill->anchorMax.x =
        Clamp01(static_cast<float>(pass.PointsInTier()) / static_cast<float>(pass.PointsForNextTier()));
}

void PassScreen::RefreshBuyButton() {
    const std::string label = BuyLabel(ConfirmPending());
    MenuWidgets::Present(*_buy,
                         {.text = label, .available = !Pass().Purchased, .sprite = Theme().buttonYellow});
    SetOneLine(LabelOf(*_buy), label, BuyLabelSize, 22);
}

// The list is emptied as the old rows are destroyed, so `RowCount` counts only the new ones. Tiers
// are numbered from 1.
void PassScreen::RebuildRows() {
    for (const Handle<SceneObject>& row : std::exchange(_rows, {})) row->Destroy();
    for (int tier = 1; tier <= SeasonRules::Tiers; ++tier) AddRow(tier);
}

// Tier 3 starts at -480 and ends at -712, and tier 4 starts at -720, which leaves the gap of 8.
void PassScreen::AddRow(int tier) {
    const float top = -RowHeight * static_cast<float>(tier - 1);
    const Color color = tier <= Pass().Tier() ? UiTheme::Leather : UnreachedTier;
    const UiArea area = UiArea::AlongTop({0, top - RowHeight + RowGap}, {0, top});
    UiRect& row = RoundedPanel(*_content, fmt::format("Palier_{}", tier), color, area).Rect();
    Caption(row, "N", {{0, 0}, {0, 1}, {6, 0}, {110, 0}}, std::to_string(tier),
            {.size = 56, .color = UiTheme::Mustard});
    BuildCell(UiFactory::Rect(row, "Gratuit", {{0.02f, 0}, {0.5f, 1}, {112, 8}, {-6, -8}}), tier, false);
    BuildCell(UiFactory::Rect(row, "Payant", {{0.5f, 0}, {1, 1}, {6, 8}, {-8, -8}}), tier, true);
    _rows.emplace_back(row.Object());
}

// The same `claimable` value picks the sprite and enables the button, so the two cannot disagree.
// The click keeps its own copies of the tier and the track, as the cell's arguments are gone by
// then.
void PassScreen::BuildCell(UiRect& cell, int tier, bool paid) {
    const PassReward reward = paid ? SeasonRules::PaidReward(tier) : SeasonRules::FreeReward(tier);
    UiText& text = Caption(cell, "Text", {{0, 0.44f}, {1, 1}, {4, 0}, {-4, 0}}, Describe(reward),
                           {32, TextAlign::Left, paid ? UiTheme::Mustard : Colors::White});
    text.style.shrinksTo = 18;  // the last tier gives five things

    const bool claimable = Pass().CanClaim(tier, paid);
    UiButton& button = Button(cell, "Claim",
                              {.sprite = claimable ? Theme().buttonGreen : Theme().buttonGrey,
                               .text = ClaimLabel(tier, paid),
                               .fontSize = 36,
                               .onClick = [this, tier, paid] { Claim(tier, paid); },
                               .area = {{0, 0}, {1, 0.42f}, {4, 2}, {-4, 0}}});
    button.interactive = claimable;
}

// The first tap arms and the second buys. The button is redrawn in both cases, because its label
// depends on the armed state as well as on ownership.
void PassScreen::TapBuy() {
    if (_confirmation.Confirms(PassProduct)) {
        BuyPass();
    } else {
        _message->Say("Touche encore pour confirmer l'achat");
    }
    RefreshBuyButton();
}

// The store answers only yes or no, so the reason for a refusal is read from the pass afterwards.
void PassScreen::BuyPass() {
    if (Session().Store().BuyWithDiamonds(std::string(PassProduct))) {
        _message->Say("Pass Gourmet activé");
    } else {
        _message->Say(Pass().Purchased ? "Déjà actif" : "Pas assez de diamants");
    }
}

// The pass decides first and hands over the reward; the store applies it only then. A refused
// claim therefore grants nothing and leaves the message line as it was.
bool PassScreen::Claim(int tier, bool paid) {
    const std::optional<PassReward> reward = Pass().Claim(tier, paid);
    if (!reward) return false;
    Session().Store().Apply(*reward);
    _message->Say(fmt::format("Récompense du palier {} réclamée", tier));
    return true;
}

// The text as last drawn, which stays empty until the screen is first shown.
const std::string& PassScreen::SeasonText() const {
    return _season->text;
}

bool PassScreen::ConfirmPending() const {
    return _confirmation.IsArmed(PassProduct);
}

}  // namespace pelmora
