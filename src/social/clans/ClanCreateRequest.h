#pragma once
#include <cstdint>
#include <string>

#include "net/WebSocketCallback.h"
#include "platform/engine/Event.h"
#include "social/clans/Clan.h"

namespace Quillory::Clans {

// Creates a clan; a created clan becomes the player's own.
class ClanCreateRequest {
public:
    struct Statics {
        Engine::Event<> Created;
        Engine::Event<int32_t, const std::string&> Failed;
    };
    static Engine::Event<>& Created();
    // Code and, for 1710, the server's "time" as text.
    static Engine::Event<int32_t, const std::string&>& Failed();

    ClanCreateRequest();
    void Create(const std::string& name, int32_t logo, const std::string& country, const std::string& slogan,
                Clan::ClanType type, int32_t minimumTrophies);
    void OnReply(const Engine::Json* reply);

private:
    WebSocketCallback handler_;
};

}  // namespace Quillory::Clans
