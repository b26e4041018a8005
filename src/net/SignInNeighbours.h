#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "platform/engine/Json.h"

namespace Quillory {

// What the sign-in, the quiet re-sign-in and the loss detection use of subsystems built later
// (local player, progress, analytics, the sign-in scene, the match), per world. Each later
// subsystem sets its entries; until then the defaults below stand (no player data, no match).
class SignInNeighbours {
public:
    static SignInNeighbours& Current();

    // Local player.
    std::function<std::string()> localPlayerId;
    std::function<void(const std::string&)> setLocalPlayerId;
    std::function<bool()> hasRegistration;
    std::function<void(const std::optional<std::string>& version, const std::optional<std::string>& time)> setRegistration;
    std::function<void(const std::string& playerId)> clearRegistration;
    std::function<void(bool)> setNewPlayer;
    std::function<void()> reloadProgressSlots;
    // Friends: the genuineness answer to a sign-in token, sent as "return".
    std::function<std::string(const std::string& token)> signInAnswer;
    // Analytics common parameters added to the socket sign-in.
    std::function<void(Engine::Json&)> addAnalyticsParameters;
    // After-ban scene: the automatic-unban flag (reading clears it) and the stored banned identity.
    std::function<bool()> takeAutoUnban;
    std::function<std::optional<std::pair<std::string, std::string>>()> bannedIdentity;

    // Sign-in scene: set up once in this run; its controller exists now.
    std::function<bool()> signInSceneInitialized;
    std::function<bool()> signInControllerExists;
    // Match: the controller exists; a realtime room exists; the realtime ping in milliseconds.
    std::function<bool()> inMatch;
    std::function<bool()> realtimeRoomExists;
    std::function<int32_t()> realtimePingMs;

    // Progress, for the follow-up of a quiet sign-in.
    std::function<void()> clearResentFlag;
    std::function<bool()> progressAnswersKnown;
    std::function<std::string()> progressDeviceId;
    std::function<std::optional<int32_t>()> progressSyncSwitch;
    std::function<void()> setProgressSwitchFlag;
    std::function<void()> resendPendingCommands;
    std::function<void()> queueEmptyCommand;

    // Device facts sent with the sign-in.
    std::string deviceModel = "Desktop";
    std::string cpuModel = "Desktop CPU";
    int32_t cpuFrequency = 0;
    int32_t cpuCores = 1;
    int32_t ramMegabytes = 4096;
    // The device's unique identifier: set by the platform; by default a random id kept in the store.
    std::function<std::string()> deviceUniqueId;

    std::string DeviceUniqueId();
    bool InMatch() const { return inMatch && inMatch(); }
    // No realtime room, or a ping above 1000 ms.
    bool PoorMatchConnection() const;

    static constexpr const char* kDeviceIdKey = "signin.device-unique-id";
};

}  // namespace Quillory
