/*
 * Drives the update check from manifest to installer against a local HTTPS server, with a bridge
 * that records the Java calls. UpdatingPhone holds the engine, the server and the bridge; a test
 * sets the replies, calls StartInterface() to set the check going, waits for the offer, taps
 * Update and waits for the end of the download. Order counts: a reply or a fault must be in place
 * before the request it is meant for. NetworkFaults feeds two tests, one breaking the manifest's
 * request and the other the package's.
 */
#include "game/updates/update_checker.h"

#include <gmock/gmock.h>

#include "base/files.h"
#include "engine/canvas/controls/ui_button.h"
#include "engine/network/http_request.h"
#include "engine/platform/application.h"
#include "engine/runtime/time.h"
#include "game/ui/toolkit/game_pause.h"
#include "game/updates/package_path.h"
#include "tests/base/support/memory_file_system.h"
#include "tests/engine/support/test_ui.h"
#include "tests/game/support/updating_phone.h"

namespace pelmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Midway = HttpReply::Midway;

constexpr const char* Interrupted = "Téléchargement interrompu. Vérifie ta connexion et réessaie.";
constexpr const char* Corrupt = "Téléchargement corrompu, réessaie.";
constexpr const char* Unreadable = "Le fichier téléchargé est illisible. Réessaie.";
constexpr const char* NotOpened = "La mise à jour n'a pas pu s'ouvrir. Réessaie.";

void Tap(UpdatingPhone& phone, std::string_view button) {
    TestUi::Tap(phone.engine, TestUi::Named(button));
}

float BarFill() {
    return TestUi::Named("Progress/Bar").Get<UiRect>()->anchorMax.x;
}

bool IsCached(const UpdatingPhone& phone) {
    return Application::Files().Exists(phone.CachedPackage());
}

/// Gives the check the time of two whole requests, and tells whether it reached the server.
bool LetCheckEnd(UpdatingPhone& phone) {
    // A check that ends in silence gives no event to wait for, so two probes to the same server,
    // one after the other, serve as its clock. Their path is not the manifest's, so they do not
    // count below.
    for (int i = 0; i < 2; ++i) {
        HttpRequest probe({.address = phone.server.Address() + "probe", .timeoutSeconds = 1});
        EXPECT_TRUE(phone.Await([&] { return probe.Poll(); }));
    }
    return std::ranges::count(phone.server.Requests(), UpdatingPhone::ManifestPath) > 0;
}

/// Takes the offer, and runs until half of a package that then stalls has come.
void DownloadHalf(UpdatingPhone& phone) {
    HttpReply package = phone.Package();
    package.midway = Midway::Stalls;
    phone.server.Serve(UpdatingPhone::PackagePath, package);
    ASSERT_TRUE(phone.AwaitOffer());
    Tap(phone, "Update");
    // The package is 8 blocks, so half is 4 / 8, exact in a float. As the reply stalls there, the
    // value holds and cannot be missed between two polls.
    ASSERT_TRUE(phone.Await([] { return BarFill() == 0.5f; }));
}

TEST(UpdateChecker, OffersDownloadsAndHandsOverANewerRelease) {
    UpdatingPhone phone;
    phone.StartInterface();
    ASSERT_TRUE(phone.AwaitOffer());
    EXPECT_THAT(TestUi::Texts(),
                ElementsAre("Nouvelle version 0.58", "Une île de plus.", "Plus tard", "Mettre à jour"));

    DownloadHalf(phone);
    EXPECT_FALSE(TestUi::IsShown("Buttons"));
    EXPECT_TRUE(GamePause::Paused());
    EXPECT_THAT(phone.bridge.calls, IsEmpty());

    phone.server.Resume();
    ASSERT_TRUE(phone.AwaitEndOfDownload());
    // The order is part of the check: the file becomes a content URI, the intent is filled before
    // startActivity, and the handles go back last to first. $1, the activity, is not released.
    const std::vector<std::string> handOver = {
        "$1 = activity",
        "$2 = $1.getApplicationContext()",
        "$3 = new java.io.File('" + phone.CachedPackage() + "')",
        "$4 = class androidx.core.content.FileProvider",
        "$5 = $4::getUriForFile($2, 'test.game.updates', $3)",
        "$6 = new android.content.Intent('android.intent.action.VIEW')",
        "$6.setDataAndType($5, 'application/vnd.android.package-archive')",
        "$6.addFlags(268435457)",
        "$1.startActivity($6)",
        "release $6",
        "release $5",
        "release $4",
        "release $3",
        "release $2"};
    EXPECT_EQ(phone.bridge.calls, handOver);
    EXPECT_EQ(ReadFile(Application::Files(), phone.CachedPackage()).size(), 8 * UpdatingPhone::BlockBytes);
    EXPECT_FALSE(TestUi::IsShown("UpdatePrompt"));
    EXPECT_FALSE(GamePause::Paused());
}

