#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Behaviour.h"
#include "platform/ui/ClickTarget.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

// The controller of the scene a blocked player enters to start anew: it wipes the device's local
// data but keeps the credentials, and makes the next sign-in ask the server for a new account.
class AfterBanSceneController : public Engine::Behaviour, public Gui::ClickTarget {
public:
    static void Register(Engine::ComponentRegistry& registry);

    static constexpr const char* kUnbanKey = "skip-account-blocked-window-and-unban-automatically";
    static constexpr const char* kBannedIdKey = "banned-id";
    static constexpr const char* kBannedHashKey = "banned-hash";
    // The local player's id key.
    static constexpr const char* kAccountCreatedKey = "AccountCreated";

    // Reads the unban flag, clears it, and answers whether it was set.
    static bool ConsumeUnbanFlag();
    static std::optional<std::string> BannedId();
    static std::optional<std::string> BannedHash();
    // Points the HTTP sign-in's after-ban entries at this class.
    static void RegisterSignInHooks();

    void U_CloseApp();
    bool InvokeClick(std::string_view method) override;

    void Awake() override;
};

}  // namespace Quillory
