/*
 * Runs the first scene as a chain of coroutines that ends by loading the "Loader" scene. StartUp
 * calls the purchase hook, waits for the expansion file (OBB), starts authentication if needed and
 * then changes scene. The wait ends at once when the file is already on disk; otherwise it goes
 * through the storage permission dialogue, starts the download and polls for the file. The hooks
 * live in the current world's statics and are supplied from outside, and each is tested for being
 * set before it is called.
 */
#include "core/scene/FirstSceneController.h"

#include <filesystem>
#include <memory>

#include "core/platform/AndroidAppInfo.h"
#include "core/platform/AppShutdown.h"
#include "core/platform/StorePlatform.h"
#include "core/scene/IStorageExplanationWindow.h"
#include "core/settings/Defs.h"
#include "core/time/WaitForRealSeconds.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Task.h"
#include "platform/engine/Text.h"
#include "platform/engine/World.h"
#include "platform/services/AndroidDevice.h"
#include "platform/services/ExpansionFileDownloader.h"
#include "platform/services/RuntimePermissions.h"

namespace Core {

using Engine::Debug;
using Engine::Format;

namespace {
// Used in log lines only; the requests themselves pass StoragePermission.
constexpr const char* kPermissionShortName = "WRITE_EXTERNAL_STORAGE";
constexpr const char* kTag = "[A_ppsM_enu] W_aitForS_torageP_ermissionR_equested";
}  // namespace

FirstSceneController::Statics& FirstSceneController::Hooks() {
    return Engine::World::Current().Statics<FirstSceneController>();
}

void FirstSceneController::Start() { StartCoroutine(StartUp()); }

Engine::Routine FirstSceneController::StartUp() {
    if (Hooks().initPurchaseController) Hooks().initPurchaseController();
    Debug::Log("[A_ppsM_enu] S_tart => Starting coroutine W_aitForObbResolved...");
    co_await StartCoroutine(WaitForObbResolved());
    Debug::Log("[A_ppsM_enu] S_tart => Finished coroutine W_aitForObbResolved");
    auto& h = Hooks();
    // Without an isAuthenticated hook the player counts as not signed in, so authenticate runs.
    // Its outcome is not awaited: the scene load follows directly.
    if (h.authenticate && !(h.isAuthenticated && h.isAuthenticated())) h.authenticate();
    world()->Scenes().LoadScene("Loader", Engine::LoadSceneMode::Single);
}

std::optional<std::string> FirstSceneController::GetExistingMainObbPath() {
    auto* d = Services::ExpansionFileDownloader::Get();
    if (!d) return std::nullopt;
    std::string path = d->GetMainObbPath();
    std::error_code ec;
    // The error_code overload does not throw on a file system error but returns false, so an
    // unreadable path counts as a missing file.
    if (path.empty() || !std::filesystem::exists(path, ec)) return std::nullopt;
    return path;
}

// Returns 0 when the version is absent or reading it throws. The caller's `sdk < 23` test then
// treats the device as one without runtime permissions.
int FirstSceneController::GetAndroidSdkVersionSafe() {
    try {
        int32_t sdk = 0;
        auto v = Services::AndroidDevice::Current().ReadSdkInt();
        if (v) sdk = *v;
        return sdk;
    } catch (const std::exception& e) {
        Debug::LogWarning(Debug::Describe(e));
        return 0;
    }
}

void FirstSceneController::OpenSettings() {
    try {
        Services::RuntimePermissions::Current().OpenApplicationSettings(AndroidAppInfo::Instance().PackageName());
    } catch (const std::exception& e) {
        // Logged and not passed on, so the continue action that calls this still reaches the line
        // that completes its promise.
        Debug::LogException(e);
    }
}

Engine::Routine FirstSceneController::WaitForObbResolved() {
    const bool editor = StorePlatform::IsEditor();
    if (Defs::IsVerboseLogging) Debug::Log("[A_ppsM_enu.WaitForObbResolved] ApplicationBinarySplitted: True");
    // The editor skips this shortcut and so always walks through the permission steps below.
    if (!editor) {
        if (auto path = GetExistingMainObbPath()) {
            Debug::Log(Format("[A_ppsM_enu] W_aitForObbResolved => Breaking... OBB already exists: '{0}'", *path));
            co_return;
        }
    }
    LogExpansionFileInfo("WaitForObbResolved");
    co_await StartCoroutine(WaitForStoragePermissionRequested());
    Debug::Log("[A_ppsM_enu.WaitForObbResolved] Fetching OBB...");
    if (auto* d = Services::ExpansionFileDownloader::Get()) d->FetchObb();
    Debug::Log("[A_ppsM_enu] W_aitForObbResolved => Waiting for mainPath...");
    for (;;) {
        // In the editor the optional always holds a value, so the loop ends on its first pass. On
        // a device only the file's presence on disk ends it; the downloader's own progress is not
        // consulted.
        std::optional<std::string> path = editor ? std::optional<std::string>("") : GetExistingMainObbPath();
        if (path) {
            Debug::Log(Format("[A_ppsM_enu] W_aitForObbResolved => Breaking... mainPath: '{0}'", *path));
            co_return;
        }
        co_await WaitForRealSeconds(0.5f);
    }
}

Engine::Routine FirstSceneController::WaitForStoragePermissionRequested() {
    auto& perms = Services::RuntimePermissions::Current();
    const bool editor = StorePlatform::IsEditor();
    Debug::Log(kTag);
    const bool granted = perms.IsGranted(StoragePermission);
    Debug::Log(Format("{0} => externalStoragePermissionCheck: {1}", kTag, granted));
    if (granted) co_return;

    // Looked up before the first request, since a refusal later on has to be explained in this
    // window.
    IStorageExplanationWindow* window = Hooks().storageExplanation ? Hooks().storageExplanation() : nullptr;
    if (!window) {
        Debug::LogError(Format("{0} => StorageExplanation.Instance: null", kTag));
        ZAZozidur::AppShutdown::Quit();
        co_return;
    }

    // Android asks for permissions at run time from API level 23 on. The editor uses exactly 23 so
    // that it passes the test below; a device reporting 22, or 0 for unknown, returns without
    // asking.
    const int sdk = editor ? 23 : GetAndroidSdkVersionSafe();
    Debug::Log(Format("{0} => androidSdkVersion: {1}", kTag, sdk));
    if (sdk < 23) co_return;

    // Links the permission callback to this coroutine: the callback completes the promise and the
    // loop below checks it once per frame. The lambda holds a copy, so this relies on copies
    // sharing one result.
    Engine::TaskCompletionSource<bool> firstRequestPromise;
    auto permissionRequestCallback = [firstRequestPromise, &perms](bool permissionGranted) mutable {
        Debug::Log(Format("{0} => permissionRequestCallback => permissionGranted: {1}", kTag, permissionGranted));
        firstRequestPromise.TrySetResult(permissionGranted);
        // Clearing comes last because dropping the stored callback may destroy this lambda and its
        // captured promise.
        perms.ClearCallback();
    };
    if (editor) {
        // A simulated refusal, which leads the editor into the explanation loop below.
        permissionRequestCallback(false);
    } else {
        Debug::Log(Format("{0} => Calling G_rantP_ermission(permission: {1})", kTag, kPermissionShortName));
        // Set before the request so that an answer given at once still finds its callback.
        perms.SetCallback(permissionRequestCallback);
        perms.Request(StoragePermission);
    }
    auto firstRequestFuture = firstRequestPromise.GetTask();
    while (!firstRequestFuture.IsCompleted()) co_await Engine::NextFrame{};
    Debug::Log(Format("{0} => firstRequestFuture.Result: {1}", kTag, firstRequestFuture.Result()));
    if (firstRequestFuture.Result()) co_return;

    // Each round shows the window and waits for one answer. A promise can be completed only once,
    // so every round makes a new one; a refusal starts the next round and a grant ends the wait.
    for (;;) {
        Engine::TaskCompletionSource<bool> promise;
        std::function<void()> action;
        if (editor) {
            // In the editor, pressing continue counts as a grant and ends the loop.
            action = [promise]() mutable { promise.TrySetResult(true); };
        } else if (perms.ShouldShowRationale(StoragePermission)) {
            // One callback object per promise, reused by every request of this round.
            auto callback = [promise, &perms](bool permissionGranted) mutable {
                Debug::Log(Format("{0} => continueCallbackIfShouldRationale => permissionGranted: {1}", kTag,
                                  permissionGranted));
                // Pressing continue twice can send two requests; TrySetResult keeps the first
                // answer and ignores the later one.
                promise.TrySetResult(permissionGranted);
                perms.ClearCallback();
            };
            action = [callback, &perms]() {
                perms.SetCallback(callback);
                Debug::Log(Format("{0} => continueCallbackIfShouldRationale => Calling G_rantP_ermission(permission: {1})",
                                  kTag, kPermissionShortName));
                perms.Request(StoragePermission);
            };
        } else {
            // Reached when Android gives no reason to show a rationale, as after a refusal with
            // "don't ask again", when a new request would bring up no dialog. The player is sent
            // to the application's settings page instead.
            action = [promise, &perms]() mutable {
                OpenSettings();
                // Read as soon as OpenSettings returns; if the permission is still missing, the
                // result is false and the window comes up again in the next round.
                promise.TrySetResult(perms.IsGranted(StoragePermission));
            };
        }
        // The window may have gone with its scene while the player was away.
        window = Hooks().storageExplanation ? Hooks().storageExplanation() : nullptr;
        // Unlike the check before the first request, this one does not quit: the wait ends and
        // WaitForObbResolved goes on to fetch the file.
        if (!window) {
            Debug::LogError(Format("{0} => StorageExplanation.Instance: null", kTag));
            co_return;
        }
        // Installed before the window is shown, so a press runs this round's action and not the
        // one whose promise is already complete.
        window->SetContinueCallback(action);
        window->SetVisibiliity(true);
        auto task = promise.GetTask();
        while (!task.IsCompleted()) co_await Engine::NextFrame{};
        if (task.Result()) co_return;
    }
}

// Writes one diagnostic line about the expansion file. Standard exceptions are caught and logged
// here, so a failed lookup does not stop the start-up.
void FirstSceneController::LogExpansionFileInfo(const std::string& callerName) {
    try {
        auto* d = Services::ExpansionFileDownloader::Get();
        if (!d) {
            Debug::Log("[A_ppsM_enu.LogExpansionFileInfo] downloader: null");
            return;
        }
        const std::string path = d->GetMainObbPath();
        if (path.find_first_not_of(" \t\r\n") == std::string::npos) {
            Debug::Log("[A_ppsM_enu.LogExpansionFileInfo] mainObbFileName: " + path);
            return;
        }
        std::string line;
        line.reserve(240);
        line += "[A_ppsM_enu.LogExpansionFileInfo] " + callerName;
        line += Format(". {0}: {1}", "mainObbPath", path);
        namespace fs = std::filesystem;
        std::error_code ec;
        const std::string full = fs::absolute(path, ec).string();
        // The full path is added only when it could be resolved and says more than the path
        // already logged.
        if (!ec && full != path) line += ", FullName: " + full;
        const bool exists = fs::exists(path, ec);
        line += std::string(", mainObbExists: ") + (exists ? "True" : "False");
        if (!exists) {
            const fs::path dir = fs::path(path).parent_path();
            line += ", mainObbDir.Exists: ";
            // Tells a missing folder from a missing file. A bare file name such as "main.obb" has
            // no parent path, so the value stays blank.
            if (!dir.empty()) line += fs::exists(dir, ec) ? "True" : "False";
        }
        Debug::Log(line);
    } catch (const std::exception& e) {
        Debug::LogWarning("[A_ppsM_enu.LogExpansionFileInfo] An exception occured while logging. callerName: " +
                          callerName);
        Debug::LogException(e);
    }
}

void FirstSceneController::Register(Engine::ComponentRegistry& registry) {
    registry.Register<FirstSceneController>("FirstSceneController");
}

}  // namespace Core
