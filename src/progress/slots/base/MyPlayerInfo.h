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
        std::optional<std::string> registrationVersion;
        double registrationTime = -1.0;
        std::optional<bool> newPlayer;
        std::optional<bool> firstNewPlayerAnswer;
    };
    static constexpr const char* kRegistrationVersionPrefix = "MyPlayerInfo.RegVer.";
    static constexpr const char* kRegistrationTimePrefix = "MyPlayerInfo.RegTime.";
    static constexpr const char* kPlayerIdKey = "AccountCreated";

    static std::string PlayerId();
    static void SetPlayerId(const std::optional<std::string>& id);
    static std::string LaunchPlayerId();
    // The account-change event (shared with the sign-in state).
    static Engine::Event<>& AccountChanged();
    // Makes PlayerId the own player id that the core and the socket layer read.
    static void RegisterIdentitySource();

    // Registration version and time, stored per player id.
    static bool HasRegistrationInfo(const std::string& playerId);
    static void SetRegistrationInfo(const std::optional<std::string>& version, const std::optional<std::string>& time);
    static void ClearRegistrationInfo(const std::string& playerId);
    // The sign-in's new-player answer; the first one of the run is kept apart.
    static void SetNewPlayer(bool on);
    static std::optional<bool> IsNewPlayer() { return S().newPlayer; }
    static std::optional<bool> FirstNewPlayerAnswer() { return S().firstNewPlayerAnswer; }

private:
    static Statics& S();
};

}  // namespace Quillory
