#pragma once
#include <cstdint>
#include <string>

#include "net/WebSocketCallback.h"
#include "platform/engine/Event.h"

namespace Quillory::Clans {

// Joins an open clan; the joined clan becomes the player's own.
class ClanJoinRequest {
public:
    struct Statics {
        Engine::Event<> Joined;
        Engine::Event<int32_t, const std::string&> Failed;
    };
    static Engine::Event<>& Joined();
    static Engine::Event<int32_t, const std::string&>& Failed();

    ClanJoinRequest();
    void Join(const std::string& clanId);
    void OnReply(const Engine::Json* reply);

private:
    WebSocketCallback handler_;
};

}  // namespace Quillory::Clans
