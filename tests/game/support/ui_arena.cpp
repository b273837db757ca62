/*
 * Starts an arena and lays the game's interface over it. The base arena has already run a frame
 * when the title flag, a chef model if he lacks one, the interface and its theme are set, in that
 * order; the steps after that let it build. Naming a picture folder in the environment switches on
 * offscreen drawing, so that Photograph has a screen to save.
 */
#include "tests/game/support/ui_arena.h"

#include <cstdlib>

#include "engine/canvas/canvas.h"
#include "engine/platform/application.h"
#include "engine/render/capture.h"
#include "engine/render/sprite.h"
#include "game/ui/toolkit/ui_icons.h"
#include "tests/game/support/plain_outfit.h"

namespace pelmora {

namespace {

const char* PictureFolder() {
    return std::getenv("PELMORA_PICTURES");
}

ArenaSetup WithoutInterface(const UiArenaSetup& setup) {
    ArenaSetup arena{.engine = {.screenSize = setup.screen},
                     .save = setup.save,
                     .chefAttacks = setup.chefAttacks,
                     .furnish = setup.furnish};
    if (setup.draws || PictureFolder()) {
        arena.engine.output = Output::Offscreen;
        arena.engine.fixedStep = true;
    }
    return arena;
}

}  // namespace

UiTheme PlainTheme() {
    UiTheme theme;
    // Each key gets a new sprite over the same coin texture, so they can be told apart by
    // reference though they look alike.
    for (Ref<Sprite>* key : {&theme.buttonYellow, &theme.buttonGreen, &theme.buttonRed, &theme.buttonBlue,
                             &theme.buttonGrey, &theme.roundYellow, &theme.roundRed, &theme.roundGrey})
        *key = Sprite::Create(UiIcons::Get(UiIcon::Coin)->texture);

    const std::pair<Ref<Sprite>*, UiIcon> icons[] = {
        {&theme.heart, UiIcon::Heart}, {&theme.sword, UiIcon::Blade}, {&theme.shield, UiIcon::Shield},
        {&theme.flask, UiIcon::Flask}, {&theme.timer, UiIcon::Bolt},  {&theme.speed, UiIcon::Shoe},
        {&theme.skull, UiIcon::Skull}, {&theme.crown, UiIcon::Crown}, {&theme.star, UiIcon::Star},
        {&theme.close, UiIcon::Close}, {&theme.locked, UiIcon::Lock}};
    for (const auto& [field, icon] : icons) *field = UiIcons::Get(icon);
    return theme;
}

GameUi& AddInterface() {
    SceneObject& chef = PlayerVitals::Instance()->Object();
    // An outfit that the furnishing has already given the chef is kept.
    if (!chef.GetInChildren<ChefOutfit>()) AddPlainOutfit(chef);
    return SceneObject::Create("GameUi").Add<GameUi>();
}

UiArena::UiArena(const UiArenaSetup& setup) : Arena(WithoutInterface(setup)) {
    if (setup.titleSeen && !Application::IsBatchMode()) Session().MarkTitleSeen();
    // The bag copies the chef's model.
    GameUi& ui = AddInterface();
    // Set before the steps below, since the interface builds in the first of them.
    if (setup.theme) ui.theme = setup.theme();
    Step(2);  // it builds in the first, and its parts start in the second
}

UiRect& UiArena::Root() const {
    return Canvas::Running().front()->Rect();
}

void UiArena::Photograph(const std::string& name) const {
    // The brackets make a string first; `folder + "/"` would try to add two pointers and not
    // compile. The name "bag" gives "<folder>/bag.png".
    if (const char* folder = PictureFolder()) Capture::SaveScreen(folder + ("/" + name) + ".png");
}

}  // namespace pelmora
