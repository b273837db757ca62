#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/runtime/clock.h"
#include "engine/runtime/engine.h"
#include "tests/base/support/temporary_folder.h"

namespace pelmora {

/// The wall clock at the start of a test: 2026-03-10 12:00 UTC.
inline constexpr UnixSeconds TestStartUtc = 1773144000;

/// A seeded engine on stepped time. It keeps the log, and fails the test for any warning or error that the
/// test has not taken by the end.
class TestEngine {
public:
    /// Whatever `config` leaves open is made repeatable, and the player's folders private. To boot twice on
    /// the same files, give both engines `UserFolders::Under` one folder.
    explicit TestEngine(EngineConfig config = {});
    ~TestEngine();

    void Start(const Program& program) { _engine->Start(program); }
    void Step(int frames = 1);

    /// Runs frames for this long on the unscaled clock.
    void Play(double seconds);

    /// Runs frames until the condition holds. False if it still does not after `mostSeconds`.
    [[nodiscard]] bool PlayUntil(const std::function<bool()>& condition, double mostSeconds = 10);

    /// Sets the length of a frame and the wall clock. Unused when the config brought a time source.
    SteppedTime& Time() { return *_time; }

    /// The warnings and errors logged since the last call.
    std::vector<std::string> TakeProblems();

    /// Whether any line logged so far contains the text.
    bool HasLogged(std::string_view text) const;

private:
    TemporaryFolder _folder;
    std::shared_ptr<SteppedTime> _time = std::make_shared<SteppedTime>(TestStartUtc);
    std::vector<std::string> _lines;
    std::vector<std::string> _problems;
    std::unique_ptr<Engine> _engine;
};

}  // namespace pelmora
