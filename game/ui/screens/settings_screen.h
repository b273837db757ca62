#pragma once

#include <string_view>

#include "core/settings/sound_settings.h"
#include "game/ui/screens/frame/menu_screen.h"

namespace pelmora {

class UiButton;
class UiSlider;

/// Volumes, picture quality, a way out for a chef who is stuck, and the credits. Every gear opens it.
class SettingsScreen final : public MenuScreen {
public:
    /// The credits: every piece of music by its title, then where the music and the effects come from.
    static constexpr std::string_view MusicCredit =
        "Musique : Avant le service, La Ronde du potager, Le Lac de givre, La Caravane des dunes, Swing sur "
        "la "
        "place, La Forge du volcan, La Valse des feux follets, La Fête des bonbons, Le Jardin de thé, Sous "
        "les "
        "grands arbres.";
    static constexpr std::string_view SfxCredit = "Musique et effets : originaux, synthétisés par le jeu.";

    void Build(UiRect& root);

    /// Shows the interface's settings screen, if there is one.
    static void Open();

    /// Does nothing on an open screen, even one that is closing.
    void Show() override;

    /// Writes the settings to their file. Does nothing on a closed screen.
    void Hide() override;

private:
    void OnShow() override { Refresh(); }

    void BuildButtons(UiRect& plank);
    void Refresh();

    void SetEffectsVolume(float volume);
    void CycleQuality();
    void Unstuck();

    /// Those of the game's sound, or without any sound its own, which are not stored.
    SoundSettings& Settings();

    Handle<UiSlider> _music;
    Handle<UiSlider> _sfx;
    Handle<UiButton> _mute;
    Handle<UiButton> _quality;
    SoundSettings _unstored;
    double _lastPreview = 0;  ///< In real time.
};

}  // namespace pelmora
