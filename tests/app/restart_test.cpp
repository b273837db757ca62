#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <thread>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include "base/files.h"
#include "base/text.h"
#include "core/save/save_json.h"
#include "core/save/save_service.h"
#include "core/zones/zone_id.h"
#include "engine/maths/random.h"
#include "tests/app/support/program_process.h"
#include "tests/base/support/environment_setting.h"
#include "tests/base/support/temporary_folder.h"

namespace pelmora {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::string_view ReadyLine = "[Monde] prêt";
constexpr double MostSecondsToReady = 120;

/// A player's save with some of everything, and an assistant at work: each save that follows carries a later
/// moment up to which its hunting was counted, so that no two saves of one run are alike.
SaveData VeteransSave() {
    SaveData save;
    save.Gains = {40, 12, 0, 0, 0, 0};
    save.TitleSeen = true;
    save.BossesDefeated = {std::string(NameOf(ZoneId::Potager))};
    save.Upgrades = {{"assistant", 1}};
    save.AssistantZone = std::string(NameOf(ZoneId::Potager));
    save.Spices = 500;
    return save;
}

/// Whether `save` can only have come from `origin`, by play: nothing of it is lost.
bool DescendsFrom(const SaveData& save, const SaveData& origin) {
    for (std::size_t i = 0; i < origin.Gains.size(); ++i) {
        if (save.Gains[i] < origin.Gains[i]) return false;
    }
    return save.TitleSeen == origin.TitleSeen && save.BossesDefeated == origin.BossesDefeated &&
           save.Upgrades->contains("assistant");
}

/// The save and its companions, as a kill left them, judged the way the game will load them.
struct SaveOnDisk {
    std::optional<std::string> main;
    std::optional<std::string> backup;

    static std::optional<std::string> Read(const std::string& path) {
        if (!std::filesystem::exists(path)) return std::nullopt;
        return ReadFile(FileSystem::Real(), path);
    }

    /// The record, or nothing when the text is torn or not a save.
    static std::optional<SaveData> Parse(const std::optional<std::string>& text) {
        if (!text) return std::nullopt;
        try {
            std::optional<SaveData> data = SaveFromJson(*text);
            if (data && SaveService::IsValid(*data)) return data;
        } catch (const JsonError&) {
        }
        return std::nullopt;
    }
};

/// Watches the save's folder, and tells when a save begins to be written and when one has been put in place.
class SaveWatch {
public:
    explicit SaveWatch(const std::string& folder) : _fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        std::filesystem::create_directories(folder);
        inotify_add_watch(_fd, folder.c_str(), IN_CREATE | IN_MODIFY | IN_MOVED_TO);
    }
    ~SaveWatch() { close(_fd); }
    SaveWatch(const SaveWatch&) = delete;
    SaveWatch& operator=(const SaveWatch&) = delete;

