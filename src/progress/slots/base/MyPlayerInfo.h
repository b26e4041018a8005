#pragma once
#include <optional>
#include <string>

#include "platform/engine/Event.h"

namespace Quillory {

// The local player's account id, mirrored in the store under "AccountCreated". A change from one
// non-empty id to another raises AccountChanged, which resets the progress slots.
class MyPlayerInfo {
public:
    struct Statics {
        std::optional<std::string> playerId;
        std::optional<std::string> launchPlayerId;
        bool sourceRegistered = false;
    };
    static constexpr const char* kPlayerIdKey = "AccountCreated";

    static std::string PlayerId();
    static void SetPlayerId(const std::optional<std::string>& id);
    static std::string LaunchPlayerId();
    // The account-change event (shared with the sign-in state).
    static Engine::Event<>& AccountChanged();
    // Makes PlayerId the own player id that the core and the socket layer read.
    static void RegisterIdentitySource();

private:
    static Statics& S();
};

}  // namespace Quillory
