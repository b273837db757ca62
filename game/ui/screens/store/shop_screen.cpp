/*
 * Lists the products of one shelf at a time and runs the two-tap purchase. The current shelf, the
 * armed confirmation and the session together determine the rows, which are destroyed and rebuilt
 * whenever one of these changes, rather than edited in place. A tap leads to `Buy`, which refuses,
 * arms or passes the product to `Confirm`, and then redraws. Diamond purchases are answered at
 * once, while real-money ones report later through a callback. `Build` must run first, with a
 * session in place.
 */
#include "game/ui/screens/store/shop_screen.h"

#include <fmt/core.h>

#include "base/number_text.h"
#include "game/play/session/game_session.h"
#include "game/play/session/store_service.h"
#include "game/ui/screens/frame/menu_widgets.h"
#include "game/ui/screens/frame/message_line.h"
#include "game/ui/toolkit/ui_factory.h"
#include "game/ui/toolkit/ui_icons.h"

namespace pelmora {
namespace {

using namespace UiFactory;

constexpr MenuLayout Layout{.name = "ShopScreen",
                            .cardSize = {1000, 1800},
                            .title = "BOUTIQUE",
                            .titleSize = 76,
                            .titleMargins = {240, 210}};

/// The pass is sold on its own screen.
constexpr std::pair<StoreShelf, std::string_view> Tabs[] = {
    {StoreShelf::Diamonds, "DIAMANTS"},
    {StoreShelf::Stats, "STATS"},
    {StoreShelf::TimeSavers, "TEMPS"},
    {StoreShelf::Cosmetics, "SKINS"},
};

// Shared by the list's area and the row height, so the rows always fill no more than the list.
// There is no scrolling here: a fuller shelf gets lower rows.
constexpr float ListHeight = 1320;
constexpr float MaxRowHeight = 168;
constexpr float RowGap = 8;
// Places kept for the base outfit and the season skin. Both count even when the skin is not owned,
// so gaining it does not resize the other rows.
constexpr std::size_t WardrobeRows = 2;
constexpr UiArea RowButton = UiArea::At(Anchor::Right, {-300, -62}, {-22, 62});
constexpr int WordSize = 38;
constexpr int PriceSize = 46;
constexpr Color DiamondBlue{0.45f, 0.9f, 1};
constexpr int MinutesPerDay = 24 * 60;

// Requires a session; `StatGain` is the one method that checks for the instance first.
GameSession& Session() {
    return *GameSession::Instance();
}

// A real-money product always passes, since the diamond balance has no bearing on it.
bool IsAffordable(const StoreProduct& product) {
    return product.IsRealMoney() || Session().Wallet().Diamonds() >= product.PriceDiamonds;
}

// Cents are divided as a double, so 499 becomes 4.99 and not 4.
std::string PriceOf(const StoreProduct& product) {
    if (!product.IsRealMoney()) return FrenchGroupedText(product.PriceDiamonds);
    return FrenchText(static_cast<double>(product.PriceEuros.cents) / 100, 2, 2) + " €";
}

// The first match wins, so a grant holding several things is described by the earliest one in this
// order.
std::string Describe(const StoreGrant& grant) {
    if (grant.Diamonds > 0) return "À dépenser dans la boutique";
    if (grant.Stats) {
        return fmt::format("Gain permanent réel : {} (selon ta zone)",
                           ShopScreen::StatGain(*grant.Stats, grant.ScaleWithZone));
    }
    if (!grant.ItemCopies.empty()) return "Copies pour faire évoluer l'équipement";
    if (grant.Booster) {
        // Two fixed texts, split at 1440 minutes: a 60-minute booster gets the first and a
        // 1440-minute one the second.
        return grant.BoosterMinutes < MinutesPerDay ? "Épices doublées pendant 1 h"
                                                    : "Épices doublées pendant 24 h";
    }
    if (grant.RefillSpawners) return "Les monstres de l'île reviennent";
    if (grant.ResetChests) return "Les coffres cachés de l'île se rouvrent";
    if (grant.Skin) return "Nouvelle apparence du chef";
    if (grant.Pass) return "Récompenses premium et assistant d'élite (élites et boss)";
    return "";
}

// Called once the store has refused, to put a reason on it. The price is checked first, then the
// products that need something to act on; what remains is reported as already owned.
std::string RefusalOf(const StoreProduct& product) {
    if (!IsAffordable(product)) return "Pas assez de diamants";
    if (product.Grant.RefillSpawners) return "Rien à recharger sur cette île";
    if (product.Grant.ResetChests) return "Aucun coffre ouvert sur cette île";
    return "Déjà possédé";
}

// For diamond packs only. A purchase the player cancelled is told apart from one that failed.
std::string OutcomeOf(const PurchaseResult& result, std::int64_t diamonds) {
    if (result.Succeeded()) return fmt::format("+{} diamants", diamonds);
    return result.Status == PurchaseStatus::Cancelled ? "Achat annulé" : "Achat impossible";
}

}  // namespace

void ShopScreen::Build(UiRect& root) {
    UiRect& plank = BuildFrame(root, Layout);
    _balance = Caption(plank, "Balance", UiArea::AlongTop({40, -250}, {-40, -165}), "",
                       {.size = 58, .color = UiTheme::Mustard});
    _testBanner = Caption(plank, "TestBanner", UiArea::AlongTop({40, -320}, {-40, -255}),
                          "MODE TEST : les achats de diamants sont validés sans payer",
                          {.size = 32, .color = UiTheme::Tomato})
                      .Object()
                      .Parent();
    BuildTabs(plank);
    // Runs from 440 to 1760 below the top of the plank, just under the tabs, which end at 420.
    _list = UiFactory::Rect(plank, "List", UiArea::AlongTop({30, -440 - ListHeight}, {-30, -440}));
    _message = MessageLine::Create(plank);

    // A new balance also changes which prices can be paid, so this handler redraws the rows too.
    // Entitlements and the pass decide between price, wear and owned buttons.
    Listen(Session().Wallet().Changed, &ShopScreen::RefreshBalance);
    Listen(Session().Entitlements().Changed, &ShopScreen::RefreshRowsIfOpen);
    Listen(Session().Pass().Changed, &ShopScreen::RefreshRowsIfOpen);
}

void ShopScreen::BuildTabs(UiRect& plank) {
    for (const auto& [shelf, label] : Tabs) {
        // The number of tabs made so far gives the position: the fourth starts at 20 + 240 × 3 =
        // 740 and, 232 wide, ends at 972. The step of 240 leaves 8 between tabs.
        const float left = 20 + 240 * static_cast<float>(_tabs.size());
        const UiButton& tab = Button(plank, fmt::format("Tab{}", label),
                                     {.sprite = Theme().buttonGrey,
                                      .text = std::string(label),
                                      .fontSize = 36,
                                      .onClick = [this, shelf = shelf] { SelectShelf(shelf); },
                                      .area = UiArea::At(Anchor::TopLeft, {left, -420}, {left + 232, -330})});
        // The image is kept so that `SelectShelf` can change the tab's colour later.
        _tabs.push_back({shelf, ImageOf(tab)});
    }
}

// The provider is asked again at each opening, so the test banner matches the one in use.
void ShopScreen::OnShow() {
    _message->Clear();
    _testBanner->SetActive(Session().Store().Provider().IsTest());
    SelectShelf(_shelf);
    RefreshBalance();
}

// An armed button reads "Confirmer ?", so the rows must be redrawn when the delay runs out, or the
// label would outlive the confirmation.
void ShopScreen::Update() {
    if (_confirmation.DisarmIfLapsed()) RefreshRows();
}

// Disarming comes first, so a purchase armed on one shelf cannot be completed after a visit to
// another. The shelf is stored before the redraw, which reads it.
void ShopScreen::SelectShelf(StoreShelf shelf) {
    _confirmation.Disarm();
    _shelf = shelf;
    for (const Tab& tab : _tabs) {
        tab.image->sprite = Skinned(tab.shelf == shelf ? Theme().buttonYellow : Theme().buttonGrey);
    }
    RefreshRows();
}

void ShopScreen::RefreshBalance() {
    _balance->text = "Diamants : " + FrenchGroupedText(Session().Wallet().Diamonds());
    RefreshRows();
}

// Nothing is lost while closed, since `OnShow` rebuilds the rows through `SelectShelf`.
void ShopScreen::RefreshRowsIfOpen() {
    if (IsOpen()) RefreshRows();
}

void ShopScreen::RefreshRows() {
    // `_rows` has to be empty before the first `AddRow`, which uses its size as the position of
    // the next row.
    for (const Handle<SceneObject>& row : std::exchange(_rows, {})) row->Destroy();

    const std::vector<const StoreProduct*> products = StoreCatalog::OnShelf(_shelf);
    const bool hasWardrobe = _shelf == StoreShelf::Cosmetics;
    // At least one place, so an empty shelf does not divide by zero.
    const std::size_t places = std::max<std::size_t>(1, products.size() + (hasWardrobe ? WardrobeRows : 0));
    // Up to 7 places keep the full 168, as 1320 / 7 - 8 is about 180. With 10 places the height
    // falls to 1320 / 10 - 8 = 124.
    _rowHeight = std::min(MaxRowHeight, ListHeight / static_cast<float>(places) - RowGap);

    if (hasWardrobe) AddWardrobeRows();
    for (const StoreProduct* product : products) AddProductRow(*product);
}

// Needs `_rowHeight` to be set already. At 168, the third row has two before it, so it starts at
// -352 and ends at -520. The right margin of 330 on both texts leaves room for the button, which
// reaches 300 in from the edge.
UiRect& ShopScreen::AddRow(std::string_view id, std::string_view name, std::string_view description) {
    const float top = -static_cast<float>(_rows.size()) * (_rowHeight + RowGap);
    const UiArea area = UiArea::AlongTop({0, top - _rowHeight}, {0, top});
    UiRect& row = RoundedPanel(*_list, fmt::format("Row_{}", id), UiTheme::Leather, area).Rect();
    UiText& upper = Caption(row, "Name", {{0, 0.45f}, {1, 1}, {28, 0}, {-330, -10}}, "",
                            {.alignment = TextAlign::BottomLeft});
    UiText& lower = Caption(row, "Desc", {{0, 0}, {1, 0.45f}, {28, 8}, {-330, 0}}, "",
                            {.alignment = TextAlign::TopLeft, .color = MenuWidgets::Parchment});
    SetOneLine(upper, name, 44, 30);
    SetOneLine(lower, description, 30, 20);
    _rows.emplace_back(row.Object());
    return row;
}

// The base outfit comes first and is always offered; the season skin follows only once it is
// owned.
void ShopScreen::AddWardrobeRows() {
    AddWearButton(AddRow("base", "Tenue de base", "Le chef tel que tu l'as rencontré"), "Equip", "");

    const std::string skin(SkinCatalog::SeasonSkin);
    if (!Session().Entitlements().OwnsSkin(skin)) return;
    AddWearButton(AddRow(skin, SkinCatalog::NameOf(skin), "Skin exclusif de la saison"), "Equip", skin);
}

// An owned skin can be worn from its own product row, and a purchased pass shows an inert button.
// Anything else keeps its price, even when the store would refuse it.
void ShopScreen::AddProductRow(const StoreProduct& product) {
    const StoreGrant& grant = product.Grant;
    UiRect& row = AddRow(product.Id, product.Name, Describe(grant));
    if (grant.Skin && Session().Entitlements().OwnsSkin(*grant.Skin)) {
        AddWearButton(row, "Buy", *grant.Skin);
    } else if (grant.Pass && Session().Pass().Purchased) {
        Button(row, "Buy", {Theme().buttonGrey, "Possédé", WordSize, {}, RowButton}).interactive = false;
    } else {
        AddPriceButton(row, product);
    }
}

void ShopScreen::AddWearButton(UiRect& row, std::string name, std::string skin) {
    // Worked out before the button is made, because `skin` is moved into the click handler there.
    const bool worn = Session().Entitlements().EquippedSkin().value_or("") == skin;
    UiButton& button = Button(row, std::move(name),
                              {.sprite = worn ? Theme().buttonGrey : Theme().buttonGreen,
                               .text = worn ? "Équipé" : "Équiper",
                               .fontSize = WordSize,
                               .onClick = [this, skin = std::move(skin)] { Wear(skin); },
                               .area = RowButton});
    button.interactive = !worn;
}

// Red for armed overrides the colour of the price, and grey for too few diamonds overrides both.
// The diamond icon is left out for prices in euros and while the button asks for confirmation.
void ShopScreen::AddPriceButton(UiRect& row, const StoreProduct& product) {
    const bool armed = _confirmation.IsArmed(product.Id);
    const Ref<Sprite>& priceKey = product.IsRealMoney() ? Theme().buttonGreen : Theme().buttonYellow;
    const Ref<Sprite>& key = armed ? Theme().buttonRed : priceKey;

    // Grey, it still takes the tap, which explains the refusal.
    UiButton& button = Button(row, "Buy",
                              {.sprite = IsAffordable(product) ? key : Theme().buttonGrey,
                               .text = armed ? "Confirmer ?" : PriceOf(product),
                               .fontSize = armed ? WordSize : PriceSize,
                               .onClick = [this, id = product.Id] { Buy(id); },
                               .area = RowButton});
    if (armed || product.IsRealMoney()) return;
    Icon(button.Rect(), UiIcons::Get(UiIcon::Diamond), DiamondBlue, {Anchor::Left, {40, 6}, 54});
}

// An unknown id does nothing.
void ShopScreen::Buy(std::string_view productId) {
    const StoreProduct* product = StoreCatalog::Find(productId);
    if (!product) return;

    // Taken from the catalogue and not from the argument, which may belong to the tapped button,
    // whose row is destroyed by the redraw below.
    const std::string& id = product->Id;
    // Refuses before arming, so the player is not asked to confirm a purchase that cannot be made.
    // Once armed, the product goes on to `Confirm`, which reports the store's own answer.
    if (!_confirmation.IsArmed(id) && !product->IsRealMoney() && !Session().Store().CanBuy(id)) {
        _message->Say(RefusalOf(*product));
        return;
    }
    if (_confirmation.Confirms(id)) Confirm(*product);
    RefreshRows();
}

void ShopScreen::Confirm(const StoreProduct& product) {
    StoreService& store = Session().Store();
    if (!product.IsRealMoney()) {
        _message->Say(store.BuyWithDiamonds(product.Id) ? "Acheté : " + product.Name : "Achat impossible");
        return;
    }
    // A provider may answer long after the interface has gone.
    store.BuyDiamonds(product.Id,
                      [message = _message, count = product.Grant.Diamonds](const PurchaseResult& result) {
                          // The handle and the count are captured by value and `this` is not, so
                          // the answer needs neither the screen nor the product. If the message
                          // line is gone, the outcome is not shown.
                          if (message) message->Say(OutcomeOf(result, count));
                      });
}

// Speaks only if the outfit was accepted. The rows are not redrawn here; they follow the
// entitlements' change event.
void ShopScreen::Wear(const std::string& skin) {
    if (Session().Entitlements().Equip(skin))
        _message->Say(fmt::format("Tenue : {}", SkinCatalog::NameOf(skin)));
}

// Also used by the pass screen, hence static. Without a session there is no zone to scale by, so
// the raw figures are shown. Stats at zero or below are left out, and the comma goes before each
// one but the first.
std::string ShopScreen::StatGain(const StatBlock& stats, bool scale) {
    const StatBlock gains = GameSession::Instance() ? Session().Store().Scaled(stats, scale) : stats;
    std::string text;
    for (StatType stat : AllStats) {
        if (gains[stat] <= 0) continue;
        text += fmt::format("{}+{} {}", text.empty() ? "" : ", ", Number(gains[stat]), StatName(stat));
    }
    return text;
}

// The confirmation is only asked about a given id, so the catalogue is searched for the one that
// is armed.
std::optional<std::string> ShopScreen::PendingProduct() const {
    for (const StoreProduct& product : StoreCatalog::Products()) {
        if (_confirmation.IsArmed(product.Id)) return product.Id;
    }
    return std::nullopt;
}

const std::string& ShopScreen::BalanceText() const {
    return _balance->text;
}

}  // namespace pelmora
