#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Event.h"
#include "platform/engine/Json.h"

namespace Quillory::Analytics {

class AppsFlyerTrackerCallbacks;

// Keeps the attribution service's latest conversion data on the device and reports it to the game
// server for the signed-in player, once per player and content: it sends again only when the data
// differ from what the server last confirmed for that player.
class AttributionManager {
public:
    static constexpr const char* ReceivedKey = "Attribution.ConversionDataReceived";
    static constexpr const char* SentKeyPrefix = "Attribution.ConversionDataSent-";

    struct Statics {
        std::unique_ptr<AttributionManager> instance;
    };
    static AttributionManager& Instance();
    static void EnsureCreated();

    void OnReceivedConversionData(AppsFlyerTrackerCallbacks* sender, const std::string& data);
    void OnReceivedConversionError(AppsFlyerTrackerCallbacks* sender, const std::string& error);
    void OnAuthorized();

    // The message "update_player_source" carries for the data, or none when they are not a JSON object.
    static std::optional<Engine::Json> BuildPayload(const std::string& data);

private:
    AttributionManager() = default;
    static std::unique_ptr<AttributionManager> Create();
    bool TryLoadConversionDataReceived(std::string& data);
    bool TryLoadConversionDataSent(const std::string& key, std::string& data);
    void SendConversionDataIfNeeded(const std::string& userId, const std::string& data, const std::string& caller);
    void SendConversionData(const std::string& userId, const std::string& key, const std::string& data);

    std::optional<std::string> receivedCache_;
    std::optional<std::string> sentCache_;
    std::string sentCacheKey_;
    Engine::Event<AppsFlyerTrackerCallbacks*, const std::string&>::Token receivedToken_ = 0;
    Engine::Event<AppsFlyerTrackerCallbacks*, const std::string&>::Token failedToken_ = 0;
    Engine::Event<>::Token authorizedToken_ = 0;
};

}  // namespace Quillory::Analytics
