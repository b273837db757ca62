#pragma once

#include <optional>

#include "core/release/release_info.h"
#include "game/updates/update_prompt.h"

namespace pelmora {

/// On Android, asks the update server once for a newer release and offers it. If the player accepts, it
/// downloads the package, checks its digest and hands it to the system's installer.
class UpdateChecker final : public Component {
public:
    static constexpr int TimeoutSeconds = 5;
    static constexpr int DownloadTimeoutSeconds = 600;

    /// The base address of the manifest and the packages: HTTPS, and ending in "/". While it is empty, as it
    /// is at the start of a run, nothing is asked.
    static const std::string& Server();
    static void SetServer(std::string address);

    /// Builds the dialog, hidden, and starts the check.
    void Build(UiRect& root);

    UpdatePrompt& Prompt() const { return *_prompt; }

private:
    Routine Check();
    Routine Download();

    // Each tells the player when it fails.
    bool Verify(const std::string& path);
    void HandOver(const std::string& path);

    Handle<UpdatePrompt> _prompt;
    std::optional<ReleaseInfo> _release;
};

}  // namespace pelmora
