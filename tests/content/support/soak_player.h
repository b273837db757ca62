#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/maths/bounds.h"
#include "engine/maths/random.h"
#include "tests/engine/support/test_engine.h"

namespace pelmora {

/// A restless player on the real game, seeded: taps anywhere and on the buttons shown, one or two at once,
/// drags and pinches, holds keys and the stick, stalls for long frames, walks off to other islands, turns and
/// resizes the screen, sends the game to the background, and moves the wall clock on by hours or days, or
/// back a little; sometimes while a finger is held. It goes only through the engine's input and the window's
/// own events.
///
/// After each frame nothing may have been logged as a warning or an error, and the chef may not stay dead for
/// long. After each action, which lets go of all that it held, the game is not paused unless a screen is
/// open, nothing steers the chef, and the program has not asked to quit. The first fault fails the test with
/// the seed and the actions that led to it, and ends the play.
class SoakPlayer {
public:
    /// `game` runs the whole program, started and ready.
    SoakPlayer(TestEngine& game, std::uint64_t seed);

    /// Acts until at least this many more frames have run, or until a fault.
    void Play(int frames);

    bool Failed() const { return _failed; }
    int Frames() const { return _frames; }

    /// How many times each kind of action was taken.
    const std::map<std::string, int>& Tally() const { return _tally; }

    /// After how many actions each screen was open, and the chef on each zone.
    const std::map<std::string, int>& Seen() const { return _seen; }

    /// The kinds of action, as the tally names them.
    enum class Action;

private:
    void Act(Action action);
    void Step(int frames = 1);
    void Check();
    void WatchDeath();
    void Fail(const std::string& fault);
    void Note(std::string what);

    void TapAnywhere();
    void TapButton();
    void Drag();
    void Pinch();
    void HoldKey();
    void TiltStick();
    void Walk();
    void TurnWheel();
    void Resize();
    void GoToBackground();
    void LoseFocusMidPress();
    void JumpClock();
    void TapTwoButtons();
    void DoubleTap();
    void Meanwhile();
    void Hitch();

    Vec2 AnyPoint();
    Vec2 OnAnyButton(const std::vector<Rect>& buttons);
    /// Down at `at`, `held` frames, then up, with no frame after.
    void Press(int pointer, Vec2 at, int held);
    int Frames(int low, int high) { return low + _dice.Below(high - low + 1); }

    TestEngine& _game;
    std::uint64_t _seed;
    RandomStream _dice;
    int _frames = 0;
    int _actions = 0;
    bool _failed = false;
    std::optional<double> _deadSince;  ///< Unscaled time at which the chef was first seen dead.
    int _deadFrom = 0;                 ///< And the frame.
    std::deque<std::string> _recent;
    std::map<std::string, int> _tally;
    std::map<std::string, int> _seen;
};

}  // namespace pelmora
