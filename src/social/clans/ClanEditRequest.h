#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "net/WebSocketCallback.h"
#include "platform/engine/Event.h"
#include "social/clans/Clan.h"

namespace Quillory::Clans {

// Changes the player's clan's parameters, sending only what differs from the clan as held; the
// clan's own updates bring the new values back.
class ClanEditRequest {
public:
    struct Statics {
        Engine::Event<bool> Saved;
        Engine::Event<int32_t> Failed;
    };
    static Engine::Event<bool>& Saved();
    static Engine::Event<int32_t>& Failed();

    ClanEditRequest();
    void Send(const std::string& name, const std::string& country, const std::string& slogan,
              std::optional<int32_t> logo, std::optional<Clan::ClanType> type, std::optional<int32_t> limit,
              const std::string& leaderMessage, std::optional<int32_t> minimumRank);
    // The payload of a change against the clan, "clan_id" always included.
    static Engine::Json Payload(const Clan& clan, const std::string& name, const std::string& country,
                                const std::string& slogan, std::optional<int32_t> logo,
                                std::optional<Clan::ClanType> type, std::optional<int32_t> limit,
                                const std::string& leaderMessage, std::optional<int32_t> minimumRank);
    void OnReply(const Engine::Json* reply, const Engine::Json* request);

private:
    WebSocketCallback handler_;
};

}  // namespace Quillory::Clans
