/*
 * Shows one item at the bottom of the bag: its tile, name, rarity, copies, details and the buttons
 * that equip it. Build creates all parts once and leaves the panel hidden, and each Show refills
 * them from the item and the equipment. The texts come first, because the panel's height is then
 * fitted to the detail text. The buttons only call the actions that Build was given, so the owner
 * must call Show again after a change.
 */
#include "game/ui/screens/bag/item_sheet.h"

#include "base/text.h"
#include "core/items/equipment.h"
#include "core/items/evolution_rules.h"
#include "engine/render/sprite.h"
#include "game/play/data/item_asset.h"
#include "game/ui/item_tile.h"
#include "game/ui/screens/bag/item_texts.h"
#include "game/ui/screens/frame/menu_widgets.h"

namespace pelmora {

namespace {

using namespace MenuWidgets;
using UiFactory::Caption;
using UiFactory::Label;
using UiFactory::Theme;

constexpr Color FillColor{0.45f, 0.9f, 0.3f};
// The resting size, 550 high. MakeRoomForDetail starts from it each time.
constexpr UiArea SheetArea = UiArea::AlongBottom({10, 10}, {-10, 560});

// Also the order in which these buttons follow the main one along the row.
constexpr std::pair<EquipmentSlot, std::string_view> ExtraSlots[] = {
    {EquipmentSlot::OffHand, "ARME 2"}, {EquipmentSlot::Arm3, "BRAS 3"}, {EquipmentSlot::Arm4, "BRAS 4"}};

/// A label that shrinks to fit its rectangle.
UiText& Heading(UiRect& sheet, std::string name, const UiArea& area, int size) {
    UiText& label = Caption(sheet, std::move(name), area, "", {size, TextAlign::Left, UiTheme::Cream});
    label.style.truncates = true;
    label.style.shrinksTo = 24;
    return label;
}

/// A rounded panel whose ends are half circles, however thin it is.
UiRect& Pill(UiRect& parent, std::string name, Color color, const UiArea& area) {
    UiImage& pill = UiFactory::RoundedPanel(parent, std::move(name), color, area);
    // Scales the border so that the full height of the texture fits the height of the pill. A
    // texture 44 pixels high on the 22 units of the copy bar gives 2 pixels per unit.
    pill.borderPixelsPerUnit = static_cast<float>(pill.sprite->texture->Size().y) / pill.Rect().Size().y;
    return pill.Rect();
}

/// Shares the bottom of the sheet between the buttons, in equal columns.
void LayOutInColumns(const std::vector<UiButton*>& buttons) {
    constexpr float Margin = 25;
    constexpr float Gap = 8;
    const auto count = static_cast<float>(buttons.size());
    float column = 0;
    for (UiButton* button : buttons) {
        // Two buttons: the first covers 0 to 0.5 with insets 25 and 4, the second 0.5 to 1 with 4
        // and 25, so 8 units lie between them. A single button is both front and back and gets 25
        // on each side.
        const float left = button == buttons.front() ? Margin : Gap / 2;
        const float right = button == buttons.back() ? Margin : Gap / 2;
        button->Rect().SetAnchors({column / count, 0}, {(column + 1) / count, 0});
        button->Rect().SetOffsets({left, 25}, {-right, 145});
        ++column;
    }
}

// Not being owned outranks the rest. The main hand is numbered only when buttons for other hands
// stand beside it.
std::string EquipCaption(bool owned, bool worn, bool hasOtherHands) {
    if (!owned) return "PAS ENCORE TROUVÉ";
    if (worn) return "PORTÉ";
    return hasOtherHands ? "ARME 1" : "ÉQUIPER";
}

}  // namespace

void ItemSheet::Build(UiRect& parent, const Actions& actions) {
    UiImage& panel = UiFactory::RoundedPanel(parent, "ItemSheet", UiTheme::Leather, SheetArea);
    UiRect& sheet = panel.Rect();
    _panel = sheet.Object();

    // A tap that reached the bag's card would close the sheet.
    panel.takesTaps = true;
    sheet.Add<UiButton>();

    BuildHeading(sheet);
    BuildCopies(sheet);
    BuildDetail(sheet);
    BuildButtons(sheet, actions);
    Hide();
}

void ItemSheet::BuildHeading(UiRect& sheet) {
    // Only a picture here, hence the empty tap action.
    _tile = ItemTile::Create(sheet, "Tile", Anchor::TopLeft, {125, -120}, 190, [] {});
    _name = Heading(sheet, "Name", UiArea::AlongTop({245, -100}, {-150, -25}), 58);
    _rarity = Heading(sheet, "Rarity", UiArea::AlongTop({245, -160}, {-150, -100}), 40);
}

void ItemSheet::BuildCopies(UiRect& sheet) {
    _next = Caption(sheet, "Next", UiArea::AlongTop({245, -205}, {-30, -160}), "",
                    {30, TextAlign::Left, Parchment});

    UiRect& bar = Pill(sheet, "CopyBar", UiTheme::WoodDark, UiArea::AlongTop({245, -232}, {-30, -210}));
    _bar = bar.Object();
    // The 3 units of inset stay when ShowCopyBar moves the right anchor, so the fill keeps its
    // margin inside the bar.
    _barFill = Pill(bar, "Fill", FillColor, UiArea::Inset(3));
}

void ItemSheet::BuildDetail(UiRect& sheet) {
    // Stretches with the sheet: its bottom stays 20 above the buttons, which end at 145, and its
    // top 8 below the copy bar, which ends at 232.
    const UiArea area{.offsetMin = {25, 165}, .offsetMax = {-25, -240}};
    UiRect& block = UiFactory::RoundedPanel(sheet, "Compare", UiTheme::WoodDark, area).Rect();
    _compare = Label(block, "", {40, TextAlign::Left, UiTheme::Cream});
    _compare->Rect().SetOffsets({25, 10}, {-25, -10});
    _compare->style.rich = true;
    _compare->style.shrinksTo = 22;
}

void ItemSheet::BuildButtons(UiRect& sheet, const Actions& actions) {
    UiButton& close = UiFactory::Button(sheet, "SheetClose",
                                        {.sprite = Theme().buttonRed,
                                         .onClick = actions.close,
                                         .area = UiArea::At(Anchor::TopRight, {-135, -125}, {-25, -25})});
    ThemeIcon(close.Rect(), Theme().close, Colors::White, {.position = {0, 6}, .size = 52});

    // Made without an area, as are the extra buttons: ShowButtons places those in use each time,
    // and sets their captions.
    _equip = UiFactory::Button(
        sheet, "Equip",
        {.sprite = Theme().buttonGreen, .text = "ÉQUIPER", .fontSize = 52, .onClick = actions.equip});
    for (const auto& [slot, caption] : ExtraSlots) {
        // The name is made from the slot, so each extra button has its own. The slot is bound into
        // the callback, which lets one action serve them all.
        UiButton& button = UiFactory::Button(sheet, std::string("Equip").append(NameOf(slot)),
                                             {.sprite = Theme().buttonYellow,
                                              .text = std::string(caption),
                                              .fontSize = 40,
                                              .onClick = std::bind_front(actions.equipExtra, slot)});
        _extraButtons.push_back({slot, caption, button});
    }
}

void ItemSheet::Show(const ItemAsset& item, const Equipment& equipment) {
    _panel->SetActive(true);
    const int copies = equipment.LevelOf(item.id);
    const bool marked =
        equipment.EquippedIn(item.slot) == item.id || equipment.EquippedIn(EquipmentSlot::OffHand) == item.id;
    // The last argument is the "new" mark, which the grid's tiles can carry and this one does not.
    _tile->Show(&item, copies, marked, false);

    if (copies > 0) {
        DescribeOwned(item, equipment);
    } else {
        DescribeUnfound(item);
    }
    _rarity->color = UiTheme::RarityColor(item.rarity);
    // Has to follow the texts, since it measures the detail that was just written.
    MakeRoomForDetail();
    ShowCopyBar(item.rarity, copies);
    ShowButtons(item, equipment);
}

// Hides the name but gives the rarity, the source and the speciality, so the player knows where to
// look.
void ItemSheet::DescribeUnfound(const ItemAsset& item) {
    _name->text = "???";
    _rarity->text = ToUpper(UiTheme::RarityName(item.rarity));
    _next->text = "Lâché par : " + item.source;
    _compare->text = "Spécialité : " + item.specialty;
}

void ItemSheet::DescribeOwned(const ItemAsset& item, const Equipment& equipment) {
    const ItemDefinition definition = item.ToCore();
    const int copies = equipment.LevelOf(item.id);
    _name->text = item.displayName;
    _rarity->text = ItemTexts::RarityLine(definition, copies);
    _next->text = ItemTexts::CopiesLine(definition, copies);
    _compare->text = ItemTexts::Detail(definition, equipment);
}

// At its smallest the text still takes more than the block when three stats and an ability are compared.
void ItemSheet::MakeRoomForDetail() {
    UiRect& sheet = *_panel->Get<UiRect>();
    // Back to the resting size before measuring, or the growth for an earlier item would remain.
    // The text then has 550 - 165 - 240 - 20 = 125 units. If it needs 160.4, the 35.4 missing are
    // rounded up to 36 and the top edge moves from 560 to 596; the block stretches with it.
    sheet.SetOffsets(SheetArea.offsetMin, SheetArea.offsetMax);
    const float missing = std::ceil(_compare->Layout().Size().y - _compare->Rect().Size().y);
    if (missing > 0) sheet.SetOffsets(SheetArea.offsetMin, SheetArea.offsetMax + Vec2(0, missing));
}

void ItemSheet::ShowCopyBar(Rarity rarity, int copies) {
    const auto [gathered, needed] = EvolutionRules::Progress(rarity, copies);
    // A `needed` of 0 hides the bar and skips the division below. With 1 gathered of 4 needed, the
    // fill ends at a quarter of the bar.
    _bar->SetActive(copies > 0 && needed > 0);
    if (needed > 0)
        _barFill->anchorMax.x = Clamp01(static_cast<float>(gathered) / static_cast<float>(needed));
}

void ItemSheet::ShowButtons(const ItemAsset& item, const Equipment& equipment) {
    const bool owned = equipment.Owns(item.id);
    const bool worn = equipment.EquippedIn(item.slot) == item.id;

    // The main button is always in the row. The others join only for an owned weapon whose slot is
    // open, so a row longer than one means that there are other hands to choose from.
    std::vector<UiButton*> row{_equip.Get()};
    for (const auto& [slot, caption, button] : _extraButtons) {
        const bool listed = owned && item.slot == EquipmentSlot::Weapon && equipment.SlotOpen(slot);
        button->Object().SetActive(listed);
        if (!listed) continue;
        row.push_back(button.Get());

        // The same rule as in InventoryScreen::CanHoldSelectedIn: the button is dimmed where a tap
        // would do nothing. With something in the off hand the two can change places, and it stays
        // available.
        const bool wouldEmptyMainHand = slot == EquipmentSlot::OffHand && worn && !equipment.ItemIn(slot);
        // Offers to take the weapon out when it is in this slot already, which matches what
        // EquipSelectedIn then does.
        Present(*button, {.text = std::string(equipment.EquippedIn(slot) == item.id ? "RETIRER" : caption),
                          .available = !wouldEmptyMainHand,
                          .sprite = Theme().buttonYellow,
                          .otherwise = UnavailableLook::Dimmed});
    }
    // Waits for the loop, as its caption depends on the finished row.
    Present(*_equip, {.text = EquipCaption(owned, worn, row.size() > 1),
                      .available = owned && !worn,
                      .sprite = Theme().buttonGreen,
                      .otherwise = UnavailableLook::Dimmed});
    // Hidden buttons are not in the row, so they leave no empty column.
    LayOutInColumns(row);
}

void ItemSheet::Hide() {
    _panel->SetActive(false);
}

bool ItemSheet::IsOpen() const {
    // May be asked before Build, when there is no panel yet.
    return _panel && _panel->IsActiveSelf();
}

const std::string& ItemSheet::RarityLine() const {
    return _rarity->text;
}

const std::string& ItemSheet::CopiesLine() const {
    return _next->text;
}

const std::string& ItemSheet::DetailText() const {
    return _compare->text;
}

bool ItemSheet::CopyBarVisible() const {
    return _bar && _bar->IsActiveSelf();
}

}  // namespace pelmora
