#pragma once
#include <cstdint>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/DateTime.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace Engine {
class ComponentRegistry;
}

namespace Vornica {

// The platform switch of push registration: Android goes through the messaging facade; the
// Apple platform compares a token handed to it with the player's stored record and sends
// "register_push" when needed.
class RemotePushNotificationController : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    struct Statics {
        Engine::Ref<RemotePushNotificationController> instance;
        bool s_arePushesRegistered = false;
    };
    static Statics& S();

    static void EnsureCreated();
    static RemotePushNotificationController* Instance();
    static RemotePushNotificationController* TryGetInstance();

    void RegisterNotificationIos(const std::string& caller);
    void OnRegistrationSucceeded(const std::string& deviceToken);
    void UpdateDataOnServer(const std::string& caller);
    Engine::Routine SendTokenIfNeededIosCoroutine(std::string token);

private:
    static RemotePushNotificationController* Create();
    Engine::Routine RefreshMetadataThenSendTokenIosCoroutine();
    Engine::Routine SendTokenIosCoroutine(std::string playerId, Engine::DateTime timestamp, std::string language,
                                          int32_t timeZone, std::string token, std::string caller);
    Engine::Routine SimulateRegisteringForNotificationsIosCoroutine();
};

}  // namespace Vornica
