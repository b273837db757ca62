#pragma once

#include <set>
#include <string>

#include "core/zones/zone_id.h"
#include "engine/canvas/ui_rect.h"
#include "engine/maths/color.h"

namespace pelmora {

class BannerQueue;
class ItemReveal;
class MenuScreen;
class UiText;

/// What lies over the game during play: the bars, the buttons and their counters, the thumb stick, the
/// banners and the item reveal. It goes on the canvas object, needs the session, and never pauses the game.
class Hud final : public Component {
public:
    /// An assistant that killed fewer monsters than this comes back unannounced.
    static constexpr int AnnouncedKills = 10;

    void Build(UiRect& root, Handle<MenuScreen> bag);
    void AddStoreButton(UiRect& root, Handle<MenuScreen> shop);

    /// Lifts the banners and the item reveal over the buttons added since `Build`, which would cover them.
    void BringAnnouncementsToFront();

    /// While on, the bag button wears a "!" and wiggles.
    void SetBagAlert(bool on);

    /// Announces where the chef is.
    void ShowZoneBanner();
    void ShowZoneBanner(ZoneId zone);
    void ShowBanner(std::string title, std::string subtitle, Color color);

    bool BagAlertShown() const { return _bagBadge->IsActiveSelf(); }
    bool UpgradeBadgeShown() const { return _upgradeBadge->IsActiveSelf(); }
    const std::string& SpicesShown() const;
    const std::string& LastBannerTitle() const;

private:
    void Update() override;

    void BuildBagButton(UiRect& root, Handle<MenuScreen> bag);
    void BuildSpices(UiRect& root);
    void BuildItemReveal(UiRect& root);
    void WatchProgress();

    void WiggleBag();
    void UpdateBooster();
    void RefreshSpices();
    void RefreshDiamonds();

    void OnZonesChanged();
    Routine AnnounceSecondWeapon();
    void OnAssistantReturned(ZoneId zone, int kills, std::int64_t spices);

    Handle<UiRect> _bag;
    Handle<SceneObject> _bagBadge;
    Handle<SceneObject> _upgradeBadge;
    Handle<UiText> _spices;
    Handle<UiText> _booster;
    Handle<UiText> _diamonds;
    Handle<BannerQueue> _banners;
    Handle<ItemReveal> _reveal;
    std::int64_t _spicesShown = -1;
    std::int64_t _boosterMinutesShown = -1;

    // What was open at the start or has been announced since.
    std::set<ZoneId> _known;
    bool _secondWeapon = false;
};

}  // namespace pelmora
