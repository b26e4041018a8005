#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "net/WebSocketCallback.h"
#include "platform/engine/Event.h"
#include "platform/engine/Json.h"
#include "platform/engine/Task.h"

namespace Quillory::Lobby {

// Players' social profiles from the game server: requested by player id, cached by player id as the
// server sent them. Leaving the authorised state cancels every pending request. Per world.
class PlayerSocialInfo {
public:
    struct Statics {
        std::map<std::string, Engine::Json> cache;
        std::map<int32_t, Engine::TaskCompletionSource<Engine::Json>> pending;
        Engine::Event<> changed;
        WebSocketCallback handler;
        bool registered = false;
    };

    static Engine::Task<Engine::Json> Request(const std::string& playerId);
    static const std::map<std::string, Engine::Json>& Cache();
    static size_t PendingCount();
    static Engine::Connection AddChanged(std::function<void()> fn);
    static void RemoveChanged(Engine::Event<>::Token token);
    static void OnReply(const Engine::Json* data, const SocketPayload& request);

private:
    static Statics& S();
    static void EnsureRegistered();
};

}  // namespace Quillory::Lobby