TEST(UpdateChecker, AsksNothingOffAndroidInALocalBuildOrWithoutAServer) {
    const struct {
        PhoneSetup setup;
        bool hasServer = true;
        bool saysLocal = false;
    } cases[] = {{.setup = {.isAndroid = false}},
                 {.setup = {.versionName = "1.2"}, .saysLocal = true},
                 {.hasServer = false}};
    for (const auto& [setup, hasServer, saysLocal] : cases) {
        UpdatingPhone phone(setup);
        if (!hasServer) UpdateChecker::SetServer("");
        phone.StartInterface();
        // False means that no manifest was asked for. The next check rules out a request that was
        // tried and failed, which would be logged.
        EXPECT_FALSE(LetCheckEnd(phone));
        EXPECT_FALSE(phone.engine.HasLogged("injoignable"));
        EXPECT_EQ(
            phone.engine.HasLogged("Mise à jour : build local sans numéro de version, vérification ignorée."),
            saysLocal);
    }
}

TEST(UpdateChecker, OffersOnlyASoundManifestOfANewerReleaseAndIsSilentOtherwise) {
    // Only the first is offered: 57 is not newer than what the phone runs, the third path climbs
    // out of the base, and the last carries a stray quote. The manifest is fetched in all four
    // cases, so its content decides.
    const std::tuple<int, const char*, bool> cases[] = {
        {58, "58.apk", true}, {57, "57.apk", false}, {58, "../58.apk", false}, {58, "\"broken", false}};
    for (const auto& [code, apk, offered] : cases) {
        UpdatingPhone phone;
        phone.server.Serve(UpdatingPhone::ManifestPath, phone.Manifest(code, apk));
        phone.StartInterface();
        EXPECT_TRUE(LetCheckEnd(phone)) << apk;
        EXPECT_EQ(TestUi::IsShown("UpdatePrompt"), offered) << apk;
        EXPECT_FALSE(phone.engine.HasLogged("Mise à jour")) << apk;
    }
}

TEST(UpdateChecker, AcceptsOnlyPackagePathsBelowTheBase) {
    // Dots inside a name, as in a..b.apk, are no step up, and a colon is fine once the query has
    // begun.
    for (const char* path : {"a.apk", "builds/0.58/a..b.apk", "./a%20b.apk?at=1:2", "été.apk"})
        EXPECT_TRUE(StaysBelowBase(path)) << path;
    // Refused are a path with its own root, host or scheme, a step up whether plain,
    // percent-encoded or cut short by ? or #, backslashes, blanks and control characters.
    // a/../../b goes into a, back to the base, then above it.
    for (const char* path :
         {"", "/a.apk", "//host/a.apk", "https://host/a.apk", "file:a.apk", "..", "a/../../b", "%2e%2E/a",
          ".%2e/a", "..%2Fa", "..?a", "..#a", "a\\b", "a%5Cb", "a b", "a\r\nb", "a\tb", "a\x7f"})
        EXPECT_FALSE(StaysBelowBase(path)) << path;
}

/// Each breaks the next request for `path`, whether that is the manifest's or the package's.
struct NetworkFault {
    const char* reason;  ///< The start of the request's error text.
    void (*cause)(UpdatingPhone& phone, const char* path);
};

