/*
 * Keeps the game paused behind a title until the play button is pressed. Build registers the
 * screen, makes its panel and takes the pause; Dismiss starts FadeOut, which hides the panel,
 * gives back the pause and raises Dismissed, in that order, so listeners find the screen already
 * gone. The motion runs on unscaled time because of the pause. The static queries reach the screen
 * through PerRun.
 */
#include "game/ui/overlays/title_screen.h"

#include "engine/platform/application.h"
#include "engine/runtime/per_run.h"
#include "engine/runtime/time.h"
#include "game/play/session/game_session.h"
#include "game/ui/toolkit/game_pause.h"
#include "game/ui/toolkit/ui_anim.h"
#include "game/ui/toolkit/ui_factory.h"

namespace pelmora {

namespace {

using namespace UiFactory;

constexpr Vec2 LogoAnchor{0.5f, 0.7f};
constexpr float LogoPopSeconds = 0.5f;
constexpr float FadeSeconds = 0.3f;

struct TitleWord {
    const char* text;
    UiArea area;
    int size;
    Color color;
    float tilt;  ///< Degrees anticlockwise.
};

constexpr TitleWord TitleWords[] = {
    {.text = "Tavo", .area = UiArea::Band(0.55f, 1), .size = 190, .color = UiTheme::Cream, .tilt = 4},
    {.text = "Pelmora",
     .area = UiArea::Band(0.08f, 0.62f),
     .size = 210,
     .color = UiTheme::Mustard,
     .tilt = -3},
};

// Held as a handle, so that the queries find null once the screen is destroyed.
struct Current {
    Handle<TitleScreen> screen;
};

void AddWord(UiRect& logo, const TitleWord& word) {
    UiText& label = Caption(logo, word.text, word.area, word.text,
                            {.size = word.size, .color = word.color, .outline = false});
    label.AddOutline(UiTheme::Tomato, {8, -8});
    label.AddShadow({0.3f, 0.08f, 0.04f, 0.9f}, {4, -16});
    label.Rect().SetAngle(word.tilt);
}

UiRect& BuildLogo(UiRect& panel) {
    // Placed on the panel, not in the logo, so the glow stays still while Update moves the logo.
    Picture(panel, "Glow", Soft(), {1, 0.8f, 0.4f, 0.35f}, UiBox{.anchor = LogoAnchor, .size = {1400, 1000}});
    UiRect& logo = Box(panel, "Logo", {.anchor = LogoAnchor, .size = {1000, 520}});
    for (const TitleWord& word : TitleWords) AddWord(logo, word);
    // The negative share hangs the line below the logo's box, yet it still moves with the logo.
    Caption(logo, "Tagline", UiArea::Band(-0.12f, 0.1f), "Mange tout. Deviens énorme.",
            {.size = 52, .color = UiTheme::Cream});
    return logo;
}

}  // namespace

bool TitleScreen::ShouldShow() {
    // In batch mode nobody is there to press the button, and the pause that Build takes would not
    // end.
    return !Application::IsBatchMode() && !GameSession::Instance()->TitleSeen();
}

bool TitleScreen::AnyShowing() {
    const Handle<TitleScreen> current = PerRun<Current>().screen;
    return current && current->IsShowing();
}

bool TitleScreen::AnyWaiting() {
    // AnyShowing goes first because it proves that the handle is set. During the 0.3 s fade it is
    // still true, while this is already false.
    return AnyShowing() && !PerRun<Current>().screen->_fading;
}

void TitleScreen::Build(UiRect& root) {
    PerRun<Current>().screen = this;

    UiRect& panel = Panel(root, "TitleScreen", {0.12f, 0.06f, 0.03f, 0.55f}).Rect();
    _panel = panel.Object();
    _logo = BuildLogo(panel);
    _play = Button(panel, "Play",
                   {.sprite = Theme().buttonGreen,
                    .text = "Jouer",
                    .fontSize = 90,
                    .onClick = [this] { Dismiss(); },
                    .area = UiBox{.anchor = {0.5f, 0.3f}, .size = {560, 190}}})
                .Object();
    GearButton(panel, {.anchor = Anchor::BottomLeft, .position = {110, 110}, .size = 150});
    Caption(panel, "Hint", UiArea::Band(0.12f, 0.2f),
            "Glisse le pouce pour te déplacer.\nLe chef mord tout seul.",
            {.size = 40, .color = Colors::White.WithAlpha(0.85f)});

    GamePause::Hold(this);
    Run(UiAnim::PopIn(_logo, LogoPopSeconds));
}

void TitleScreen::Dismiss() {
    // Without the _fading test, a second press during the fade would start another FadeOut and
    // raise Dismissed twice.
    if (!IsShowing() || _fading) return;
    _fading = true;
    GameSession::Instance()->MarkTitleSeen();
    Run(FadeOut());
}

void TitleScreen::Update() {
    if (!IsShowing()) return;
    // Pulses between 0.96 and 1.04 about every 1.6 s; the logo drifts 12 units either way in about
    // 4.2 s.
    UiAnim::SetScale(*_play, 1 + 0.04f * std::sin(4 * Time::Unscaled()));
    _logo->anchoredPosition = {0, 12 * std::sin(1.5f * Time::Unscaled())};
}

void TitleScreen::OnDestroy() {
    // Covers a screen destroyed before its fade is over, which would otherwise leave the game
    // paused.
    GamePause::Release(this);
}

Routine TitleScreen::FadeOut() {
    const Handle<UiGroup> group = _panel->Add<UiGroup>();
    for (float elapsed = 0; elapsed < FadeSeconds; elapsed += Time::UnscaledDelta()) {
        group->alpha = 1 - elapsed / FadeSeconds;
        co_await NextFrame();
    }
    _panel->SetActive(false);
    GamePause::Release(this);
    Dismissed.Raise();
}

}  // namespace pelmora
