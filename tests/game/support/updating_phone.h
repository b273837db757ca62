#pragma once

#include "engine/platform/android_bridge.h"
#include "tests/engine/support/https_server.h"
#include "tests/engine/support/test_engine.h"

namespace pelmora {

/// Writes each call down as a line of Java, where the references are $1, $2...
class RecordingBridge final : public AndroidBridge {
public:
    std::vector<std::string> calls;
    std::string failsAt;  ///< A call whose line contains this throws instead.

    bool HasStartedActivity() const;

    JavaRef CurrentActivity() override;
    JavaRef FindClass(std::string_view name) override;
    JavaRef New(std::string_view className, JavaArguments arguments) override;
    JavaRef Call(JavaRef object, std::string_view method, JavaArguments arguments) override;
    JavaRef CallStatic(JavaRef type, std::string_view method, JavaArguments arguments) override;
    void Send(JavaRef object, std::string_view method, JavaArguments arguments) override;
    void Release(JavaRef reference) noexcept override;

private:
    void Record(std::string call);
    JavaRef Make(const std::string& expression);

    std::uintptr_t _made = 0;
};

struct PhoneSetup {
    bool isAndroid = true;
    std::string versionName = "0.57";
    FileSystem* files = nullptr;  ///< By default the real disk.
    std::size_t packageBlocks = 8;
};

/// A phone that runs nothing but the updater, and a server that offers it release 58.
class UpdatingPhone {
public:
    static constexpr std::size_t BlockBytes = 50'000;
    static constexpr const char* ManifestPath = "/game/latest.json";
    static constexpr const char* PackagePath = "/game/builds/58.apk";

    explicit UpdatingPhone(const PhoneSetup& setup = {});

    /// Puts the server, its address, the trust in it and the bridge in working order.
    void Mend();

    HttpReply Manifest(int versionCode = 58, std::string_view apk = "builds/58.apk") const;
    const HttpReply& Package() const { return _package; }
    std::string CachedPackage() const;

    /// Builds the updater, which starts its check. Gives the canvas.
    SceneObject& StartInterface();

    /// Runs frames until the condition holds, or gives up after some seconds of the machine's own time. The
    /// engine's clock all but stands still, so only a test makes a time limit pass.
    [[nodiscard]] bool Await(const std::function<bool()>& condition);
    [[nodiscard]] bool AwaitOffer();
    [[nodiscard]] bool AwaitEndOfDownload();

    /// One frame of this length.
    void Skip(double seconds);

    HttpsServer server;
    RecordingBridge bridge;
    TestEngine engine;

private:
    HttpReply _package;
    std::string _digest;
};

}  // namespace pelmora
