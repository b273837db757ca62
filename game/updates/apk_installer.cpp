/*
 * Asks Android, through Java calls, to open a downloaded package: it gets a content URI for the
 * file, puts it in a view intent and starts that from the current activity.
 */
#include "game/updates/apk_installer.h"

#include "engine/platform/android_bridge.h"
#include "engine/platform/application.h"

namespace pelmora {

void ApkInstaller::Install(std::string_view path) {
    AndroidBridge& java = AndroidBridge::Get();
    const std::string authority = Application::Product().applicationId + ".updates";

    const JavaRef activity = java.CurrentActivity();
    const ScopedJavaRef context(java, java.Call(activity, "getApplicationContext", {}));
    const ScopedJavaRef file(java, java.New("java.io.File", {path}));
    const ScopedJavaRef provider(java, java.FindClass("androidx.core.content.FileProvider"));
    const ScopedJavaRef uri(java, java.CallStatic(*provider, "getUriForFile", {*context, authority, *file}));
    const ScopedJavaRef intent(java, java.New("android.content.Intent", {"android.intent.action.VIEW"}));

    // The URI and its type are set in one call, because setData and setType each clear what the
    // other set.
    java.Send(*intent, "setDataAndType", {*uri, "application/vnd.android.package-archive"});
    // The grant lets the installer read a URI that belongs to this app's provider.
    java.Send(*intent, "addFlags", {NewTask | GrantReadUriPermission});
    java.Send(activity, "startActivity", {*intent});
}

}  // namespace pelmora
