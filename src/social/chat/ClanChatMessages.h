#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/WebSocketCallback.h"
#include "platform/engine/Event.h"
#include "platform/engine/Json.h"
#include "platform/engine/Routine.h"
#include "social/chat/IClanChatTransport.h"

namespace Quillory::Chat {

// Reads the "clan_messages" sections into the clan chat store, posts the player's messages with
// "send_clan_message" and files the server's confirmations. One per world, made on first use.
class ClanChatMessages {
public:
    struct Attempt {
        double time = 0;
        int32_t failures = 0;
    };
    struct Statics {
        bool created = false;
        // Unset: the socket client.
        std::unique_ptr<IClanChatTransport> transport;
        WebSocketCallback replyHandler;
        Engine::Event<> Changed;
        // Error replies per pending message since the last authorisation.
        std::vector<Attempt> attempts;
        std::vector<Engine::RoutineHandle> retries;
    };

    // A provisional time this far ahead sorts unconfirmed messages after every confirmed one.
    static constexpr double kPendingOffsetSeconds = 10'000'000.0;
    static constexpr size_t kMaxLength = 50;
    // Error replies re-send after 1, 2 and 4 seconds; after that the message waits, still pending,
    // for the next authorisation.
    static constexpr int32_t kMaxRetries = 3;
    static constexpr float kFirstRetryDelay = 1.0f;

    static ClanChatMessages& Instance();
    static void SetTransport(std::unique_ptr<IClanChatTransport> transport);

    void Parse(const Engine::Json& section);
    void Send(const std::optional<std::string>& senderId, const std::string& senderName, const std::string& text,
              double timeStamp);
    void ResendPending();
    // Trims, checks the length, filters, keeps the message pending and sends it; false when rejected.
    bool Compose(const std::string& input, bool read);
    enum class Composed { Nothing, Text, Preset };
    // The older chat panel's send: the typed text, trimmed and filtered (at most 50 characters
    // unless a preset comes with it), or else the preset as it stands.
    Composed ComposeWithPreset(const std::string& input, const std::string& preset, bool read);
    Engine::Event<>& Changed();

    void OnReply(const Engine::Json* reply, const SocketPayload& request);

private:
    static Statics& S();
    void Post(const std::string& text, bool read);
    void OnAuthorized();
    void Retry(const Engine::Json& request);
};

}  // namespace Quillory::Chat