// Some rows spoil the reply at path; others change the address or the trusted authority through
// static calls, so they hit whatever is requested next, whichever path is given.
constexpr NetworkFault NetworkFaults[] = {
    {"Failed to connect",
     [](UpdatingPhone&, const char*) { UpdateChecker::SetServer("https://127.0.0.1:1/"); }},
    {"The requested URL returned error: 503",
     [](UpdatingPhone& phone, const char* path) {
         phone.server.Serve(path, {.status = 503, .body = "Busy"});
     }},
    {"HTTP status 300", [](UpdatingPhone& phone,
                           const char* path) { phone.server.Serve(path, {.status = 300, .body = "Pick"}); }},
    {"transfer closed",
     [](UpdatingPhone& phone, const char* path) {
         phone.server.Serve(path, {.body = "Half", .repeats = 2, .midway = Midway::HangsUp});
     }},
    {"SSL certificate problem",
     [](UpdatingPhone&, const char*) { HttpRequest::TrustOnly(HttpsServer().Authority()); }},
    {"SSL certificate problem", [](UpdatingPhone&, const char*) { HttpRequest::TrustOnly(""); }},
    {"SSL: no alternative certificate subject name",
     [](UpdatingPhone& phone, const char*) {
         // localhost reaches the same server under a name that its certificate does not carry.
         UpdateChecker::SetServer(phone.server.Address("https://localhost") + "game/");
     }},
    {"Protocol \"http\" not supported",
     [](UpdatingPhone& phone, const char* path) {
         phone.server.Serve(path, {.status = 302, .location = phone.server.Address("http://127.0.0.1")});
     }},
    {"Protocol \"http\" not supported",
     [](UpdatingPhone& phone, const char*) {
         UpdateChecker::SetServer(phone.server.Address("http://127.0.0.1"));
     }},
};

TEST(UpdateChecker, LogsWhyTheServerIsOutOfReachAndShowsNothing) {
    for (const auto& [reason, cause] : NetworkFaults) {
        SCOPED_TRACE(reason);
        UpdatingPhone phone;
        cause(phone, UpdatingPhone::ManifestPath);
        phone.StartInterface();
        ASSERT_TRUE(phone.Await([&] { return phone.engine.HasLogged("injoignable"); }));
        EXPECT_TRUE(phone.engine.HasLogged(std::string("Mise à jour : serveur injoignable (") + reason));
        EXPECT_FALSE(TestUi::IsShown("UpdatePrompt"));
    }
}

TEST(UpdateChecker, GivesTheManifestFiveSeconds) {
    UpdatingPhone phone;
    phone.server.Serve(UpdatingPhone::ManifestPath, {.body = "{}", .midway = Midway::Stalls});
    phone.StartInterface();
    // 4.9 s pass in silence and 5.1 s do not, which pins the limit at five.
    phone.Skip(4.9);
    EXPECT_FALSE(phone.engine.HasLogged("injoignable"));
    phone.Skip(0.2);
    EXPECT_TRUE(phone.engine.HasLogged("Mise à jour : serveur injoignable (Request timed out)."));
}

// After a failure the sentence takes the place of the notes, both buttons are back and the game
// stays paused. A failed ASSERT_TRUE leaves this helper alone; the calling test goes on.
void ExpectFailure(UpdatingPhone& phone, const char* sentence) {
    ASSERT_TRUE(phone.AwaitEndOfDownload());
    EXPECT_THAT(TestUi::Texts(),
                ElementsAre("Nouvelle version 0.58", sentence, "Plus tard", "Mettre à jour"));
    EXPECT_TRUE(GamePause::Paused());
    EXPECT_FALSE(phone.bridge.HasStartedActivity());
}

void ExpectRetryToSucceed(UpdatingPhone& phone) {
    // Must come before the click, which starts the new request. The bar is read straight after
    // that click and must already be back at 0, whatever the failed download left.
    phone.Mend();
    TestUi::Named("Update").Get<UiButton>()->Click();
    EXPECT_EQ(BarFill(), 0);
    ASSERT_TRUE(phone.AwaitEndOfDownload());
    EXPECT_TRUE(phone.bridge.HasStartedActivity());
    EXPECT_FALSE(GamePause::Paused());
}

