/*
 * Plays a phone that is offered an update, with a server of its own and a bridge that records Java
 * calls as text. The constructor makes a package and its digest, then Mend serves both the
 * manifest and the package and points the checker at them. Tests start the interface and wait for
 * its prompts by stepping the engine, and read the bridge's calls to see what was asked of Java.
 */
#include "tests/game/support/updating_phone.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include <fmt/core.h>

#include "base/files.h"
#include "base/text.h"
#include "core/release/checksum.h"
#include "engine/network/http_request.h"
#include "engine/platform/application.h"
#include "game/updates/update_checker.h"
#include "tests/engine/support/test_ui.h"

namespace pelmora {

namespace {

// Frames are this short so that waiting in real time hardly moves game time. With a pause of 1 ms
// each, 20 seconds of patience allow at most about 20,000 frames, or 0.02 seconds of play. Skip is
// the way to let game time pass.
constexpr double FrameSeconds = 1e-6;
constexpr std::chrono::seconds Patience{20};
constexpr std::chrono::milliseconds FramePause{1};

std::string Spell(const JavaArgument& value) {
    if (const auto* number = std::get_if<int>(&value)) return std::to_string(*number);
    if (const auto* text = std::get_if<std::string_view>(&value)) return fmt::format("'{}'", *text);
    return fmt::format("${}", static_cast<std::uintptr_t>(std::get<JavaRef>(value)));
}

// Numbers stand bare, texts in quotes and references after a dollar sign, so a call may read `f(1,
// 'a', $2)`.
std::string SpellCall(std::string_view name, JavaArguments arguments) {
    std::string list;
    for (const JavaArgument& argument : arguments) list += (list.empty() ? "" : ", ") + Spell(argument);
    return fmt::format("{}({})", name, list);
}

/// Reads as all that a reply sends.
class ReplyStream final : public InputFile {
public:
    // Keeps a reference, so the reply must outlive the stream.
    explicit ReplyStream(const HttpReply& reply) : _reply(reply) {}

    std::size_t Read(std::span<char> buffer) override {
        // An empty body ends here too, before the remainder below could divide by zero.
        if (_offset == _reply.body.size() * _reply.repeats) return 0;
        const std::size_t count =
            _reply.body.copy(buffer.data(), buffer.size(), _offset % _reply.body.size());
        _offset += count;
        return count;
    }

private:
    const HttpReply& _reply;
    std::size_t _offset = 0;
};

}  // namespace

bool RecordingBridge::HasStartedActivity() const {
    return std::ranges::any_of(calls,
                               [](const std::string& call) { return Contains(call, "startActivity"); });
}

JavaRef RecordingBridge::CurrentActivity() {
    return Make("activity");
}

JavaRef RecordingBridge::FindClass(std::string_view name) {
    return Make(fmt::format("class {}", name));
}

JavaRef RecordingBridge::New(std::string_view className, JavaArguments arguments) {
    return Make("new " + SpellCall(className, arguments));
}

JavaRef RecordingBridge::Call(JavaRef object, std::string_view method, JavaArguments arguments) {
    return Make(Spell(object) + "." + SpellCall(method, arguments));
}

JavaRef RecordingBridge::CallStatic(JavaRef type, std::string_view method, JavaArguments arguments) {
    return Make(Spell(type) + "::" + SpellCall(method, arguments));
}

void RecordingBridge::Send(JavaRef object, std::string_view method, JavaArguments arguments) {
    Record(Spell(object) + "." + SpellCall(method, arguments));
}

void RecordingBridge::Release(JavaRef reference) noexcept {
    // Written directly and not through Record, which can throw; an exception leaving a noexcept
    // function ends the program.
    calls.push_back("release " + Spell(reference));
}

// A refused call throws before it is stored, so it never appears in `calls`. The empty check is
// needed because every string contains the empty one.
void RecordingBridge::Record(std::string call) {
    if (!failsAt.empty() && Contains(call, failsAt)) throw std::runtime_error("Java refused " + call);
    calls.push_back(std::move(call));
}

JavaRef RecordingBridge::Make(const std::string& expression) {
    // The number is taken before the call is recorded, so a refused call still uses one up. With
    // the counter at 3, the next class lookup reads `$4 = class ...`, and later lines name that
    // object as `$4`.
    const JavaRef made{++_made};
    Record(Spell(made) + " = " + expression);
    return made;
}

UpdatingPhone::UpdatingPhone(const PhoneSetup& setup)
    : engine({.product = {.applicationId = "test.game", .versionName = setup.versionName},
              .files = setup.files,
              .device = DeviceInfo{.isAndroid = setup.isAndroid}}),
      _package{.repeats = setup.packageBlocks} {
    for (std::size_t i = 0; i < BlockBytes; ++i) _package.body += static_cast<char>(i % 251);
    // The digest covers all the repeats, as the download does, and must be ready before Mend
    // writes it into the manifest.
    ReplyStream stream(_package);
    _digest = ToUpper(Checksum::Sha256Hex(stream));

    engine.Time().frameSeconds = FrameSeconds;
    AndroidBridge::Attach(bridge);
    Mend();
}

// Serves as first setup and as repair after a test has broken the server's replies or the bridge.
// Calls recorded so far are kept.
void UpdatingPhone::Mend() {
    server.Serve(ManifestPath, Manifest());
    server.Serve(PackagePath, Package());
    UpdateChecker::SetServer(server.Address() + "game/");
    HttpRequest::TrustOnly(server.Authority());
    bridge.failsAt.clear();
}

HttpReply UpdatingPhone::Manifest(int versionCode, std::string_view apk) const {
    // The version code is used twice, so 58 gives the name "0.58". Doubled braces come out as
    // single ones.
    return {.body = fmt::format(R"({{"versionCode": {0}, "versionName": "0.{0}", "apk": "{1}", )"
                                R"("sha256": "{2}", "notes": "Une île de plus."}})",
                                versionCode, apk, _digest)};
}

std::string UpdatingPhone::CachedPackage() const {
    return JoinPath(Application::Folders().cache, "pelmora-58.apk");
}

SceneObject& UpdatingPhone::StartInterface() {
    UiRect& root = TestUi::CreateCanvas();
    root.Add<UpdateChecker>().Build(root);
    engine.Step();
    return root.Object();
}

// The limit is in real time, because replies arrive while the engine pauses between frames. The
// condition is checked first, so one that already holds costs no frame.
bool UpdatingPhone::Await(const std::function<bool()>& condition) {
    const auto end = std::chrono::steady_clock::now() + Patience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(FramePause);
        engine.Step();
    }
    return true;
}

bool UpdatingPhone::AwaitOffer() {
    return Await([] { return TestUi::IsShown("UpdatePrompt"); });
}

// Also true before the progress bar has appeared, so call it once the download is showing.
bool UpdatingPhone::AwaitEndOfDownload() {
    return Await([] { return !TestUi::IsShown("UpdatePrompt/Progress"); });
}

// All the time passes in one long frame, and the short frames resume afterwards.
void UpdatingPhone::Skip(double seconds) {
    engine.Time().frameSeconds = seconds;
    engine.Step();
    engine.Time().frameSeconds = FrameSeconds;
}

}  // namespace pelmora
