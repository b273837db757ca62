/*
 * Takes an update from check to installer in two coroutines. Build makes the prompt and starts
 * Check, which reads the manifest into _release and shows the prompt if that release is newer. The
 * prompt's button starts Download, which fetches the package and calls Verify, then HandOver.
 * Download and Verify read _release without testing it, so they may run only after Check has
 * filled it.
 */
#include "game/updates/update_checker.h"

#include "base/files.h"
#include "core/release/build_version.h"
#include "core/release/checksum.h"
#include "engine/network/http_request.h"
#include "engine/platform/application.h"
#include "engine/platform/device.h"
#include "engine/runtime/log.h"
#include "engine/runtime/per_run.h"
#include "game/updates/apk_installer.h"
#include "game/updates/package_path.h"

namespace pelmora {

namespace {

struct UpdateServer {
    std::string address;
};

// Gives nothing both for text that does not parse and for a package path that leaves the server's
// base address.
std::optional<ReleaseInfo> ReadManifest(std::string_view text) {
    const std::optional<ReleaseInfo> release = ReleaseInfo::Parse(text);
    return release && StaysBelowBase(release->Apk) ? release : std::nullopt;
}

void Warn(const std::exception& error) {
    Log::Warning("[UpdateChecker] {}", error.what());
}

/// A package that stays is harmless: the next download overwrites it, and only a verified one is installed.
void Discard(const std::string& path) {
    try {
        Application::Files().Delete(path);
    } catch (const FileError& error) {
        Warn(error);
    }
}

}  // namespace

const std::string& UpdateChecker::Server() {
    return PerRun<UpdateServer>().address;
}

void UpdateChecker::SetServer(std::string address) {
    PerRun<UpdateServer>().address = std::move(address);
}

void UpdateChecker::Build(UiRect& root) {
    _prompt = Object().Add<UpdatePrompt>();
    _prompt->Build(root);
    if (Device::Info().isAndroid && !Server().empty()) Run(Check());
}

Routine UpdateChecker::Check() {
    // 0 stands for a version name without a number. There is then nothing to compare a release
    // with, so the check ends before any request.
    const int installed = BuildVersion::CodeFrom(Application::Product().versionName);
    if (installed == 0) {
        Log::Info("Mise à jour : build local sans numéro de version, vérification ignorée.");
        co_return;
    }

    HttpRequest request({.address = Server() + "latest.json", .timeoutSeconds = TimeoutSeconds});
    while (!request.Poll()) co_await NextFrame();
    // A failed check is only logged; the player sees no dialog.
    if (!request.Succeeded()) {
        Log::Info("Mise à jour : serveur injoignable ({}).", request.Error());
        co_return;
    }

    _release = ReadManifest(request.Body());
    // The callback stays on the button after an error, so pressing it again starts a new Download.
    if (_release && _release->IsNewerThan(installed)) _prompt->Show(*_release, [this] { Run(Download()); });
}

Routine UpdateChecker::Download() {
    const std::string path =
        JoinPath(Application::Folders().cache, fmt::format("pelmora-{}.apk", _release->VersionCode));
    // Clears what an earlier try may have left under the same version's name.
    Discard(path);
    _prompt->SetProgress(0);

    HttpRequest request(
        {.address = Server() + _release->Apk, .timeoutSeconds = DownloadTimeoutSeconds, .file = path});
    while (!request.Poll()) {
        _prompt->SetProgress(request.Progress());
        co_await NextFrame();
    }

    if (!request.Succeeded()) {
        _prompt->ShowError("Téléchargement interrompu. Vérifie ta connexion et réessaie.");
    } else if (Verify(path)) {
        HandOver(path);
    }
}

// Reads the file back from storage, so the digest covers what was written and not just what was
// received. An unreadable file is left in place, a mismatched one is deleted.
bool UpdateChecker::Verify(const std::string& path) {
    std::string digest;
    try {
        digest = Checksum::Sha256Hex(*Application::Files().Open(path));
    } catch (const std::exception& error) {
        Warn(error);
        _prompt->ShowError("Le fichier téléchargé est illisible. Réessaie.");
        return false;
    }
    if (Checksum::Matches(_release->Sha256, digest)) return true;

    Discard(path);
    _prompt->ShowError("Téléchargement corrompu, réessaie.");
    return false;
}

void UpdateChecker::HandOver(const std::string& path) {
    try {
        ApkInstaller::Install(path);
        // Reached only if Install did not throw; otherwise the prompt stays open with the error
        // and its buttons.
        _prompt->Hide();
    } catch (const std::exception& error) {
        Warn(error);
        _prompt->ShowError("La mise à jour n'a pas pu s'ouvrir. Réessaie.");
    }
}

}  // namespace pelmora
