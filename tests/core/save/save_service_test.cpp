/*
 * Checks that a save survives failures: SaveService writes a new state, keeps the replaced one as
 * a backup, and falls back from the save to the backup to a new game when loading. Most tests run
 * on a MemoryFileSystem that can fail a chosen operation, die or lose recent name changes. Device
 * ties that disk to a service and collects its warnings. The number of spices in a record tells
 * which state a load returned.
 */
#include "core/save/save_service.h"

#include <gmock/gmock.h>

#include "base/text.h"
#include "core/save/save_json.h"
#include "tests/base/support/memory_file_system.h"
#include "tests/base/support/temporary_folder.h"
#include "tests/core/support/hostile_json.h"
#include "tests/core/support/late_game_save.h"

namespace pelmora {

namespace {

using testing::AnyOf;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::StartsWith;

// Files set aside carry this time in their names, so NewGameWarning and the expected
// ".illisible-1234" paths must change with it.
constexpr UnixSeconds Now = 1234;
constexpr char Path[] = "data/save.json";
constexpr char BackupPath[] = "data/save.json.bak";
constexpr char NewGameWarning[] =
    "Sauvegarde et secours illisibles : nouvelle partie (copies gardées en .illisible-1234).";

// States are told apart by their spices.
constexpr std::int64_t NewGame = 0;
// The values rise with age order and differ from the 0 of a new game, so one number identifies the
// file that was read.
constexpr std::int64_t Older = 1;
constexpr std::int64_t Previous = 2;
constexpr std::int64_t Latest = 3;

std::string SaveText(std::int64_t spices) {
    return SaveToJson({.Spices = spices});
}

using Files = std::map<std::string, std::string>;

// A service on a simulated disk that starts with the given files.
struct Device {
    explicit Device(const Files& files) {
        for (const auto& [path, bytes] : files) disk.Put(path, bytes);
    }

    std::int64_t LoadSpices() const { return service.Load(Now).Spices; }

