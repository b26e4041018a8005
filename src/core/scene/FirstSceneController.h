#pragma once
#include <functional>
#include <optional>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Routine.h"

namespace Engine {
class ComponentRegistry;
}

namespace Core {

class IStorageExplanationWindow;

// The first scene: makes sure the expansion file is present (asking for storage access on
// Android 6 and later), prompts the platform sign-in, then loads the boot scene "Loader".
class FirstSceneController : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    // Neighbours of later subsystems, registered by the composition root.
    struct Statics {
        std::function<void()> initPurchaseController;
        std::function<IStorageExplanationWindow*()> storageExplanation;
        std::function<bool()> isAuthenticated;
        std::function<void()> authenticate;
    };
    static Statics& Hooks();

    static constexpr const char* StoragePermission = "android.permission.WRITE_EXTERNAL_STORAGE";

    void Start() override;

    Engine::Routine WaitForObbResolved();
    Engine::Routine WaitForStoragePermissionRequested();
    void LogExpansionFileInfo(const std::string& callerName);
    static std::optional<std::string> GetExistingMainObbPath();
    static int GetAndroidSdkVersionSafe();
    static void OpenSettings();

private:
    Engine::Routine StartUp();
};

}  // namespace Core
