/*
 * Wraps an engine so that a test repeats exactly and cannot overlook a logged problem. The
 * constructor fills the gaps in the configuration and redirects the log into two lists, one of all
 * lines and one of warnings and errors. TakeProblems empties the second list, and whatever is left
 * in it at destruction becomes a test failure.
 */
#include "tests/engine/support/test_engine.h"

#include <gtest/gtest.h>

#include "base/text.h"
#include "engine/runtime/log.h"

namespace pelmora {

TestEngine::TestEngine(EngineConfig config) {
    config.fixedStep = true;
    if (!config.time) config.time = _time;
    if (!config.seed) config.seed = 1;
    if (!config.folders) config.folders = UserFolders::Under(_folder.Path());
    _engine = std::make_unique<Engine>(std::move(config));
    Log::Redirect([this](Log::Level level, std::string_view line) {
        _lines.emplace_back(line);
        if (level != Log::Level::Info) _problems.emplace_back(line);
    });
}

TestEngine::~TestEngine() {
    // The engine goes first, while the log still arrives here, so problems during shutdown count
    // too. The redirection must then end, because its lambda holds `this`.
    _engine.reset();
    Log::Redirect(nullptr);
    for (const std::string& problem : _problems) ADD_FAILURE() << "Logged: " << problem;
}

void TestEngine::Step(int frames) {
    for (int i = 0; i < frames; ++i) _engine->RunFrame();
}

void TestEngine::Play(double seconds) {
    std::ignore = PlayUntil([] { return false; }, seconds);
}

bool TestEngine::PlayUntil(const std::function<bool()>& condition, double mostSeconds) {
    // The tolerance keeps rounding in the summed frame times from costing an extra frame.
    const double end = Clock::Get().unscaled + mostSeconds - Clock::Tolerance;
    // The condition is tested before the time, so one that already holds costs no frame, and one
    // met by the last frame still counts.
    while (!condition()) {
        if (Clock::Get().unscaled >= end) return false;
        Step();
    }
    return true;
}

std::vector<std::string> TestEngine::TakeProblems() {
    return std::exchange(_problems, {});
}

bool TestEngine::HasLogged(std::string_view text) const {
    return std::ranges::any_of(_lines, [&](const std::string& line) { return Contains(line, text); });
}

}  // namespace pelmora
