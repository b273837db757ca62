/*
 * Checks how a photo stage chooses its views and cameras from the command line and a camera file,
 * and how it clears a boss out of the picture. The camera and selection tests start an engine with
 * given arguments over an in-memory file system. The boss test uses an arena, and passes what
 * StepAside returns on to StepBack, which needs it to restore the boss.
 */
#include "game/capture/photo_stage.h"

#include <gmock/gmock.h>

#include "base/files.h"
#include "engine/navigation/navigation_agent.h"
#include "tests/base/support/memory_file_system.h"
#include "tests/engine/support/test_engine.h"
#include "tests/game/support/arena.h"

namespace pelmora {
namespace {

constexpr StageLook Plain{.logPrefix = "Test : photo "};
constexpr CameraShot BuiltIn{{1, 2, 3}, {4, 5, 6}, 50};

// The engine holds a pointer to the files, so they are declared first and outlive it. The stage is
// built before the constructor's body makes the engine, so its own construction cannot depend on
// one.
struct Staged {
    explicit Staged(std::vector<std::string> arguments) {
        engine =
            std::make_unique<TestEngine>(EngineConfig{.arguments = std::move(arguments), .files = &files});
    }

    MemoryFileSystem files;
    std::unique_ptr<TestEngine> engine;
    PhotoStage stage{Plain, "photos", nullptr, nullptr, nullptr};
};

TEST(PhotoStage, TakesTheLastFullLineOfACameraFileForEachView) {
    Staged staged({"-test-cams", "cams.txt"});
    WriteFile(staged.files, "cams.txt",
              "03 0 1 2 3 4 5 40\n"
              "03 9 9 9 8 8 8 30\n"
              "04 1 2 3 4 5 6\n"       // seven fields: no override
              "05 1 2 3 4 5 6 7 \n"    // a trailing space makes an empty ninth field, which is ignored
              "01  2 3 4 5 6 7 8\n");  // two spaces make an empty number
    // A single bad number fails the whole read, even after good lines, so the file is written
    // again without that line before the cameras are looked at.
    EXPECT_THROW(staged.stage.ReadCameraFile("-test-cams"), std::runtime_error);

    WriteFile(staged.files, "cams.txt",
              "03 0 1 2 3 4 5 40\n03 9 9 9 8 8 8 30\n04 1 2 3 4 5 6\n05 1 2 3 4 5 6 7 \n");
    staged.stage.ReadCameraFile("-test-cams");
    EXPECT_EQ(staged.stage.Cam("03", BuiltIn).from, Vec3(9, 9, 9));
    EXPECT_EQ(staged.stage.Cam("03", BuiltIn).fov, 30);
    // Too few fields, like an id that the file does not have, leave the built-in camera in place.
    EXPECT_EQ(staged.stage.Cam("04", BuiltIn).from, BuiltIn.from);
    EXPECT_EQ(staged.stage.Cam("05", BuiltIn).fov, 7);
    EXPECT_EQ(staged.stage.Cam("06", BuiltIn).at, BuiltIn.at);
}

TEST(PhotoStage, NamesTheFileAndTheLineOfANumberThatDoesNotParse) {
    Staged staged({"-test-cams", "cams.txt"});
    WriteFile(staged.files, "cams.txt", "03 0 1 2 3 4 5 40\n07 0 1 deux 3 4 5 40\n");
    try {
        staged.stage.ReadCameraFile("-test-cams");
        FAIL() << "a bad number was read";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(),
                    testing::AllOf(testing::HasSubstr("cams.txt, ligne 2"), testing::HasSubstr("« deux »")));
    }
}

TEST(PhotoStage, PicksTheViewsThatOnlyNamesWhole) {
    // Without the option, or without a value after it, each view is wanted. With one, ids are
    // compared whole: "1" picks neither "01" nor "12".
    const std::pair<std::vector<std::string>, std::vector<std::string_view>> cases[] = {
        {{}, {"01", "02", "12"}},
        {{"-only"}, {"01", "02", "12"}},
        {{"-only", ""}, {"01", "02", "12"}},
        {{"-only", "02 12"}, {"02", "12"}},
        {{"-only", "1"}, {}},
    };
    for (const auto& [arguments, wanted] : cases) {
        // Wanted is static and takes just the id, so each case needs an engine of its own to
        // supply the arguments.
        Staged staged(arguments);
        for (const std::string_view id : {"01", "02", "12"})
            EXPECT_EQ(PhotoStage::Wanted(id), std::ranges::count(wanted, id) == 1) << id;
    }
}

TEST(PhotoStage, SendsTheBossOutOfACloseUpAndBringsItBackAsItWas) {
    struct Case {
        std::string_view boss;
        bool brainOn, agentOn;
    };
    constexpr Case Cases[] = {{"a boss that fights", true, true},
                              {"a boss settled by an earlier view", false, true},
                              {"a boss held still", false, false}};
    for (const Case& test : Cases) {
        SCOPED_TRACE(test.boss);
        Arena arena({.chefAttacks = false});
        const Handle<EnemyBrain> boss = arena.Spawn({.maxHealth = 300, .rank = EnemyRank::Boss}, {3, 0, 21});
        arena.Step();
        ASSERT_EQ(PhotoStage::FirstBoss(), boss);
        const Vec3 place = boss->Object().Position();
        const Handle<NavigationAgent> agent = boss->Object().Get<NavigationAgent>();
        // Set after the arena's step, so that the boss is settled when it gets the state that
        // StepBack must bring back.
        boss->SetEnabled(test.brainOn);
        agent->SetEnabled(test.agentOn);

        const SteppedAside aside = PhotoStage::StepAside(boss);
        // Thirty frames give anything still moving the boss time to act; it must stay more than 40
        // away with its agent off.
        arena.Step(30);
        EXPECT_FALSE(PhotoStage::FirstBoss());
        EXPECT_FALSE(agent->IsEnabled());
        EXPECT_GT(Distance(boss->Object().Position(), place), 40);

        PhotoStage::StepBack(aside);
        EXPECT_EQ(boss->Object().Position(), place);
        EXPECT_EQ(boss->IsEnabled(), test.brainOn);
        EXPECT_EQ(agent->IsEnabled(), test.agentOn);
        // FirstBoss passes over a boss whose brain is off, so after the return it finds this one
        // just in the case where the brain was on before.
        EXPECT_EQ(PhotoStage::FirstBoss() == boss, test.brainOn);
    }
    PhotoStage::StepBack(PhotoStage::StepAside(nullptr));  // no boss in the zone: nothing to move
}

}  // namespace
}  // namespace pelmora
