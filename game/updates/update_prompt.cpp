/*
 * Shows the update dialog and holds the game paused while it is open. Build creates the widgets,
 * hidden, and must run before the methods that use the kept handles. Show opens the dialog with
 * its buttons, SetProgress swaps them for the bar, ShowError swaps them back, and Hide closes it.
 * The flag _paused records whether this prompt holds the pause, so that hold and release stay
 * paired.
 */
#include "game/updates/update_prompt.h"

#include <algorithm>

#include "core/release/release_info.h"
#include "game/ui/toolkit/game_pause.h"
#include "game/ui/toolkit/ui_factory.h"

namespace pelmora {

using namespace UiFactory;

namespace {

constexpr Color Dim{0.05f, 0.03f, 0.02f, 0.8f};
constexpr int ButtonFontSize = 44;

}  // namespace

void UpdatePrompt::Build(UiRect& root) {
    UiRect& panel = Panel(root, "UpdatePrompt", Dim).Rect();
    UiRect& plank = WoodPanel(panel, "Card", UiBox{.size = {920, 840}});
    _title = Caption(plank, "Title", UiArea::AlongTop({30, -160}, {-30, -30}), "",
                     {.size = 64, .color = UiTheme::Mustard});
    // The notes end 30 units above the button strip (230 against 200) and 10 below the title (170
    // against 160).
    _notes = Caption(plank, "Notes", {.offsetMin = {50, 230}, .offsetMax = {-50, -170}}, "",
                     {.size = 40, .alignment = TextAlign::TopLeft, .color = UiTheme::Cream});
    BuildButtons(plank);
    BuildProgress(plank);

    _panel = panel.Object();
    _panel->SetActive(false);
}

void UpdatePrompt::BuildButtons(UiRect& plank) {
    UiRect& strip = UiFactory::Rect(plank, "Buttons", UiArea::AlongBottom({30, 30}, {-30, 200}));
    const UiButton& later = Button(strip, "Later",
                                   {.sprite = Theme().buttonGrey,
                                    .text = "Plus tard",
                                    .fontSize = ButtonFontSize,
                                    .onClick = [this] { Hide(); },
                                    .area = {.anchorMax = {0.45f, 1}}});
    ImageOf(later).color = UiTheme::Dimmed;
    _update = Button(strip, "Update",
                     {.sprite = Theme().buttonGreen,
                      .text = "Mettre à jour",
                      .fontSize = ButtonFontSize,
                      .area = {.anchorMin = {0.5f, 0}}});
    _buttons = strip.Object();
}

void UpdatePrompt::BuildProgress(UiRect& plank) {
    // Lies over the same part of the card as the buttons; SetDownloading shows one or the other.
    UiRect& track =
        RoundedPanel(plank, "Progress", UiTheme::Leather, UiArea::AlongBottom({60, 90}, {-60, 150})).Rect();
    // Both anchors start at the track's left edge, and SetProgress moves the right one, so the bar
    // grows as a share of the track.
    _bar = RoundedPanel(track, "Bar", UiTheme::Basil, {{0, 0}, {0, 1}, {6, 6}, {-6, -6}}).Rect();
    _progress = track.Object();
}

void UpdatePrompt::Show(const ReleaseInfo& release, std::function<void()> update) {
    _title->text = "Nouvelle version " + release.VersionName;
    _notes->text = release.Notes.empty() ? "Améliorations et corrections." : release.Notes;
    _update->RemoveAllListeners();
    if (update) _update->AddListener(std::move(update));
    SetDownloading(false);
    // A second Show while open must not take a second hold, since ReleasePause gives back only
    // one.
    if (!std::exchange(_paused, true)) GamePause::Hold(this);
    _panel->SetActive(true);
}

void UpdatePrompt::SetProgress(float ratio) {
    SetDownloading(true);
    _bar->anchorMax = {std::clamp(ratio, 0.0f, 1.0f), 1};
}

void UpdatePrompt::ShowError(std::string message) {
    // The message takes the place of the notes, and the buttons come back so the player can retry
    // or leave. The next Show sets the notes again.
    _notes->text = std::move(message);
    SetDownloading(false);
}

void UpdatePrompt::Hide() {
    _panel->SetActive(false);
    ReleasePause();
}

void UpdatePrompt::OnDestroy() {
    // Covers a prompt destroyed while open; after Hide the flag is already false and this does
    // nothing.
    ReleasePause();
}

void UpdatePrompt::SetDownloading(bool downloading) {
    _buttons->SetActive(!downloading);
    _progress->SetActive(downloading);
}

void UpdatePrompt::ReleasePause() {
    if (std::exchange(_paused, false)) GamePause::Release(this);
}

}  // namespace pelmora
