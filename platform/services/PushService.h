#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Services {

// An incoming push message as the messaging service reports it.
struct PushMessage {
    std::string messageId, messageType, priority, from, to, collapseKey, link, rawData;
    bool notificationOpened = false;
    double timeToLiveSeconds = 0;
    std::optional<std::string> error, errorDescription;
    struct Notification {
        std::string title, body, badge, color, tag, clickAction, channelId, icon, sound;
    };
    std::optional<Notification> notification;
};

// Desktop stand-in for the push messaging service (Firebase Cloud Messaging): its token and message
// events, raised on a later frame through the main-thread queue, and its Android side, which writes
// the current token as "token.txt" into the application's files directory.
class PushService {
public:
    static PushService& Current();

    struct Listener {
        std::function<void(const std::optional<std::string>&)> tokenReceived;
        std::function<void(const std::optional<PushMessage>&)> messageReceived;
    };
    Listener listener;
    int32_t subscriptions = 0;

    void Subscribe(Listener l) {
        ++subscriptions;
        listener = std::move(l);
    }
    void DeliverToken(const std::optional<std::string>& token);
    void DeliverMessage(const std::optional<PushMessage>& message);
    // The Android side: writes the token into "token.txt" of the files directory; false when it cannot.
    bool WriteTokenFile(const std::string& directory, const std::string& token);
    // The Android side at start: an install whose token was never sent gets the current token (a
    // new random one unless configured) in "token.txt"; one that sent it keeps "token-sent.txt".
    // The token-received event follows. Nothing without a directory.
    void StartAndroidSide(const std::string& directory);

    // The device's token; empty: a new one at the first start.
    std::string token;
};

}  // namespace Services
