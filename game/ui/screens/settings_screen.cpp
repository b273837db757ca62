/*
 * Builds the settings card and ties its controls to the sound settings and the quality presets.
 * The sliders and the mute button only write a setting; the sound settings' `Changed` event then
 * calls `Refresh`, which reads the values back into the controls. The quality button is not
 * covered by that event, so `CycleQuality` calls `Refresh` itself. `Build` has to come before the
 * rest, since `Refresh` uses the controls that it makes.
 */
#include "game/ui/screens/settings_screen.h"

#include <array>

#include <fmt/core.h>

#include "engine/canvas/controls/ui_slider.h"
#include "engine/platform/stored_settings.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene.h"
#include "game/atmosphere/quality/quality_presets.h"
#include "game/play/audio/game_audio.h"
#include "game/play/audio/sfx.h"
#include "game/play/chef/player_vitals.h"
#include "game/ui/toolkit/ui_factory.h"
#include "game/ui/toolkit/ui_sprites.h"

namespace pelmora {
namespace {

using namespace UiFactory;

constexpr MenuLayout Layout{
    .name = "SettingsScreen", .cardSize = {960, 1280}, .title = "RÉGLAGES", .titleSize = 84};

/// By `QualityChoice`, which is also the order in which the button goes round.
constexpr std::array QualityNames = {"Qualité : Auto", "Qualité : Haute", "Qualité : Moyenne",
                                     "Qualité : Économie"};

constexpr double SecondsBetweenPreviews = 0.15;

/// A caption over a slider, whose top is about `top` from that of the plank.
UiSlider& VolumeRow(UiRect& plank, const std::string& caption, float top) {
    // A `top` of -330 puts the caption from -340 to -260 and the slider right below it, from -440
    // to -340.
    Caption(plank, caption + "Label", UiArea::AlongTop({60, top - 10}, {-60, top + 70}), caption,
            {56, TextAlign::Left, UiTheme::Cream});
    UiRect& area =
        UiFactory::Rect(plank, caption + "Slider", UiArea::AlongTop({60, top - 110}, {-60, top - 10}));
    RoundedPanel(area, "Rail", UiTheme::Leather, {Anchor::Left, Anchor::Right, {0, -20}, {0, 20}}).takesTaps =
        true;

    UiRect& fillArea = UiFactory::Rect(area, "FillArea", {Anchor::Left, Anchor::Right, {0, -14}, {0, 14}});
    UiImage& fill = RoundedPanel(fillArea, "Fill", UiTheme::Mustard);

    // The area is 40 shorter at both ends and the handle reaches 40 to either side of its point,
    // so at the lowest and highest values the knob ends flush with the row instead of sticking
    // out.
    UiRect& handleArea = UiFactory::Rect(area, "HandleArea", {.offsetMin = {40, 0}, .offsetMax = {-40, 0}});
    UiImage& handle =
        Picture(handleArea, "Handle", Disc(), UiTheme::Cream, {.offsetMin = {-40, 0}, .offsetMax = {40, 0}});
    handle.takesTaps = true;
    UiImage& core = Picture(handle.Rect(), "Core", Disc(), UiTheme::Tomato, {Vec2(0.28f), Vec2(0.72f)});
    handle.fit = core.fit = ImageFit::KeepAspect;

    UiSlider& slider = area.Add<UiSlider>();
    slider.SetParts(fill.Rect(), handle.Rect());
    return slider;
}

std::size_t QualityIndex() {
    // Used as an index into `QualityNames`, so the values of `QualityChoice` must count up from 0
    // in the order of those names.
    return static_cast<std::size_t>(QualityPresets::Choice());
}

}  // namespace

void SettingsScreen::Build(UiRect& root) {
    UiRect& plank = BuildFrame(root, Layout);
    _music = VolumeRow(plank, "Musique", -330);
    _sfx = VolumeRow(plank, "Effets", -560);
    BuildButtons(plank);
    Caption(plank, "Credits", UiArea::AlongBottom({30, 40}, {-30, 400}),
            fmt::format("Crédits\n{}\n{}", MusicCredit, SfxCredit),
            {.size = 34, .alignment = TextAlign::Bottom, .color = {1, 0.93f, 0.8f}, .outline = false});

    // The lambda asks for the settings at every change rather than holding on to those of the
    // moment.
    Listen(_music->Changed(), [this](float volume) { Settings().SetMusic(volume); });
    Listen(_sfx->Changed(), &SettingsScreen::SetEffectsVolume);
    // This listens to the object that `Settings` returns now. The game's sound settings therefore
    // have to exist before `Build` for their changes to redraw the screen.
    Listen(Settings().Changed, &SettingsScreen::Refresh);
    Listen(SettingsRequested(), &SettingsScreen::Show);
}

void SettingsScreen::BuildButtons(UiRect& plank) {
    _mute = Button(plank, "Mute",
                   {.sprite = Theme().buttonGreen,
                    .text = "Son activé",
                    .fontSize = 44,
                    .onClick = [this] { Settings().SetMuted(!Settings().Muted()); },
                    .area = UiArea::At(Anchor::Top, {-480, -830}, {-20, -700})});
    // The first name is a placeholder: `OnShow` calls `Refresh`, which puts in the current choice
    // before the card pops in.
    _quality = Button(plank, "Quality",
                      {.sprite = Theme().buttonGreen,
                       .text = QualityNames[0],
                       .fontSize = 44,
                       .onClick = [this] { CycleQuality(); },
                       .area = UiArea::At(Anchor::Top, {20, -830}, {480, -700})});
    Button(plank, "Unstuck",
           {.sprite = Theme().buttonRed,
            .text = "Je suis bloqué : réapparaître",
            .fontSize = 40,
            .onClick = [this] { Unstuck(); },
            .area = UiArea::At(Anchor::Top, {-480, -970}, {480, -850})});
}

void SettingsScreen::Open() {
    if (const Handle<SettingsScreen> screen = Scenes::FindFirst<SettingsScreen>()) screen->Show();
}

void SettingsScreen::Show() {
    // The base version would start the opening again on a screen that is already there.
    if (!IsOpen()) MenuScreen::Show();
}

void SettingsScreen::Hide() {
    if (!IsOpen()) return;
    // The dim layer, the close button and `Unstuck` all end up in this override, so each of these
    // ways out writes the settings.
    StoredSettings::Flush();
    MenuScreen::Hide();
}

void SettingsScreen::Refresh() {
    const SoundSettings& settings = Settings();
    // Silently, because the slider's own event would write the value back into the settings, and
    // for the effects also play a preview sound just from opening the screen.
    _music->SetValueSilently(static_cast<float>(settings.Music()));
    _sfx->SetValueSilently(static_cast<float>(settings.Sfx()));
    ImageOf(*_mute).sprite = UiSprites::Button(settings.Muted() ? UiTheme::CloseRed : ButtonGreen);
    LabelOf(*_mute).text = settings.Muted() ? "Son coupé" : "Son activé";
    LabelOf(*_quality).text = QualityNames[QualityIndex()];
}

void SettingsScreen::SetEffectsVolume(float volume) {
    // The volume is set before the preview, so that the tap is heard at the new level.
    Settings().SetSfx(volume);
    // Dragging reports many changes in a row. With changes at 1.00, 1.05 and 1.16 s, the first and
    // the last play the tap and the middle one stays silent, though its volume is still stored.
    if (Time::Real() - _lastPreview < SecondsBetweenPreviews) return;
    _lastPreview = Time::Real();
    Sfx::Play(SfxId::UiTap);
}

void SettingsScreen::CycleQuality() {
    // The remainder takes the last choice back to the first: (3 + 1) % 4 = 0, from "Économie" to
    // "Auto".
    QualityPresets::SetChoice(static_cast<QualityChoice>((QualityIndex() + 1) % QualityNames.size()));
    QualityPresets::Apply(QualityPresets::Wanted());
    Refresh();
}

void SettingsScreen::Unstuck() {
    // Without a chef there is nothing to free, but the screen closes all the same.
    if (const Handle<PlayerVitals> chef = PlayerVitals::Instance()) chef->Unstick();
    Hide();
}

SoundSettings& SettingsScreen::Settings() {
    const Ref<SoundSettings>& shared = GameAudio::Settings();
    return shared ? *shared : _unstored;
}

}  // namespace pelmora
