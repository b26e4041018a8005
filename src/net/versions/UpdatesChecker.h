#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/singletons/DontDestroySingletonBehavior.h"
#include "net/WebSocketCallback.h"
#include "net/versions/VersionChange.h"
#include "net/versions/VersionInfo.h"
#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

// Asks the game server whether the running version is current and whether the store has a newer
// one ("full_check_version"), keeps the answer with its change list across starts and caches the
// change images. One per world, kept across scene loads.
class UpdatesChecker : public Core::DontDestroySingletonBehavior<UpdatesChecker> {
public:
    static void Register(Engine::ComponentRegistry& registry);

    struct Statics {
        bool isActualVersion = false;
        bool isUpdateAvailable = false;
        bool isInfoReceived = false;
        bool imagesReady = false;
        VersionInfo fresh;
        std::string cachedShopVersion;
        std::vector<VersionChange> cachedChanges;
        Engine::Event<> VersionInfoReceived;
        float retrySeconds = 20.0f;
        float imagePollSeconds = 1.0f;
    };
    static constexpr const char* kCachedInfoKey = "cached-version-info";
    static constexpr const char* kCachedAppVersionKey = "app-version-for-cached-version-info";
    // The engine's code of the Windows store players, where no check is made.
    static constexpr int32_t kSkippedPlatform = 19;

    static Statics& S();
    static bool IsActualVersion() { return S().isActualVersion; }
    static bool IsUpdateAvailable() { return S().isUpdateAvailable; }
    static bool IsInfoReceived() { return S().isInfoReceived; }
    static bool ImagesReady() { return S().imagesReady; }
    static const std::vector<VersionChange>& VersionChanges();
    static const std::string& ShopVersion();
    static Engine::Event<>& VersionInfoReceived() { return S().VersionInfoReceived; }
    // The question's payload: {"app_version": "<store platform>:<application version>"}.
    static Engine::Json RequestPayload();

    void Request();
    // The reply handler, both persistent and per request; each answer is applied once.
    void OnReply(const Engine::Json* data, const SocketPayload& request);

    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

protected:
    void SingletonAwake() override;

private:
    void Apply(const std::string& text);
    void ClearCache();
    void StoreCache();
    Engine::Routine RetryLater();
    Engine::Routine WaitForImages();

    bool skipped_ = false;
    bool awoken_ = false;
    std::string lastAnswer_;
    std::string storedAtStart_;
    int32_t handledRequestId_ = 0;
    WebSocketCallback reply_;
    Engine::Event<>::Token authorizedToken_ = 0;
    Engine::RoutineHandle imagesRoutine_;
};

}  // namespace Quillory