    /// Waits up to a millisecond. True when a save has begun to be written since the last call.
    bool Writing() {
        pollfd watched{.fd = _fd, .events = POLLIN, .revents = 0};
        if (poll(&watched, 1, 1) <= 0) return false;
        alignas(inotify_event) char buffer[4096];
        bool writing = false;
        for (ssize_t size; (size = read(_fd, buffer, sizeof buffer)) > 0;) {
            for (ssize_t at = 0; at < size;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if (event->len > 0 && std::string_view(event->name) == "save.json.tmp" &&
                    (event->mask & (IN_CREATE | IN_MODIFY)))
                    writing = true;
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return writing;
    }

private:
    int _fd;
};

/// When a run is killed: during the start, at some moment of play, or in the middle of writing a save.
enum class KillPlan { DuringStart, InPlay, MidWrite };

/// The real program on one home, killed over and over at moments drawn from a seed, and started again.
class KilledOverAndOver {
public:
    explicit KilledOverAndOver(std::uint64_t seed) : _dice(seed), _watch(SaveFolder()) {
        SaveService(SavePath()).Save(_origin);
        NoteSave();
    }

    /// Starts the program, kills it as planned, and judges what it left.
    void Cycle(int number) {
        const int draw = _dice.Below(10);
        const KillPlan plan = draw < 2   ? KillPlan::DuringStart
                              : draw < 6 ? KillPlan::InPlay
                                         : KillPlan::MidWrite;
        const std::string context = fmt::format("kill {}", number);
        const bool tornAtStart = _torn;
        {
            ProgramProcess game(_home.Path(), Switches(), _home.PathOf("out"), _home.PathOf("errors"));
            const auto start = Clock::now();
            const bool ready = Run(game, plan, start);
            EXPECT_TRUE(ready || plan == KillPlan::DuringStart) << context << ": the game never got ready";
            EXPECT_TRUE(game.IsRunning())
                << context << ": the game ended by itself, with status " << game.ExitStatus();
            game.Kill();
        }
        ExpectQuiet(context, tornAtStart);
        Judge(context);
        ++_kills[static_cast<int>(plan)];
        // Now and then the save is torn after the kill, as a power cut may leave it.
        if (_dice.Below(10) == 0) Tear();
    }

    /// A last start, left to quit by itself: it finds the save good and says nothing on the error stream.
    void EndQuietly() {
        const bool tornAtStart = _torn;
        {
            std::vector<std::string> switches = Switches();
            switches.insert(switches.end(), {"-quit-after", "3"});
            ProgramProcess game(_home.Path(), switches, _home.PathOf("out"), _home.PathOf("errors"));
            while (game.IsRunning()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
            EXPECT_EQ(game.ExitStatus(), 0);
        }
        EXPECT_THAT(ReadFile(FileSystem::Real(), _home.PathOf("out")), testing::HasSubstr(ReadyLine));
        ExpectQuiet("the last run", tornAtStart);
        Judge("the last run");
    }

    std::string Report() const {
        return fmt::format(
            "{} during the start, {} in play, {} while a save was being written ({} more waited for one in "
            "vain); "
            "{} saves seen, {} torn after the kill; the temporary file left {} times, {} of them "
            "part-written",
            _kills[0], _kills[1], _kills[2] - _writesAwaitedInVain, _writesAwaitedInVain, _saves, _tears,
            _temporaries, _tornTemporaries);
    }

private:
    static std::vector<std::string> Switches() { return {"-no-render", "-fixed-step"}; }

    std::string SaveFolder() const { return _home.PathOf("data/pelmora"); }
    std::string SavePath() const { return JoinPath(SaveFolder(), "save.json"); }

    /// Until the planned moment, noting each save that is in place. Whether the game got ready.
    bool Run(ProgramProcess& game, KillPlan plan, Clock::time_point start) {
        const double delay = plan == KillPlan::DuringStart ? _dice.Range(0, 0.5f) : _dice.Range(0, 2);
        std::optional<Clock::time_point> readyAt;
        for (;;) {
            const bool writing = _watch.Writing();
            if (plan == KillPlan::MidWrite && writing && readyAt) {
                // A few microseconds more or less put the kill at any point of the write.
                std::this_thread::sleep_for(std::chrono::microseconds(_dice.Below(400)));
                return true;
            }
            NoteSave();
            const auto now = Clock::now();
            if (!readyAt && Contains(ReadFile(FileSystem::Real(), _home.PathOf("out")), ReadyLine))
                readyAt = now;
            const auto since = [&](Clock::time_point moment) {
                return std::chrono::duration<double>(now - moment).count();
            };
            if (plan == KillPlan::DuringStart && since(start) >= delay) return readyAt.has_value();
            if (plan == KillPlan::InPlay && readyAt && since(*readyAt) >= delay) return true;
            // A save comes at least every 30 s of play, which the fixed step runs through in a second or so.
            if (plan == KillPlan::MidWrite && readyAt && since(*readyAt) >= 20) {
                ++_writesAwaitedInVain;
                return true;
            }
            if (!readyAt && since(start) >= MostSecondsToReady) return false;
            if (!game.IsRunning()) return readyAt.has_value();
        }
    }

    /// Each save is a new file put in place, stamped with the moment that it was written.
    void NoteSave() {
        std::error_code missing;
        const auto written = std::filesystem::last_write_time(SavePath(), missing);
        if (missing || written == _lastWritten) return;
        _lastWritten = std::max(written, _lastWritten);
        ++_saves;
        if (SaveOnDisk::Parse(SaveOnDisk::Read(SavePath()))) _torn = false;
    }

    /// Cuts the save short at any byte, as a failing disk might, while its backup is good.
    void Tear() {
        if (!SaveOnDisk::Parse(SaveOnDisk::Read(BackupPathOf(SavePath())))) return;
        const std::string text = ReadFile(FileSystem::Real(), SavePath());
        WriteFile(FileSystem::Real(), SavePath(), text.substr(0, _dice.Below(static_cast<int>(text.size()))));
        _lastWritten = std::filesystem::last_write_time(SavePath());
        _torn = true;
        ++_tears;
    }

    /// Nothing on the error stream, but that the save was found torn when the run began with it so.
    void ExpectQuiet(const std::string& context, bool tornAtStart) const {
        const std::string errors = ReadFile(FileSystem::Real(), _home.PathOf("errors"));
        if (!tornAtStart) {
            EXPECT_EQ(errors, "") << context;
            return;
        }
        for (const std::string_view line : Split(errors, '\n')) {
            if (line.empty()) continue;
            EXPECT_THAT(std::string(line), testing::HasSubstr("Sauvegarde illisible ignorée")) << context;
        }
    }

    void Judge(const std::string& context) {
        const SaveOnDisk disk{SaveOnDisk::Read(SavePath()), SaveOnDisk::Read(BackupPathOf(SavePath()))};
        const std::optional<SaveData> backup = SaveOnDisk::Parse(disk.backup);
        std::optional<SaveData> main = SaveOnDisk::Parse(disk.main);
        if (!main && _torn) {
            // Until the game next saves, it starts from the backup.
            ASSERT_TRUE(backup) << context << ": the save was torn, and the backup is of no use";
            main = backup;
        }
        // The game replaces the file whole: only a cut made from outside can tear it.
        ASSERT_TRUE(main) << context << ": the save is torn or missing, "
                          << disk.main.value_or("(none)").size() << " bytes; the backup is "
                          << (backup ? "good" : "bad");
        EXPECT_TRUE(DescendsFrom(*main, _origin)) << context << ": the save lost progress\n" << *disk.main;

        // It is the last save that was put in place, or one made since: no older file ever comes back.
        const auto written = std::filesystem::last_write_time(SavePath());
        EXPECT_GE(written, _lastWritten)
            << context << ": the save is older than the last one seen, by "
            << std::chrono::duration<double>(_lastWritten - written).count() << " s";
        NoteSave();

        const std::string temporary = TempPathOf(SavePath());
        if (std::filesystem::exists(temporary)) {
            ++_temporaries;
            if (!SaveOnDisk::Parse(SaveOnDisk::Read(temporary))) ++_tornTemporaries;
        }
        for (const auto& entry : std::filesystem::directory_iterator(SaveFolder()))
            EXPECT_FALSE(Contains(entry.path().filename().string(), "illisible"))
                << context << ": " << entry.path();
    }

    TemporaryFolder _home;
    RandomStream _dice;
    SaveWatch _watch;
    const SaveData _origin = VeteransSave();
    std::filesystem::file_time_type _lastWritten = std::filesystem::file_time_type::min();
    int _saves = 0;
    int _kills[3] = {};
    int _writesAwaitedInVain = 0;
    bool _torn = false;  ///< The save was cut short from outside, and the game has not saved since.
    int _tears = 0;
    int _temporaries = 0;
    int _tornTemporaries = 0;
};

/// The suite kills it ten times. The long form, with a seed of one's choosing:
///
///     PELMORA_KILLS=200 PELMORA_KILL_SEED=7 ctest --preset release -R app.Restart -V
TEST(Restart, KilledAtAnyMomentItStartsAgainFromTheLastSave) {
    const int kills = static_cast<int>(EnvironmentSetting("PELMORA_KILLS", 10));
    KilledOverAndOver game(static_cast<std::uint64_t>(EnvironmentSetting("PELMORA_KILL_SEED", 1)));
    for (int kill = 1; kill <= kills && !testing::Test::HasFatalFailure(); ++kill) game.Cycle(kill);
    if (!testing::Test::HasFatalFailure()) game.EndQuietly();
    std::cout << game.Report() << "\n";
}

}  // namespace
}  // namespace pelmora
