/*
 * Sets up the sound settings and both players, then turns game events into effects and picks the
 * music. OnCreate must come first, since the listeners that Start adds play through the player it
 * registers. What the chef wears is remembered between events, both to notice a change and to
 * choose the sound of a swing.
 */
#include "game/play/audio/game_audio.h"

#include "core/settings/sound_settings.h"
#include "engine/runtime/per_run.h"
#include "game/play/audio/device_settings_store.h"
#include "game/play/audio/music_player.h"
#include "game/play/audio/sfx_player.h"
#include "game/play/chef/auto_attack.h"
#include "game/play/chef/player_vitals.h"
#include "game/play/monsters/enemy_brain.h"
#include "game/play/session/game_session.h"
#include "game/ui/overlays/title_screen.h"
#include "game/world/launch/world_mode.h"

namespace pelmora {

namespace {

constexpr float MusicFadeSeconds = 1.5f;

// The settings are given a plain pointer to the store, so the two are kept together, with the
// store declared first and destroyed last.
struct Volumes {
    DeviceSettingsStore store;
    Ref<SoundSettings> settings;
};

SfxId SwingOf(std::string_view weaponId) {
    switch (SwingKinds::ForWeapon(weaponId)) {
        case SwingKind::Whisk: return SfxId::SwingWhisk;
        case SwingKind::Blunt: return SfxId::SwingBlunt;
        default: return SfxId::SwingBlade;
    }
}

}  // namespace

const Ref<SoundSettings>& GameAudio::Settings() {
    return PerRun<Volumes>().settings;
}

void GameAudio::OnCreate() {
    // A duplicate stops before it touches the shared state, so the first front's settings and
    // player stay in charge.
    if (WorldMode::IsDuplicate(*this)) return SetEnabled(false);
    Volumes& volumes = PerRun<Volumes>();
    // Both Init calls below pass on these settings, so they must exist by then.
    volumes.settings = std::make_shared<SoundSettings>(&volumes.store);
    Sfx::Player() = Object().Add<SfxPlayer>();
    Sfx::Player()->Init(library, Settings());
    _music = Object().Add<MusicPlayer>();
    _music->Init(library, Settings());
}

void GameAudio::Start() {
    ListenToMonsters();
    if (const Handle<GameSession> session = GameSession::Instance()) ListenTo(*session);
    if (const Handle<PlayerVitals> chef = PlayerVitals::Instance()) ListenTo(*chef);
}

void GameAudio::ListenToMonsters() {
    Listen(EnemyBrain::AnyDamaged(),
           [](EnemyBrain& monster, float) { Sfx::Play(SfxId::Hit, monster.Position()); });
    Listen(EnemyBrain::AnyAlerted(),
           [](EnemyBrain& monster) { Sfx::Play(SfxId::Alert, monster.Position()); });
}

void GameAudio::ListenTo(GameSession& session) {
    Listen(session.Progression().Killed, [](const StatBlock&) {
        Sfx::Play(SfxId::Devour);
        Sfx::Play(SfxId::StatGain);
    });

    const Equipment& equipment = session.Equipment();
    // Taken before listening, so that the first change is compared with what he already wore.
    RememberWorn(equipment);
    Listen(equipment.Changed, [this, &equipment] {
        // A change that leaves the three worn slots as they were makes no sound.
        if (RememberWorn(equipment)) Sfx::Play(SfxId::Equip);
    });
    Listen(equipment.Granted, [](const std::string&, int total) {
        // Only the first copy of an item is announced; a second brings the total to 2 and stays
        // silent.
        if (total == 1) Sfx::Play(SfxId::LootReveal);
    });
}

void GameAudio::ListenTo(PlayerVitals& chef) {
    Listen(chef.Hit, [](float) { Sfx::Play(SfxId::ChefHit); });
    Listen(chef.Health().Died, [] { Sfx::Play(SfxId::ChefDeath); });
    Listen(chef.Respawned, [] { Sfx::Play(SfxId::Respawn); });
    // The weapon is read at each blow, so the sound follows a change of equipment.
    if (const AutoAttack* attack = chef.Object().Find<AutoAttack>())
        Listen(attack->Attacked, [this](EnemyBrain&) { Sfx::Play(SwingOf(_worn.weapon), Position()); });
}

bool GameAudio::RememberWorn(const Equipment& equipment) {
    const auto idIn = [&](EquipmentSlot slot) { return equipment.EquippedIn(slot).value_or(""); };
    const Worn worn{idIn(EquipmentSlot::Weapon), idIn(EquipmentSlot::Head), idIn(EquipmentSlot::Body)};
    // Stores the new set and compares the old one with it in a single step.
    return std::exchange(_worn, worn) != worn;
}

void GameAudio::Update() {
    // Without a menu clip the garden music plays on the title too, as asking for a track with no
    // clip would fade to silence. Asking again each frame is harmless while the track is current.
    const MusicEntry* menu = TitleScreen::AnyShowing() ? library->Music(MusicId::Menu) : nullptr;
    _music->Play(menu && menu->clip ? MusicId::Menu : MusicId::Garden, MusicFadeSeconds);
}

}  // namespace pelmora