    // The service is built from the disk and its callback writes to the warnings, so both are
    // declared before it: members are built in this order and destroyed in reverse.
    MemoryFileSystem disk;
    std::vector<std::string> warnings;
    SaveService service{Path, [this](const std::string& warning) { warnings.push_back(warning); }, disk};
};

// A disk before the save under test, with the spices that a load gives at that point in `state`.
struct Start {
    const char* name;
    Files files;
    // For a damaged save this is the state of the backup, and for an empty disk it is NewGame.
    std::int64_t state;
    bool canExchange = true;
};

/// Saves with one operation failing, then loads, before and after a power cut. False once `operation` is past
/// the last one of a save.
bool CheckFailedSave(const Start& start, int operation, FileFault fault, std::size_t survivingChanges) {
    // The four nested loops of the caller run this many times, so a failed check has to name its
    // combination.
    SCOPED_TRACE(testing::Message() << start.name << ", operation " << operation << ", fault "
                                    << static_cast<int>(fault) << ", surviving " << survivingChanges);
    Device device(start.files);
    device.disk.canExchange = start.canExchange;
    device.disk.FailAt(operation, fault);
    bool saved = false;
    try {
        device.service.Save({.Spices = Latest});
        saved = true;
    } catch (const FileError&) {
        // The process is still running, and the error may have come before or after the new file
        // took its place. Both states are acceptable, but a mix or a new game is not.
        EXPECT_THAT(device.LoadSpices(), AnyOf(start.state, Latest));
    } catch (const ProcessDied&) {
        // No load is tried here, because a dead process can do nothing until the restart below.
        EXPECT_EQ(fault, FileFault::Death);
    }
    // A short write is no failure: the rest is written next.
    EXPECT_EQ(saved, !device.disk.HasFailed() || fault == FileFault::ShortWrite);

    // The power cut keeps only the given number of name changes, so a rename that had seemed done
    // may be undone.
    device.disk.Restart(survivingChanges);
    // Once Save has returned, only Latest will do. After a failure, the earlier state is accepted
    // too.
    EXPECT_THAT(device.LoadSpices(), AnyOf(saved ? Latest : start.state, Latest));

    // What the failed attempt left behind must not block the next save. Latest + 1 is 4, a value
    // that no earlier file holds.
    device.service.Save({.Spices = Latest + 1});
    EXPECT_EQ(device.LoadSpices(), Latest + 1);
    return device.disk.HasFailed();
}

}  // namespace

TEST(SaveService, WhateverFailsLoadGivesTheOldStateOrTheNewAndTheCallerKnows) {
    // The older backup holds 1 and the save holds 2, so falling back too far shows up as a 1.
    const Files both = {{Path, SaveText(Previous)}, {BackupPath, SaveText(Older)}};
    const Start starts[] = {
        {"first save", {}, NewGame},
        {"no backup", {{Path, SaveText(Previous)}}, Previous},
        {"backup only", {{BackupPath, SaveText(Previous)}}, Previous},
        {"damaged save", {{Path, "{"}, {BackupPath, SaveText(Previous)}}, Previous},
        {"both", both, Previous},
        {"both, on a volume that cannot swap", both, Previous, false},
        {"damaged save, on a volume that cannot swap",
         {{Path, "{"}, {BackupPath, SaveText(Previous)}},
         Previous,
         false},
    };
    // Surviving counts from 0 to 3 are tried, from losing all the name changes to keeping three.
    constexpr std::size_t MostNameChanges = 3;
    using enum FileFault;
    for (const Start& start : starts) {
        for (const FileFault fault : {Io, Access, ShortWrite, DiskFull, Death}) {
            for (std::size_t surviving = 0; surviving <= MostNameChanges; ++surviving) {
                // The failing operation moves one step further on each pass, until a save finishes
                // without reaching it. This covers every step without a fixed count that would
                // have to follow changes in Save.
                int operation = 0;
                while (CheckFailedSave(start, operation, fault, surviving)) ++operation;
                // A count of 0 would mean that no failure was ever injected and the loop had
                // proved nothing.
                EXPECT_GT(operation, 0);
            }
        }
    }
}

TEST(SaveService, OnTheRealDiskTheSecondSaveMakesTheFirstItsBackup) {
    const TemporaryFolder folder;
    // The accented folder name takes a non-ASCII path through the real file system. Any warning
    // fails the test, so a missing save must load silently as a new game.
    SaveService service(folder.PathOf("données/save.json"), [](const auto& text) { FAIL() << text; });
    EXPECT_TRUE(service.Load(Now) == SaveData());

    service.Save({.Spices = Previous});
    // The first save has nothing to replace and therefore makes no backup.
    EXPECT_FALSE(service.TryRead(service.BackupPath()));

    service.Save(LateGameSave());
    EXPECT_TRUE(service.Load(Now) == LateGameSave());
    EXPECT_EQ(service.TryRead(service.BackupPath()).value().Spices, Previous);
    // The temporary file must be gone once the save is in place.
    EXPECT_FALSE(FileSystem::Real().Exists(service.TempPath()));
}

TEST(SaveService, WhereFilesCannotSwapTheReplacedSaveStillBecomesTheBackup) {
    const std::pair<const char*, Files> starts[] = {
        {"no backup", {{Path, SaveText(Previous)}}},
        {"both", {{Path, SaveText(Previous)}, {BackupPath, SaveText(Older)}}},
        {"damaged save", {{Path, "{"}, {BackupPath, SaveText(Previous)}}},
    };
    for (const auto& [name, files] : starts) {
        Device device(files);
        device.disk.canExchange = false;
        device.service.Save({.Spices = Latest});
        // The backup receives the replaced bytes as they are, even the damaged "{" of the last
        // case. Comparing the whole disk also shows that no temporary file remains.
        const Files expected = {{Path, SaveText(Latest)}, {BackupPath, files.at(Path)}};
        EXPECT_EQ(device.disk.Contents(), expected) << name;
    }
}

TEST(SaveService, LoadingRepairsWhatIsHarmless) {
    // Negative diamonds and season points become 0, whereas negative spices are kept.
    const Device device(Files{{Path, R"({"Diamonds":-5,"SeasonPoints":-3,"Spices":-5})"}});
    SaveData expected{.Spices = -5};
    // These lists are null in a default record and empty after loading. Others, such as SeenItems,
    // stay null.
    expected.OwnedSkins = expected.SeasonMilestones = expected.Purchases = std::vector<std::string>();
    expected.ClaimedFree = expected.ClaimedPaid = std::vector<int>();
    expected.ActiveBoosters.emplace();
    EXPECT_TRUE(device.service.Load(Now) == expected);
    EXPECT_THAT(device.warnings, IsEmpty());
}

TEST(SaveService, AnInconsistentSaveGivesWayToTheBackup) {
    // These texts parse without a JsonError but break a rule of the service: no record at all,
    // another version, absent gains, a negative gain or seven gains. The warning therefore says
    // "invalide" rather than "illisible".
    for (const char* text : {"null", R"({"Version":2})", R"({"Gains":null})", R"({"Gains":[0,-1]})",
                             R"({"Gains":[0,0,0,0,0,0,0]})"}) {
        const Device device({{Path, text}, {BackupPath, SaveText(Previous)}});
        EXPECT_EQ(device.LoadSpices(), Previous) << text;
        EXPECT_THAT(device.warnings, ElementsAre("Sauvegarde invalide ignorée : data/save.json")) << text;
    }
}

TEST(SaveService, AnUnreadableSaveGivesWayToTheBackup) {
    auto texts = BrokenJson(SaveText(Latest));
    // This is sound JSON with a string where a number belongs, which counts as unreadable too.
    texts.push_back(R"({"Spices":"3"})");
    for (const std::string& text : texts) {
        SCOPED_TRACE(text.substr(0, 80));
        const Device device({{Path, text}, {BackupPath, SaveText(Previous)}});
        EXPECT_EQ(device.LoadSpices(), Previous);
        // The check has to stop here on failure, since the next line reads the first warning.
        ASSERT_THAT(device.warnings,
                    ElementsAre(StartsWith("Sauvegarde illisible ignorée : data/save.json (")));
        // The warning must stay valid UTF-8 even when the file's own bytes are damaged.
        EXPECT_TRUE(IsValidUtf8(device.warnings[0]));
    }
}

TEST(SaveService, AMutatedSaveIsEitherSoundOrRefusedWithOneWarning) {
    // The spices need more than the 53 bits a double holds exactly, so a detour through floating
    // point would change them.
    const std::string valid =
        R"({"Version":1,"Gains":[1.5,20,300],"Items":{"a":1000},"SeenItems":["é"],)"
        R"("SpawnerCharges":{"k":{"Day":20805,"Used":3}},"Spices":1234567890123456789})";
    int refused = 0;
    const auto texts = MutatedJson(valid, 1000);
    for (const std::string& text : texts) {
        const Device device({{Path, text}, {BackupPath, SaveText(Previous)}});
        const SaveData data = device.service.Load(Now);
        // The spices of the backup reveal which file was used, and only a refusal may cause a
        // warning.
        const bool usedBackup = data.Spices == Previous;
        refused += usedBackup;
        EXPECT_EQ(device.warnings.size(), usedBackup ? 1u : 0u) << text;
        // Whatever is accepted must pass the service's own validation and come back unchanged from
        // another round of writing and reading.
        EXPECT_TRUE(SaveService::IsValid(data) && SaveFromJson(SaveToJson(data)) == data) << text;
    }
    // Both outcomes must occur, otherwise the mutations were all harmless or all fatal and one
    // half of the test was idle.
    EXPECT_GT(refused, 0);
    EXPECT_LT(refused, std::ssize(texts));
}

TEST(SaveService, TwoUselessFilesAreCopiedAsideBeforeANewGame) {
    const Device device({{Path, "junk"}, {BackupPath, "null"}});
    EXPECT_TRUE(device.service.Load(Now) == SaveData());
    EXPECT_THAT(device.warnings,
                ElementsAre(StartsWith("Sauvegarde illisible ignorée : data/save.json ("),
                            "Sauvegarde invalide ignorée : data/save.json.bak", NewGameWarning));
    // The originals stay in place beside their copies. The map is sorted by path, hence the
    // backup's copy before the save's.
    EXPECT_THAT(device.disk.Contents(), ElementsAre(Pair(Path, "junk"), Pair(BackupPath, "null"),
                                                    Pair("data/save.json.bak.illisible-1234", "null"),
                                                    Pair("data/save.json.illisible-1234", "junk")));
}

TEST(SaveService, FilesThatCannotBeReadAreMovedOutOfTheWayOfLaterSaves) {
    for (const FileOperation failing : {FileOperation::Open, FileOperation::Read}) {
        Device device({{Path, SaveText(Previous)}, {BackupPath, SaveText(Older)}});
        // The fault stays set for the whole pass, so setting the files aside has to work without a
        // successful call of the failing operation.
        device.disk.faults = [=](FileOperation operation, const std::string&) {
            return operation == failing ? FileFault::Access : FileFault::None;
        };
        EXPECT_EQ(device.LoadSpices(), NewGame);
        EXPECT_THAT(
            device.warnings,
            ElementsAre("Sauvegarde illisible ignorée : data/save.json (access denied)",
                        "Sauvegarde illisible ignorée : data/save.json.bak (access denied)", NewGameWarning));

        // One save would move an old file into the backup and a second would overwrite it there.
        // After two, the old bytes survive only if they had been moved elsewhere.
        device.service.Save({});
        device.service.Save({});
        EXPECT_EQ(device.disk.Contents()["data/save.json.illisible-1234"], SaveText(Previous));
        EXPECT_EQ(device.disk.Contents()["data/save.json.bak.illisible-1234"], SaveText(Older));
    }
}

TEST(SaveService, ADeadDiskGivesANewGameAndSaysThatNothingWasSetAside) {
    Device device(Files{{Path, SaveText(Previous)}});
    device.disk.faults = [](FileOperation, const std::string&) { return FileFault::Io; };
    EXPECT_EQ(device.LoadSpices(), NewGame);
    EXPECT_THAT(device.warnings,
                testing::Contains("Copie de secours impossible : data/save.json (input/output error)"));
    // The service must also cope with an empty callback while there are warnings to give, because
    // calling an empty std::function throws.
    EXPECT_NO_THROW(SaveService(Path, {}, device.disk).Load(Now));
}

}  // namespace pelmora
