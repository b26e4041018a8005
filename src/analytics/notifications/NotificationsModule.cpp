/*
 * Connects local notifications to the game's start-up: it binds the facts, registers the manager's
 * creator with the loader and subscribes to scene loads. Each loaded scene then passes through the
 * permission check, which acts in the lobby alone and leaves its mark through PermissionHelpers,
 * so later lobbies stop at once.
 */
#include "analytics/notifications/NotificationsModule.h"

#include "analytics/notifications/GameNotificationFacts.h"
#include "analytics/notifications/LocalNotificationsManager.h"
#include "analytics/notifications/PermissionHelpers.h"
#include "core/scene/Loader.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Services.h"
#include "platform/engine/World.h"
#include "platform/services/RuntimePermissions.h"

namespace Quillory::Analytics {

namespace {

constexpr const char* kNotificationPermission = "android.permission.POST_NOTIFICATIONS";

// Asked once per install, at the first lobby; a request of another screen still waiting for its
// answer defers it to the next lobby.
void AskNotificationPermissionOnce(const Engine::Scene& scene) {
    if (scene.name != "Lobby" || Infrastructure::PermissionHelpers::IsNotificationPermissionRequested()) return;
    auto& permissions = Services::RuntimePermissions::Current();
    if (permissions.HasCallback()) return;
    if (!permissions.IsGranted(kNotificationPermission)) permissions.Request(kNotificationPermission);
    // Marked even when the permission was already granted and no request was made; the early
    // returns above leave no mark, so a deferred ask comes round again.
    Infrastructure::PermissionHelpers::MarkNotificationPermissionRequested();
}

}  // namespace

void NotificationsModule::Wire(Engine::World& world) {
    Engine::Services::Of(world).Bind<LocalNotifications::LocalNotificationFacts>(std::make_shared<GameNotificationFacts>());
    Core::Loader::AddManagerInitializer("LocalNotifications", &LocalNotifications::LocalNotificationsManager::Create);
    world.Scenes().sceneLoaded.Add([](Engine::Scene scene, Engine::LoadSceneMode) { AskNotificationPermissionOnce(scene); }).Detach();
}

}  // namespace Quillory::Analytics
