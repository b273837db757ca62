/*
 * Puts the bag together and passes control between its parts. Taps on the doll, the tabs, the grid
 * and the sheet come back here as callbacks, which change the filter, the selection or the
 * session's equipment. Refresh then repaints the grid, doll, tabs and counter from that state, and
 * signals from the equipment and the stats lead to it too. The item sheet is not part of that
 * repaint: it is filled when an item is selected and again after an item is equipped or taken out.
 */
#include "game/ui/screens/bag/inventory_screen.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/stats/player_stats.h"
#include "engine/platform/application.h"
#include "game/play/outfit/chef_outfit.h"
#include "game/play/session/game_session.h"
#include "game/ui/screens/bag/chef_preview.h"
#include "game/ui/screens/bag/item_sheet.h"
#include "game/ui/screens/frame/menu_widgets.h"
#include "game/ui/screens/stats_screen.h"
#include "game/ui/screens/upgrades/skill_tree_screen.h"
#include "game/ui/toolkit/ui_anim.h"
#include "game/ui/toolkit/ui_icons.h"
#include "game/ui/toolkit/ui_sprites.h"

namespace pelmora {

namespace {

using UiFactory::Caption;
using UiFactory::Label;
using UiFactory::Theme;

constexpr MenuLayout Layout{
    .name = "InventoryScreen", .cardSize = {1000, 1800}, .title = "SAC", .titleMargins = {240, 210}};

constexpr float PunchAmount = 0.2f;
constexpr float PunchSeconds = 0.25f;

struct TabLayout {
    BagFilter filter;
    std::string_view name;
    UiIcon icon;
};

constexpr TabLayout Tabs[] = {{BagFilter::All, "TabTout", UiIcon::Star},
                              {BagFilter::Weapon, "TabArmes", UiIcon::Blade},
                              {BagFilter::Head, "TabTête", UiIcon::Crown},
                              {BagFilter::Body, "TabCorps", UiIcon::Shield}};

// Tabs are 182 wide and start 190 apart, which leaves gaps of 8. Index 4, the last in use, runs
// from 20 + 760 = 780 to 962 on a card 1000 wide.
UiArea TabArea(std::size_t index) {
    const float shift = 190.0f * static_cast<float>(index);
    return UiArea::At(Anchor::TopLeft, {20 + shift, -760}, {202 + shift, -675});
}

Equipment& Gear() {
    return GameSession::Instance()->Equipment();
}

void BuildStatsButton(UiRect& plank, Handle<StatsScreen> stats) {
    UiRect& button = UiFactory::Button(plank, "Stats",
                                       {.sprite = Theme().buttonYellow,
                                        .onClick = [stats] { stats->ShowOverScreen(); },
                                        .area = UiArea::At(Anchor::TopLeft, {30, -140}, {230, -30})})
                         .Rect();
    MenuWidgets::ThemeIcon(button, Theme().sword, Colors::White, {Anchor::Left, {50, 8}, 58});
    Label(button, "Stats", {.size = 40}).Rect().SetOffsets({70, 14}, {0, 0});
}

}  // namespace

void InventoryScreen::Build(UiRect& root, StatsScreen& stats) {
    GameSession& session = *GameSession::Instance();
    // Filled before the grid is built and not assigned again: the tiles and `_selected` point at
    // its records.
    _items = ItemList(session.AllItems());
    _preview = Object().Add<ChefPreview>();
    _sheet = Object().Add<ItemSheet>();
    _skillTree = Object().Add<SkillTreeScreen>();

    UiRect& plank = BuildFrame(root, Layout);
    BuildStatsButton(plank, stats);
    // Tapping a slot of the doll lists the items of that slot's group, so an extra weapon slot
    // leads to the weapons.
    _preview->Build(_doll.Build(plank, [this](EquipmentSlot slot) { SetFilter(FilterOf(slot)); }));
    BuildTabs(plank);
    _grid.Build(plank, _items, [this](const ItemAsset& item) { Select(item.id); });
    BuildFooter(plank);
    _sheet->Build(plank, {.equip = [this] { EquipSelected(); },
                          .equipExtra = [this](EquipmentSlot slot) { EquipSelectedIn(slot); },
                          .close = [this] { CloseSheet(); }});
    _skillTree->Build(root);
    Redraw();  // paints the tiles' sprites now rather than at the first opening

    Listen(session.Equipment().Changed, &InventoryScreen::Refresh);
    Listen(session.Equipment().SeenChanged, &InventoryScreen::Refresh);
    Listen(session.Stats().Changed, &InventoryScreen::Refresh);
}

void InventoryScreen::BuildTabs(UiRect& plank) {
    for (const TabLayout& layout : Tabs) {
        // The callback keeps a reference to `layout`, which holds because `Tabs` lives as long as
        // the program. `_tabs` grows by one each round, so its size is the index of the next free
        // place.
        UiButton& tab = UiFactory::Button(plank, std::string(layout.name),
                                          {.sprite = Theme().buttonGrey,
                                           .onClick = [this, &layout] { SetFilter(layout.filter); },
                                           .area = TabArea(_tabs.size())});
        UiFactory::Icon(tab.Rect(), UiIcons::Get(layout.icon), Colors::White,
                        {.position = {0, 4}, .size = 66});
        _tabs.push_back({layout.filter, UiFactory::ImageOf(tab)});
    }
    // Takes the place after the filter tabs, but stays out of `_tabs`: it opens another screen, so
    // RefreshTabs must not recolour it.
    UiFactory::Button(plank, "TabEpices",
                      {.sprite = Theme().buttonYellow,
                       .text = "Épices",
                       .fontSize = 34,
                       .onClick = [this] { _skillTree->Show(); },
                       .area = TabArea(_tabs.size())});
}

void InventoryScreen::BuildFooter(UiRect& plank) {
    _counter = Caption(plank, "Counter", UiArea::AlongTop({0, -1690}, {0, -1620}), "",
                       {.size = 36, .color = MenuWidgets::Parchment});
    Caption(plank, "Version", UiArea::At(Anchor::BottomRight, {-300, 18}, {-40, 62}),
            "v" + Application::Product().versionName,
            {30, TextAlign::BottomRight, Colors::White.WithAlpha(0.5f)});
}

void InventoryScreen::OnShow() {
    // Clears the selection before SetFilter repaints, so no tile comes up marked from the last
    // visit.
    Deselect();
    _preview->SetVisible(true);
    SetFilter(Filter::All);
    Run(ScrollToTop());
}

void InventoryScreen::OnHide() {
    Deselect();
    // Also ends any try-on, which Deselect alone does not do.
    _preview->SetVisible(false);
}

// Scrolls now and again one frame later, which undoes whatever moved the content in between.
Routine InventoryScreen::ScrollToTop() {
    _grid.ScrollToTop();
    co_await NextFrame();
    _grid.ScrollToTop();
}

void InventoryScreen::SetFilter(Filter filter) {
    _filter = filter;
    Refresh();
}

void InventoryScreen::Refresh() {
    if (IsOpen()) Redraw();
}

// Works whether or not the bag is open, which is why Build calls it directly and not through
// Refresh.
void InventoryScreen::Redraw() {
    _grid.Refresh(_filter, Gear(), _selected);
    _doll.ShowWorn(Gear(), _items);
    _doll.ShowStats(GameSession::Instance()->Stats());
    RefreshTabs();
    RefreshCounter();
}

void InventoryScreen::RefreshTabs() {
    for (const auto& [filter, image] : _tabs) {
        const bool current = filter == _filter;
        image->sprite = UiSprites::Button(current ? UiFactory::ButtonYellow : UiFactory::ButtonGrey);
        image->color = Colors::White.WithAlpha(current ? 1 : 0.85f);
    }
}

// Counts over the whole catalogue, so the filter does not change the figures.
void InventoryScreen::RefreshCounter() {
    const auto found =
        std::ranges::count_if(_items.All(), [](const ItemAsset& item) { return Gear().Owns(item.id); });
    _counter->text = fmt::format("{} / {} objets trouvés", found, _items.All().size());
}

void InventoryScreen::Select(std::string_view itemId) {
    const ItemAsset* item = _items.Find(itemId);
    // An unknown id leaves the earlier selection and its sheet as they were.
    if (!item) return;
    // Set before MarkSeen, so that a refresh during that call already marks the right tile.
    _selected = item;
    Gear().MarkSeen(item->id);

    ChefOutfit& outfit = *_preview->Outfit();
    // Without this, an item tried on in another slot would stay on beside the new one. When the
    // new item is not owned, the chef goes back to what he really wears.
    outfit.ClearPreview();
    if (Gear().Owns(item->id)) outfit.Preview(item->slot, item->id);

    _sheet->Show(*item, Gear());
    // Moves the selection mark to the new tile.
    Refresh();
}

void InventoryScreen::CloseSheet() {
    Deselect();
    _preview->Outfit()->ClearPreview();
    Refresh();
}

// Does not repaint. CloseSheet and OnShow do so afterwards, and OnHide leaves it to the next
// opening.
void InventoryScreen::Deselect() {
    _selected = nullptr;
    _sheet->Hide();
}

bool InventoryScreen::CanEquipSelected() const {
    // For a weapon, `slot` is the main hand, so one held only in another hand can still be
    // equipped here.
    return _selected && Gear().Owns(_selected->id) && Gear().EquippedIn(_selected->slot) != _selected->id;
}

// Also true for a weapon that is already in an extra slot, since EquipSelectedIn then takes it
// out.
bool InventoryScreen::CanHoldSelectedIn(EquipmentSlot slot) const {
    if (!_selected || _selected->slot != EquipmentSlot::Weapon) return false;
    if (!Gear().SlotOpen(slot) || !Gear().Owns(_selected->id)) return false;

    // The main weapon goes to the off hand only by changing places with another.
    const bool isMain = Gear().EquippedIn(EquipmentSlot::Weapon) == _selected->id;
    // With weapon A in the main hand and the off hand empty, A is refused; with B in the off hand,
    // A is accepted. The extra arms do not have this limit.
    return slot != EquipmentSlot::OffHand || !isMain || Gear().ItemIn(slot);
}

void InventoryScreen::EquipSelected() {
    if (!CanEquipSelected()) return;
    Gear().Equip(_selected->id);
    ShowEquipped();
}

void InventoryScreen::EquipSelectedIn(EquipmentSlot slot) {
    if (!CanHoldSelectedIn(slot)) return;
    Equipment& gear = Gear();
    const bool isOffHand = slot == EquipmentSlot::OffHand;
    // The same button puts the weapon in and takes it out. The off hand has its own calls, while
    // the arms share one pair that takes the slot.
    if (gear.EquippedIn(slot) == _selected->id) {
        isOffHand ? gear.ClearOffHand() : gear.ClearArm(slot);
    } else {
        isOffHand ? gear.EquipOffHand(_selected->id) : gear.EquipArm(slot, _selected->id);
    }
    ShowEquipped();
}

// Needs a selection, which both callers have checked. The sheet is filled again here because
// Refresh leaves it alone, and its captions depend on what is now worn.
void InventoryScreen::ShowEquipped() {
    Run(UiAnim::Punch(_grid.TileOf(*_selected), PunchAmount, PunchSeconds));
    _sheet->Show(*_selected, Gear());
}

}  // namespace pelmora