TEST(UpdateChecker, ReportsANetworkFaultDuringTheDownloadThenRetries) {
    for (const auto& [reason, cause] : NetworkFaults) {
        SCOPED_TRACE(reason);
        UpdatingPhone phone;
        // An old file at the package's place must be gone after a failure even where no byte
        // arrived, as when the connection is refused.
        ReplaceFile(Application::Files(), phone.CachedPackage(), "stale");
        phone.StartInterface();
        ASSERT_TRUE(phone.AwaitOffer());
        // Set after the offer, so that the manifest gets through. The rows that change the server
        // work here because the package's address is formed after that.
        cause(phone, UpdatingPhone::PackagePath);
        Tap(phone, "Update");
        ExpectFailure(phone, Interrupted);
        EXPECT_FALSE(IsCached(phone));
        ExpectRetryToSucceed(phone);
    }
}

TEST(UpdateChecker, ReportsAFaultOnThePhoneOrInThePackageThenRetries) {
    using enum FileOperation;
    // Up to the closing of the file, a fault counts as an interruption and leaves nothing behind.
    // After that, a corrupt file is deleted unless Delete itself fails, while one that cannot be
    // read or handed over stays in place.
    const struct {
        const char* sentence;
        std::optional<FileOperation> failing;
        bool tampered = false;
        const char* javaFailsAt = "";
        bool warns = false;
        bool fileStays = false;
    } cases[] = {
        {.sentence = Interrupted, .failing = CreateFolder},
        {.sentence = Interrupted, .failing = Create},
        {.sentence = Interrupted, .failing = Write},
        {.sentence = Interrupted, .failing = Close},
        {.sentence = Corrupt, .tampered = true},
        {.sentence = Corrupt, .failing = Delete, .tampered = true, .warns = true, .fileStays = true},
        {.sentence = Unreadable, .failing = Read, .warns = true, .fileStays = true},
        {.sentence = NotOpened, .javaFailsAt = "= activity", .warns = true, .fileStays = true},
        {.sentence = NotOpened, .javaFailsAt = "startActivity", .warns = true, .fileStays = true},
    };
    for (const auto& fault : cases) {
        // The row's index. It needs fault to be a reference into cases, since a copy would have an
        // address of its own.
        SCOPED_TRACE(&fault - cases);
        // Declared before the phone, which is given a pointer to it and so must be destroyed
        // first.
        MemoryFileSystem files;
        UpdatingPhone phone({.files = &files});
        phone.StartInterface();
        ASSERT_TRUE(phone.AwaitOffer());
        files.faults = [&](FileOperation operation, const std::string&) {
            // With failing unset the comparison is false for every operation, and no fault is
            // raised.
            return operation == fault.failing ? FileFault::Access : FileFault::None;
        };
        if (fault.tampered) phone.server.Serve(UpdatingPhone::PackagePath, {.body = "Something else"});
        // Matches part of a recorded call: "= activity" is the first of the hand-over, and
        // startActivity the last before the releases.
        phone.bridge.failsAt = fault.javaFailsAt;

        Tap(phone, "Update");
        ExpectFailure(phone, fault.sentence);
        EXPECT_EQ(!phone.engine.TakeProblems().empty(), fault.warns);
        EXPECT_EQ(IsCached(phone), fault.fileStays);

        files.faults = nullptr;
        ExpectRetryToSucceed(phone);
    }
}

TEST(UpdateChecker, GivesTheDownloadTenMinutesAndLetsThePlayerPutItOff) {
    UpdatingPhone phone;
    phone.StartInterface();
    DownloadHalf(phone);
    // 599 s are still within the limit and 601 s are past it.
    phone.Skip(599);
    EXPECT_TRUE(TestUi::IsShown("Progress"));
    phone.Skip(2);
    ExpectFailure(phone, Interrupted);
    EXPECT_FALSE(IsCached(phone));

    Tap(phone, "Later");
    EXPECT_FALSE(TestUi::IsShown("UpdatePrompt"));
    EXPECT_FALSE(GamePause::Paused());
}

TEST(UpdateChecker, LeavesNoHalfPackageAndNoPauseWhenDestroyedMidway) {
    UpdatingPhone phone;
    SceneObject& canvas = phone.StartInterface();
    DownloadHalf(phone);
    // Without this, the absence checked below would prove nothing.
    EXPECT_TRUE(IsCached(phone));

    canvas.Destroy();
    phone.engine.Step(2);
    EXPECT_FALSE(IsCached(phone));
    EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace pelmora
