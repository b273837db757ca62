/*
 * Plays random, seeded input into the running game and stops at the first fault. Play draws an
 * action by weight and hands it to Act, which runs it and then calls Check on the state it leaves.
 * The actions send events through the engine and call Step to play frames, so the steps between
 * two events decide whether both fall in one frame. Step also gathers logged problems and watches
 * for a chef who stays dead. Fail sets _failed, after which Step plays nothing more, so an action
 * under way runs out quickly and still undoes what it changed.
 */
#include "tests/content/support/soak_player.h"

#include <array>
#include <cmath>
#include <typeinfo>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/canvas/canvas.h"
#include "engine/canvas/controls/ui_button.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/platform/screen.h"
#include "engine/runtime/time.h"
#include "game/play/chef/player_vitals.h"
#include "game/ui/maps/world_map.h"
#include "game/ui/overlays/title_screen.h"
#include "game/ui/screens/frame/menu_screen.h"
#include "game/ui/toolkit/game_pause.h"
#include "game/world/world_manager.h"
#include "game/world/zone_space.h"

namespace pelmora {

// The values are indices into Weights and Names, and Play casts a drawn index straight to this
// type, so a new action needs an entry at the same place in all three. Hitch has to stay last,
// because the assertion under Names counts the actions by it.
enum class SoakPlayer::Action {
    TapAnywhere,
    TapButton,
    Drag,
    Pinch,
    HoldKey,
    TiltStick,
    Walk,
    TurnWheel,
    Resize,
    GoToBackground,
    LoseFocusMidPress,
    JumpClock,
    Wait,
    TwoButtons,
    DoubleTap,
    Meanwhile,
    Hitch,
};

namespace {

/// How often each action comes, in the order of the enumeration. Buttons come most, so that the menus open
/// and the controls inside them are reached.
constexpr int Weights[] = {10, 30, 10, 3, 8, 6, 6, 2, 3, 3, 2, 3, 5, 4, 4, 8, 2};

// The keys of the tally, in the order of the enumeration.
constexpr std::string_view Names[] = {
    "tap",        "button",     "drag",  "pinch", "key",         "stick",      "walk",      "wheel", "resize",
    "background", "lost focus", "clock", "wait",  "two buttons", "double tap", "meanwhile", "hitch"};
// Catches an entry that is missing or one too many, but not two that have changed places.
static_assert(std::size(Names) == std::size(Weights) &&
              std::size(Names) == static_cast<std::size_t>(SoakPlayer::Action::Hitch) + 1);

/// Phones upright and on their side, tablets, and windows that nobody would choose.
constexpr Int2 ScreenSizes[] = {{270, 480},   {540, 960},   {1080, 1920}, {720, 1280},
                                {1080, 2400}, {1536, 2048}, {1920, 1080}, {960, 540},
                                {333, 777},   {1000, 300},  {64, 64},     {1, 1}};

// Two keys for each direction. HoldKey draws from them twice, so it may hold opposite keys
// together, or the same one.
constexpr Key Keys[] = {Key::W, Key::A, Key::S, Key::D, Key::Up, Key::Left, Key::Down, Key::Right};

/// Longer than this dead, in seconds and in frames, and the chef has not come back.
constexpr double MostSecondsDead = PlayerVitals::RespawnDelay + 3;
// Asked for besides the seconds, because Hitch can spend 10 s in four frames, too few for the game
// to have had a fair chance to bring him back.
constexpr int MostFramesDead = 300;

/// The screens that are open and pause the game, by the names of their classes.
std::vector<std::string> OpenScreens() {
    std::vector<std::string> open;
    const auto note = [&](const Component& screen) {
        // "N7pelmora10ShopScreenE"
        const std::string name = typeid(screen).name();
        // The mangled name puts the length of the class name right before it and an E at the end.
        // In the example the last digit is at index 10, so the name starts at 11 and takes 22 - 11
        // - 1 = 10 letters: "ShopScreen".
        const std::size_t start = name.find_last_of("0123456789") + 1;
        open.push_back(name.substr(start, name.size() - start - 1));
    };
    for (const Canvas* canvas : Canvas::Running()) {
        const SceneObject& root = canvas->Object();
        // Inactive objects are searched too, so that IsOpen alone decides what counts, whatever
        // the state of the object that holds the screen.
        for (const Handle<MenuScreen>& screen : root.GetAllInChildren<MenuScreen>(Inactive::Include))
            if (screen->IsOpen()) note(*screen);
        for (const Handle<WorldMap>& map : root.GetAllInChildren<WorldMap>(Inactive::Include))
            if (map->IsOpen()) note(*map);
        for (const Handle<TitleScreen>& title : root.GetAllInChildren<TitleScreen>(Inactive::Include))
            if (title->IsShowing()) note(*title);
    }
    return open;
}

// The parts of the interactive buttons that lie on the screen, in pixels. Callers must read it
// afresh for each action, since any frame may open a menu or move a button.
std::vector<Rect> ShownButtons() {
    const Rect screen{{0, 0}, Vec2(Screen::Size())};
    std::vector<Rect> found;
    for (const Canvas* canvas : Canvas::Running()) {
        for (const Handle<UiButton>& button : canvas->Object().GetAllInChildren<UiButton>()) {
            if (!button->IsRunning() || !button->interactive) continue;
            const Rect bounds = button->Rect().ScreenBounds();
            // Cuts the button to the screen, so that a tap drawn from the result cannot miss the
            // window: one from x = -20 to 40 is kept as 0 to 40. One wholly outside ends up with
            // its maximum below its minimum, and the test that follows drops it.
            const Rect seen{glm::max(bounds.min, screen.min), glm::min(bounds.max, screen.max)};
            if (seen.max.x > seen.min.x && seen.max.y > seen.min.y) found.push_back(seen);
        }
    }
    return found;
}

}  // namespace

// The dice start from the seed that Fail prints, so a run with the reported seed gets the same
// series of draws.
SoakPlayer::SoakPlayer(TestEngine& game, std::uint64_t seed) : _game(game), _seed(seed), _dice(seed) {}

void SoakPlayer::Play(int frames) {
    // Counted from the frames already played, so Play can be called again and goes on with the
    // same dice. An action is never cut short at the end, so the last one may run past it. Each
    // plays at least one frame, which is what brings the loop to its end.
    const int end = _frames + frames;
    int totalWeight = 0;
    for (const int weight : Weights) totalWeight += weight;
    while (_frames < end && !_failed) {
        int draw = _dice.Below(totalWeight);
        // Takes each weight off the draw until the rest falls within one. The weights add up to
        // 109; a draw of 45 loses 10, then 30, and the 5 left is below 10, so index 2, Drag, is
        // chosen. The draw is below the total, so the index stays inside the array.
        int chosen = 0;
        while (draw >= Weights[chosen]) draw -= Weights[chosen++];
        Act(static_cast<Action>(chosen));
    }
}

void SoakPlayer::Act(Action action) {
    // Counted before the action runs, so that a fault within it is reported under its own number.
    ++_actions;
    ++_tally[std::string(Names[static_cast<int>(action)])];
    switch (action) {
        case Action::TapAnywhere: TapAnywhere(); break;
        case Action::TapButton: TapButton(); break;
        case Action::Drag: Drag(); break;
        case Action::Pinch: Pinch(); break;
        case Action::HoldKey: HoldKey(); break;
        case Action::TiltStick: TiltStick(); break;
        case Action::Walk: Walk(); break;
        case Action::TurnWheel: TurnWheel(); break;
        case Action::Resize: Resize(); break;
        case Action::GoToBackground: GoToBackground(); break;
        case Action::LoseFocusMidPress: LoseFocusMidPress(); break;
        case Action::JumpClock: JumpClock(); break;
        case Action::TwoButtons: TapTwoButtons(); break;
        case Action::DoubleTap: DoubleTap(); break;
        case Action::Meanwhile: Meanwhile(); break;
        case Action::Hitch: Hitch(); break;
        case Action::Wait:
            Note("wait");
            Step(Frames(1, 90));
            break;
    }
    // A fault found during the action has already been reported, and the state it left behind is
    // not worth a second look.
    if (!_failed) Check();
}

void SoakPlayer::Step(int frames) {
    // Zero frames are allowed and play nothing: the events sent before and after such a call then
    // fall in the same frame. Actions use this for presses that coincide.
    for (int i = 0; i < frames && !_failed; ++i) {
        _game.Step();
        // Counted before the problems are read, so that the frame in a report is the one that has
        // just been played.
        ++_frames;
        // A fault inside an action is caught where it happens, not only at the action's end.
        for (const std::string& problem : _game.TakeProblems()) Fail("logged: " + problem);
        WatchDeath();
    }
}

void SoakPlayer::Check() {
    const std::vector<std::string> screens = OpenScreens();
    // Tested before the screens are counted, since a pause that no screen explains would leave the
    // player stuck.
    if (GamePause::Paused() && screens.empty()) return Fail("the game is paused with no screen open");
    for (const std::string& screen : screens) ++_seen["screen " + screen];
    if (Application::IsQuitRequested()) return Fail("the game asked to quit");
    // Each action lets go of all that it held.
    if (Length(Input::MoveAxis()) > 0)
        return Fail(fmt::format("nothing is held, yet the chef is steered ({:.2f}, {:.2f})",
                                Input::MoveAxis().x, Input::MoveAxis().y));

    const Handle<PlayerVitals> chef = PlayerVitals::Instance();
    if (!chef) return Fail("there is no chef");
    // The world is optional here, unlike the chef: without it the zone just goes uncounted.
    if (const Handle<WorldManager> world = WorldManager::Instance())
        ++_seen["zone " + std::string(NameOf(world->CurrentZone()))];
    const Vec3 at = chef->Object().Position();
    // NaN would slip through any comparison of distances, so each coordinate is tested for being
    // finite.
    if (!std::isfinite(at.x) || !std::isfinite(at.y) || !std::isfinite(at.z))
        return Fail(fmt::format("the chef is nowhere: ({}, {}, {})", at.x, at.y, at.z));
}

void SoakPlayer::WatchDeath() {
    const Handle<PlayerVitals> chef = PlayerVitals::Instance();
    // A missing chef clears the timer as a living one does; Check reports his absence at the end
    // of the action.
    if (!chef || !chef->Health().IsDead()) {
        _deadSince.reset();
    } else if (!_deadSince) {
        // Set only on the first frame on which he is seen dead, so that the wait is measured from
        // there and the death is noted once.
        _deadSince = Time::Unscaled();
        _deadFrom = _frames;
        Note("the chef died");
    } else if (Time::Unscaled() - *_deadSince > MostSecondsDead && _frames - _deadFrom > MostFramesDead) {
        Fail(fmt::format("the chef has been dead for {:.1f} s", Time::Unscaled() - *_deadSince));
    }
}

void SoakPlayer::Fail(const std::string& fault) {
    // One broken frame can log several problems and lead to more; only the first is told, as the
    // rest are likely to follow from it.
    if (_failed) return;
    _failed = true;
    std::string story;
    for (const std::string& line : _recent) story += "\n  " + line;
    ADD_FAILURE() << "Seed " << _seed << ", frame " << _frames << ", action " << _actions << ": " << fault
                  << "\nThe last actions:" << story;
}

void SoakPlayer::Note(std::string what) {
    // Actions note themselves before they send anything, so the last line of a report is usually
    // the action that was under way. Sixteen lines are kept, and a death takes one of them.
    _recent.push_back(fmt::format("frame {} : {}", _frames, std::move(what)));
    if (_recent.size() > 16) _recent.pop_front();
}

Vec2 SoakPlayer::AnyPoint() {
    const Vec2 size(Screen::Size());
    // The braces evaluate from left to right, so x is drawn before y each time and a seed gives
    // the same point. The size is read at each call because Resize and Meanwhile change it.
    return {_dice.Range(0, size.x), _dice.Range(0, size.y)};
}

void SoakPlayer::TapAnywhere() {
    const Vec2 at = AnyPoint();
    const int held = Frames(1, 4);
    Note(fmt::format("tap ({:.0f}, {:.0f}) for {} frame(s)", at.x, at.y, held));
    Press(0, at, held);
    // Press sends the release without a frame after it, so this step lets the game see the finger
    // go.
    Step();
}

void SoakPlayer::Press(int pointer, Vec2 at, int held) {
    Input::Send(PointerEvent{pointer, PointerPhase::Down, at});
    Step(held);
    Input::Send(PointerEvent{pointer, PointerPhase::Up, at});
}

void SoakPlayer::TapButton() {
    const std::vector<Rect> buttons = ShownButtons();
    if (buttons.empty()) return TapAnywhere();
    // The place is drawn before the pointer. The order of draws matters throughout: changing it
    // makes an old seed play differently.
    const Vec2 at = OnAnyButton(buttons);
    // The mouse as well as a finger, since both reach the buttons.
    const int pointer = _dice.Below(4) == 0 ? MousePointerId : 0;
    Note(fmt::format("button under ({:.0f}, {:.0f}), one of {}", at.x, at.y, buttons.size()));
    Press(pointer, at, 1);
    Step(Frames(1, 3));
}

// Needs at least one button. The point keeps a tenth of the size away from each edge: on one from
// x = 40 to 140 it falls between 50 and 130.
Vec2 SoakPlayer::OnAnyButton(const std::vector<Rect>& buttons) {
    const Rect& button = buttons[_dice.Below(static_cast<int>(buttons.size()))];
    return button.min + button.Size() * Vec2(_dice.Range(0.1f, 0.9f), _dice.Range(0.1f, 0.9f));
}

void SoakPlayer::TapTwoButtons() {
    const std::vector<Rect> buttons = ShownButtons();
    if (buttons.empty()) return TapAnywhere();
    const Vec2 first = OnAnyButton(buttons);
    // Drawn independently of the first, so both fingers may land on the same button.
    const Vec2 second = OnAnyButton(buttons);
    const int apart = Frames(0, 2);
    Note(fmt::format("two fingers on buttons under ({:.0f}, {:.0f}) and ({:.0f}, {:.0f}), {} frame(s) apart",
                     first.x, first.y, second.x, second.y, apart));
    // The presses and the releases are equally far apart, so each finger stays down for apart + 1
    // frames and both are down together for one. With 0 the two go down in one frame and leave in
    // one.
    Input::Send(PointerEvent{0, PointerPhase::Down, first});
    Step(apart);
    Input::Send(PointerEvent{1, PointerPhase::Down, second});
    Step();
    Input::Send(PointerEvent{0, PointerPhase::Up, first});
    Step(apart);
    Input::Send(PointerEvent{1, PointerPhase::Up, second});
    Step();
}

void SoakPlayer::DoubleTap() {
    const std::vector<Rect> buttons = ShownButtons();
    const Vec2 at = buttons.empty() ? AnyPoint() : OnAnyButton(buttons);
    const int apart = Frames(0, 6);
    Note(fmt::format("double tap at ({:.0f}, {:.0f}), {} frame(s) apart", at.x, at.y, apart));
    for (int tap = 0; tap < 2; ++tap) {
        // With no frame between them, both taps reach the game in the same frame.
        Input::Send(PointerEvent{0, PointerPhase::Down, at});
        Input::Send(PointerEvent{0, PointerPhase::Up, at});
        Step(tap == 0 ? apart : 1);
    }
}

void SoakPlayer::Meanwhile() {
    const Vec2 from = AnyPoint();
    const Vec2 to = from + _dice.InUnitDisc() * 150.0f;
    // Picks the text below and the branch further down, so the two must keep the same order.
    const int kind = _dice.Below(4);
    Note(fmt::format("held from ({:.0f}, {:.0f}) to ({:.0f}, {:.0f}) while {}", from.x, from.y, to.x, to.y,
                     std::array{"a second finger taps a button", "the screen turns",
                                "the game goes to the background", "the clock jumps"}[kind]));
    Input::Send(PointerEvent{0, PointerPhase::Down, from});
    Step();
    Input::Send(PointerEvent{0, PointerPhase::Move, Lerp(from, to, 0.5f)});
    Step(Frames(1, 10));
    if (kind == 0) {
        // Read only now, because the first finger's press and move may have changed which buttons
        // are shown.
        const std::vector<Rect> buttons = ShownButtons();
        const Vec2 at = buttons.empty() ? AnyPoint() : OnAnyButton(buttons);
        Input::Send(PointerEvent{1, PointerPhase::Down, at});
        Step();
        Input::Send(PointerEvent{1, PointerPhase::Up, at});
    } else if (kind == 1) {
        Screen::Resize(ScreenSizes[_dice.Below(std::size(ScreenSizes))]);
    } else if (kind == 2) {
        // Unlike GoToBackground, no loss of focus is sent, so the finger is still down when the
        // game returns and has its move and release to come.
        Application::SetPaused(true);
        Step(Frames(1, 30));
        Application::SetPaused(false);
    } else {
        _game.Time().SetUtc(Time::UtcNow() + Frames(1, 3) * SecondsPerDay);
    }
    // The finger goes on after the interruption in the pixels drawn at the start. After a resize
    // they may lie outside the new screen.
    Step(Frames(1, 10));
    Input::Send(PointerEvent{0, PointerPhase::Move, to});
    Step(Frames(1, 10));
    Input::Send(PointerEvent{0, PointerPhase::Up, to});
    Step();
}

void SoakPlayer::Drag() {
    const Vec2 from = AnyPoint();
    // Sometimes off the screen's edge, as a thumb that slides past it.
    const Vec2 to = from + _dice.InUnitDisc() * Vec2(Screen::Size()) * 0.8f;
    const int frames = Frames(2, 40);
    const bool cancelled = _dice.Below(8) == 0;
    Note(fmt::format("drag ({:.0f}, {:.0f}) to ({:.0f}, {:.0f}) over {} frames{}", from.x, from.y, to.x, to.y,
                     frames, cancelled ? ", cancelled" : ""));
    Input::Send(PointerEvent{0, PointerPhase::Down, from});
    Step();
    // Stops one short of the end, which the release itself carries: over 4 frames the moves come
    // at 0.25, 0.5 and 0.75 of the way. The cast keeps the division from being one of integers.
    for (int frame = 1; frame < frames; ++frame) {
        Input::Send(PointerEvent{0, PointerPhase::Move, Lerp(from, to, static_cast<float>(frame) / frames)});
        Step();
    }
    Input::Send(PointerEvent{0, cancelled ? PointerPhase::Cancel : PointerPhase::Up, to});
    Step();
}

void SoakPlayer::Pinch() {
    const Vec2 centre = AnyPoint();
    const Vec2 spread = _dice.InUnitDisc() * 200.0f;
    const float factor = _dice.Range(0.2f, 3);
    const int frames = Frames(3, 20);
    Note(fmt::format("pinch at ({:.0f}, {:.0f}) by {:.1f}", centre.x, centre.y, factor));
    Input::Send(PointerEvent{0, PointerPhase::Down, centre - spread});
    Input::Send(PointerEvent{1, PointerPhase::Down, centre + spread});
    Step();
    for (int frame = 1; frame <= frames; ++frame) {
        // Goes evenly from 1 to the factor: with 3 over 4 frames the scale is 1.5, 2, 2.5 and 3. A
        // factor below 1 brings the fingers together.
        const float scale = 1 + (factor - 1) * static_cast<float>(frame) / frames;
        Input::Send(PointerEvent{0, PointerPhase::Move, centre - spread * scale});
        Input::Send(PointerEvent{1, PointerPhase::Move, centre + spread * scale});
        Step();
    }
    // The fingers leave one after the other, in either order.
    const int first = _dice.Below(2);
    Input::Send(PointerEvent{first, PointerPhase::Up, centre});
    Step(Frames(0, 3));
    // Since first is 0 or 1, this is the other finger.
    Input::Send(PointerEvent{1 - first, PointerPhase::Up, centre});
    Step();
}

void SoakPlayer::HoldKey() {
    const Key key = Keys[_dice.Below(std::size(Keys))];
    const Key other = Keys[_dice.Below(std::size(Keys))];
    const int frames = Frames(1, 90);
    Note(fmt::format("keys {} and {} for {} frames", static_cast<int>(key), static_cast<int>(other), frames));
    Input::Send(KeyEvent{key});
    Step(frames / 2);
    Input::Send(KeyEvent{other});
    // Takes the odd frame, so that the halves add up: 5 frames are 2 and 3. With a single frame
    // the first half is empty, and both keys go down at once.
    Step(frames - frames / 2);
    Input::Send(KeyEvent{key, false});
    Input::Send(KeyEvent{other, false});
    Step();
}

void SoakPlayer::TiltStick() {
    // Up to 1.2 long, so that some tilts go beyond a length of one.
    const Vec2 tilt = _dice.InUnitDisc() * 1.2f;
    const int frames = Frames(5, 120);
    Note(fmt::format("stick ({:.2f}, {:.2f}) for {} frames", tilt.x, tilt.y, frames));
    Input::Send(StickEvent{0, tilt});
    Step(frames);
    // A stick keeps its last tilt until told otherwise; without this the next Check would find the
    // chef still steered.
    Input::Send(StickEvent{0, {}});
    Step();
}

void SoakPlayer::Walk() {
    const ZoneId zone = AllZones[_dice.Below(static_cast<int>(AllZones.size()))];
    const Vec3 goal = ZoneSpace::GridOrigin(zone);
    const int frames = Frames(60, 900);
    Note(fmt::format("walk towards {} for {} frames", NameOf(zone), frames));
    // Tests for a fault as well as the count, since Step returns at once after one and the loop
    // would go on reading a broken game.
    for (int frame = 0; frame < frames && !_failed; ++frame) {
        const Handle<PlayerVitals> chef = PlayerVitals::Instance();
        const Vec2 way = chef ? XZ(goal - chef->Object().Position()) : Vec2();
        // Aims in a straight line with no regard for what lies between, and anew each frame, as he
        // may be pushed aside or die on the way. Within half a unit the stick is centred, which
        // also avoids normalizing a vector close to zero.
        Input::Send(StickEvent{0, Length(way) > 0.5f ? Normalized(way) : Vec2()});
        Step();
    }
    Input::Send(StickEvent{0, {}});
    Step();
}

void SoakPlayer::TurnWheel() {
    const Vec2 at = AnyPoint();
    const float notches = _dice.Range(-6, 6);
    Note(fmt::format("wheel {:.1f} at ({:.0f}, {:.0f})", notches, at.x, at.y));
    Input::Send(WheelEvent{notches, at});
    Step();
}

void SoakPlayer::Resize() {
    const Int2 size = ScreenSizes[_dice.Below(std::size(ScreenSizes))];
    Note(fmt::format("screen {}x{}", size.x, size.y));
    // The size is not put back; the actions that follow play on this screen until another resize.
    Screen::Resize(size);
    Step(Frames(1, 30));
}

void SoakPlayer::GoToBackground() {
    const int frames = Frames(1, 120);
    Note(fmt::format("background for {} frames", frames));
    // Focus goes before the pause, so that whatever was held is given up before the game stops.
    Input::Send(FocusLostEvent());
    Application::SetPaused(true);
    Step(frames);
    Application::SetPaused(false);
    Step();
}

void SoakPlayer::LoseFocusMidPress() {
    const Vec2 at = AnyPoint();
    Note(fmt::format("focus lost while pressing ({:.0f}, {:.0f}) and holding a key", at.x, at.y));
    Input::Send(PointerEvent{0, PointerPhase::Down, at});
    Input::Send(KeyEvent{Keys[_dice.Below(std::size(Keys))]});
    Step(Frames(1, 10));
    // No release is sent for the finger or the key: letting go is left to the loss of focus. If
    // the key outlived it, Check would find the chef steered.
    Input::Send(FocusLostEvent());
    Step(Frames(1, 10));
}

void SoakPlayer::Hitch() {
    // A phone that stalls: a few frames that each last long, while the stick is held.
    const double seconds = _dice.Range(0.1f, 2.5f);
    const int frames = Frames(1, 4);
    const Vec2 tilt = _dice.InUnitDisc();
    Note(fmt::format("{} frame(s) of {:.2f} s, the stick at ({:.2f}, {:.2f})", frames, seconds, tilt.x,
                     tilt.y));
    Input::Send(StickEvent{0, tilt});
    // Keeps the usual length of a frame and puts the long one in its place. It holds for each
    // later frame until it is set back, which is done before the stick is centred, so that the
    // release comes in a normal frame.
    const double usual = std::exchange(_game.Time().frameSeconds, seconds);
    Step(frames);
    _game.Time().frameSeconds = usual;
    Input::Send(StickEvent{0, {}});
    Step();
}

void SoakPlayer::JumpClock() {
    // On by hours or by days, past midnights and the ends of months; or back a little, as a clock that is
    // set.
    const int kind = _dice.Below(3);
    // Frames serves here as a plain draw between two bounds, not as a count of frames: 1 to 30
    // hours, 1 to 40 days, or 1 to 900 seconds back.
    const std::int64_t seconds = kind == 0   ? Frames(1, 30) * SecondsPerHour
                                 : kind == 1 ? Frames(1, 40) * SecondsPerDay
                                             : -Frames(1, 900);
    Note(fmt::format("clock {:+} s", seconds));
    _game.Time().SetUtc(Time::UtcNow() + seconds);
    Step(Frames(1, 30));
}

}  // namespace pelmora
