/*
 * Ties the live rules of a play session to its save record and its timers. OnCreate builds the
 * item list, then the State, then the store, and only then connects the signals that save or that
 * link one rule to another. Update drives the timed work: the assistant's pay, delayed saves and
 * autosaves. Save has the State export the rules into the record before writing it, whereas
 * respawns, chests, purchases and the title flag are kept directly in that record.
 */
#include "game/play/session/game_session.h"

#include <limits>

#include "base/files.h"
#include "base/numeric.h"
#include "core/balance/balance_curve.h"
#include "core/zones/world_layout.h"
#include "engine/platform/application.h"
#include "engine/runtime/log.h"
#include "engine/runtime/per_run.h"
#include "engine/runtime/time.h"
#include "game/play/chef/player_vitals.h"
#include "game/play/data/piece_factory.h"
#include "game/play/frame_probe.h"
#include "game/play/session/session_state.h"
#include "game/play/session/store_service.h"
#include "game/world/launch/world_mode.h"

namespace pelmora {

namespace {

constexpr float SaveSoonSeconds = 2;
// Seconds from one throw of the assistant to the next; AssistantKillSeconds divides by it to get
// damage per second.
constexpr float AssistantThrowSeconds = 0.9f;

struct SessionStatics {
    Handle<GameSession> instance;
    std::optional<std::string> savePathOverride;
};

// Empty both without a chef and when the chef stands outside every zone.
std::optional<ZoneId> ChefZone() {
    const Handle<PlayerVitals> chef = PlayerVitals::Instance();
    return chef ? WorldLayout::ZoneAt(chef->Position().x, chef->Position().z) : std::nullopt;
}

// For writing only: it creates a missing list, so a mere read through it would turn "absent" into
// "empty" in the save.
std::vector<std::string>& ListIn(std::optional<std::vector<std::string>>& field) {
    return field ? *field : field.emplace();
}

}  // namespace

Handle<GameSession> GameSession::Instance() {
    return PerRun<SessionStatics>().instance;
}

std::optional<std::string>& GameSession::SavePathOverride() {
    return PerRun<SessionStatics>().savePathOverride;
}

std::string GameSession::SavePath() {
    return SavePathOverride().value_or(JoinPath(Application::Folders().data, "save.json"));
}

// Defined here, where State and StoreService are complete types, because the unique_ptr members
// need that to destroy them.
GameSession::GameSession() = default;
GameSession::~GameSession() = default;

// The pointer leads into `_allItems`, which is filled once in OnCreate. Null for an unknown id.
const ItemAsset* GameSession::FindItem(std::string_view id) const {
    const auto found = std::ranges::find(_allItems, id, &ItemAsset::id);
    return found == _allItems.end() ? nullptr : &*found;
}

// Like the accessors below, needs the State that OnCreate makes; a duplicate session has none.
PlayerStats& GameSession::Stats() const {
    return _state->stats;
}

Equipment& GameSession::Equipment() const {
    return _state->equipment;
}

ProgressionService& GameSession::Progression() const {
    return _state->progression;
}

Upgrades& GameSession::Upgrades() const {
    return _state->upgrades;
}

DailyCharges& GameSession::Charges() const {
    return _state->charges;
}

ZoneProgress& GameSession::Zones() const {
    return _state->zones;
}

Wallet& GameSession::Wallet() const {
    return _state->wallet;
}

Entitlements& GameSession::Entitlements() const {
    return _state->entitlements;
}

SeasonPass& GameSession::Pass() const {
    return _state->pass;
}

AssistantPost& GameSession::Post() const {
    return _state->post;
}

void GameSession::OnCreate() {
    // Stays off until the rules exist. A duplicate returns on the next line and so remains
    // disabled, without a state that Update could use.
    SetEnabled(false);
    if (WorldMode::IsDuplicate(*this)) return;

    // The State's constructor reads AllItems(), so the list must be complete, variants included,
    // before the State is made.
    _allItems = items;
    for (ItemAsset& variant : PieceFactory::Build(items)) _allItems.push_back(std::move(variant));
    _state = std::make_unique<State>(*this);
    _store = std::make_unique<StoreService>(*this, PurchaseConfig::Create());
    PerRun<SessionStatics>().instance = this;
    SetEnabled(true);

    SaveOnChanges();
    LinkRules();
    _nextAutoSave = Time::Unscaled() + AutoSaveSeconds;
    // Last, because a season that ended while the game was closed pays out and saves here.
    Pass().Refresh(Time::UtcNow());
}

void GameSession::SaveOnChanges() {
    Listen(Zones().Changed, &GameSession::Save);
    Listen(Wallet().Changed, &GameSession::Save);
    Listen(Entitlements().Changed, &GameSession::Save);
    Listen(Post().Changed, &GameSession::SaveSoon);
    Listen(Application::Quitting(), &GameSession::Save);
    Listen(Application::PauseChanged(), [this](bool paused) {
        if (paused) Save();
    });
}

void GameSession::LinkRules() {
    // Worked out afresh at each call, so a booster that starts or runs out counts at once. A
    // booster of 2 with an appetite of 0.25 gives 2 * 1.25 = 2.5.
    Upgrades().ExternalSpiceMultiplier = [this] {
        const double appetite = Equipment().Abilities(Upgrades().ExtraArms()).SpiceBonus();
        return Entitlements().SpiceMultiplier(Time::UtcNow()) * (1 + appetite);
    };
    Listen(Pass().SeasonEnded, [this](const std::vector<PassReward>& leftovers) {
        for (const PassReward& reward : leftovers) Store().Apply(reward);
        // Needed even when there are no leftovers, so that the new season itself reaches the file.
        Save();
    });
    const auto unlockSecondWeapon = [this] {
        Equipment().SetSecondWeaponUnlocked(Zones().IsBossDefeated(ZoneId::Potager));
    };
    // Called once by hand for the bosses already defeated in the save; the signal covers only
    // later changes.
    unlockSecondWeapon();
    Listen(Zones().Changed, unlockSecondWeapon);
}

void GameSession::OnDestroy() {
    // A duplicate being destroyed must not unregister the session that is running.
    if (Instance() == this) PerRun<SessionStatics>().instance = {};
}

void GameSession::Update() {
    const float now = Time::Unscaled();
    if (now >= _nextAssistantCollect) CollectAssistant();
    TrackChefOnPost();
    if (_saveSoonAt && now >= *_saveSoonAt) Save();
    if (now >= _nextAutoSave) {
        _nextAutoSave = now + AutoSaveSeconds;
        Save();
    }
}

// The time up to the change is settled first, under the state that held during it.
void GameSession::TrackChefOnPost() {
    // The test for a post comes first: with no post and the chef in no zone, two empty values
    // would compare equal and count as being on post.
    const bool onPost = Post().Zone && ChefZone() == Post().Zone;
    if (onPost == _chefOnPost) return;
    // Must precede the change of `_chefOnPost`, which AssistantKillSeconds reads. If the chef
    // arrives 20 seconds after the last collection, those 20 seconds are still paid at the
    // assistant's pace.
    CollectAssistant();
    _chefOnPost = onPost;
}

void GameSession::CollectAssistant() {
    // Set before the early returns, so that a missing post or an empty collection waits its 60
    // seconds too instead of being tried every frame.
    _nextAssistantCollect = Time::Unscaled() + AssistantCollectSeconds;
    if (!Post().Zone) return;
    const ZoneId zone = *Post().Zone;
    const int tier = BalanceCurve::Tier(zone);
    const int kills = Post().Accrue(Time::UtcNow(), AssistantKillSeconds(tier));
    if (kills <= 0) return;

    const int elites = AssistantPost::ElitesAmong(kills, Pass().Purchased);
    std::int64_t spices = 0;
    // Normal kills come first, then the elites on top of them. With 10 kills and 2 elites, i from
    // 0 to 9 drops as Normal, 10 and 11 as Elite, and 12 kills are announced.
    for (int i = 0; i < kills + elites; ++i) {
        spices = SaturatingAdd(
            spices, Upgrades().Drop(i < kills ? EnemyRankKind::Normal : EnemyRankKind::Elite, tier));
    }
    Upgrades().Add(spices);
    AssistantReturned.Raise(zone, kills + elites, spices);
    SaveSoon();
}

double GameSession::AssistantKillSeconds(int tier) const {
    // An endless time per kill means no kills, while the caller still passes the elapsed time
    // through Accrue.
    if (!Upgrades().HasPet() || _chefOnPost) return std::numeric_limits<double>::infinity();
    // With damage 100, a share of 0.5 and a speed of 1.8, this is 100 * 0.5 * 1.8 / 0.9 = 100
    // damage per second.
    const double damagePerSecond = Stats().Get(StatType::Damage) * Upgrades().PetDamageShare() *
                                   Upgrades().PetSpeedMultiplier() / AssistantThrowSeconds;
    return AssistantPost::KillSeconds(damagePerSecond, tier);
}

void GameSession::Save() {
    if (!_state) return;
    FrameProbe::Tag("sauvegarde");
    _state->Export();
    // Cleared before the write, so a failing file is not tried again every frame; the next save or
    // autosave tries anew.
    _saveSoonAt.reset();
    try {
        _state->service.Save(_state->save);
    } catch (const FileError& error) {
        Log::Error("Sauvegarde impossible : {}", error.what());
    }
}

void GameSession::SaveSoon() {
    // Later requests do not push the moment back: requests at 10, 11 and 11.5 seconds are all
    // written by one save at 12.
    if (!_saveSoonAt) _saveSoonAt = Time::Unscaled() + SaveSoonSeconds;
}

// Elite and Boss have fields of their own in the record; the other keys are looked up by name. 0
// means that no deadline is stored.
UnixSeconds GameSession::GetRespawnAt(RespawnKey key) const {
    const SaveData& save = _state->save;
    if (key == RespawnKey::Elite) return save.EliteRespawnAtUnix;
    if (key == RespawnKey::Boss) return save.BossRespawnAtUnix;
    const auto found = save.RespawnAtUnix.find(std::string(NameOf(key)));
    return found == save.RespawnAtUnix.end() ? 0 : found->second;
}

void GameSession::SetRespawnAt(RespawnKey key, UnixSeconds moment) {
    SaveData& save = _state->save;
    switch (key) {
        case RespawnKey::None: break;
        case RespawnKey::Elite: save.EliteRespawnAtUnix = moment; break;
        case RespawnKey::Boss: save.BossRespawnAtUnix = moment; break;
        default: save.RespawnAtUnix[std::string(NameOf(key))] = moment;
    }
}

// Empty when nothing was ever stored under the key, which differs from a stored list without
// moments.
std::optional<std::vector<UnixSeconds>> GameSession::GetPendingRespawns(const std::string& key) const {
    const auto& queues = _state->save.PendingRespawnsUnix;
    const auto found = queues.find(key);
    return found == queues.end() ? std::nullopt : std::optional(found->second);
}

void GameSession::SetPendingRespawns(const std::string& key, std::vector<UnixSeconds> moments) {
    _state->save.PendingRespawnsUnix[key] = std::move(moments);
}

bool GameSession::IsChestOpened(const std::string& key) const {
    const auto& opened = _state->save.OpenedChests;
    return opened && std::ranges::find(*opened, key) != opened->end();
}

void GameSession::MarkChestOpened(const std::string& key) {
    if (!IsChestOpened(key)) ListIn(_state->save.OpenedChests).push_back(key);
    Save();
}

void GameSession::ReopenChest(const std::string& key) {
    // Returning here spares a write, and keeps ListIn from creating a list just to erase from it.
    if (!IsChestOpened(key)) return;
    std::erase(ListIn(_state->save.OpenedChests), key);
    Save();
}

std::vector<std::string> GameSession::Purchases() const {
    return _state->save.Purchases.value_or(std::vector<std::string>());
}

void GameSession::LogPurchase(const std::string& productId) {
    // Each purchase adds an entry, so a product bought twice is listed twice, each time with its
    // own moment.
    ListIn(_state->save.Purchases).push_back(fmt::format("{}@{}", productId, Time::UtcNow()));
    Save();
}

bool GameSession::TitleSeen() const {
    return _state->save.TitleSeen.value_or(false);
}

void GameSession::MarkTitleSeen() {
    _state->save.TitleSeen = true;
    Save();
}

}  // namespace pelmora
