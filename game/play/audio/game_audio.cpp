#include "game/play/audio/game_audio.h"

#include "core/settings/sound_settings.h"
#include "engine/runtime/per_run.h"
#include "game/play/audio/device_settings_store.h"
#include "game/play/audio/music_player.h"
#include "game/play/audio/sfx_player.h"

namespace pelmora {

namespace {

constexpr float MusicFadeSeconds = 1.5f;

struct Volumes {
    DeviceSettingsStore store;
    Ref<SoundSettings> settings;
};

}  // namespace

const Ref<SoundSettings>& GameAudio::Settings() {
    return PerRun<Volumes>().settings;
}

void GameAudio::OnCreate() {
    Volumes& volumes = PerRun<Volumes>();
    volumes.settings = std::make_shared<SoundSettings>(&volumes.store);
    Sfx::Player() = Object().Add<SfxPlayer>();
    Sfx::Player()->Init(library, Settings());
    _music = Object().Add<MusicPlayer>();
    _music->Init(library, Settings());
}

void GameAudio::Update() {
    _music->Play(MusicId::Garden, MusicFadeSeconds);
}

}  // namespace pelmora
